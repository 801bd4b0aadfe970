#!/usr/bin/env python3
"""Fails when a folder of engine/ includes a higher layer, or engine/ includes game/.

The engine's folders form one line, bottom to top; a file in a folder may
include its own folder and the folders below it. Folders of the line that do
not exist yet are skipped; an engine folder that is not on the line is an
error, so that a new folder gets its place. game/ may include any engine
folder, app/ anything.

Usage: layer_check.py ROOT   (ROOT holds engine/ and game/)
"""

import pathlib
import re
import sys

LAYERS = ["core", "platform", "scene", "canvas", "render", "ui", "anim", "audio", "assets",
          "physics", "input", "uirender", "runtime", "testing"]
RANK = {name: i for i, name in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s*"((engine|game)/[^"]+)"')


def sources(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in (".h", ".cpp") and p.is_file())


def check(root):
    problems = []
    engine = root / "engine"
    for path in sources(engine) if engine.is_dir() else []:
        rel = path.relative_to(root)
        folder = rel.parts[1] if len(rel.parts) > 2 else None
        if folder not in RANK:
            problems.append(f"{rel}: folder engine/{folder} is not on the layer line")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = pathlib.PurePosixPath(match.group(1))
            if included.parts[0] == "game":
                problems.append(f"{rel}:{number}: the engine includes the game: {included}")
                continue
            target = included.parts[1] if len(included.parts) > 2 else None
            if target not in RANK:
                problems.append(f"{rel}:{number}: includes {included}, which is on no layer")
            elif RANK[target] > RANK[folder]:
                problems.append(f"{rel}:{number}: engine/{folder} includes the higher layer engine/{target}: {included}")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    problems = check(pathlib.Path(sys.argv[1]))
    for p in problems:
        print(p)
    if problems:
        print(f"layer check: {len(problems)} include(s) against the layer line " + " < ".join(LAYERS))
        return 1
    print("layer check: every include follows " + " < ".join(LAYERS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
