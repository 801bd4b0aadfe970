#!/usr/bin/env bash
# Makes the font the game ships, content/Fonts/NotoSansCJKjp-Subset.otf: Noto
# Sans CJK JP Regular (SIL Open Font License 1.1, Debian's fonts-noto-cjk)
# cut down with Debian's fonttools to ASCII, kana, the JIS X 0208 symbols and
# level-1 kanji, the full-width forms and every character the content uses.
# Run it again after adding text with characters outside that set
# (`escape_game --check` names any character the font lacks).
set -euo pipefail
cd "$(dirname "$0")/.."

SOURCE=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
if [[ ! -f "$SOURCE" ]] || ! command -v pyftsubset >/dev/null; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends fonts-noto-cjk fonttools
fi
OUT=content/Fonts
mkdir -p "$OUT"
TEXT=$(mktemp)
trap 'rm -f "$TEXT"' EXIT

/usr/bin/python3 - "$TEXT" <<'PY'
import pathlib, sys
chars = set(chr(c) for c in range(0x20, 0x7F))          # ASCII
chars |= set(chr(c) for c in range(0x3000, 0x3100))     # CJK punctuation, hiragana, katakana
chars |= set(chr(c) for c in range(0xFF01, 0xFF9F))     # full-width and half-width forms
def euc_rows(first, last):                             # JIS X 0208 rows by their EUC-JP lead byte
    for lead in range(first, last + 1):
        for trail in range(0xA1, 0xFF):
            try:
                chars.add(bytes([lead, trail]).decode("euc_jp"))
            except UnicodeDecodeError:
                pass
euc_rows(0xA1, 0xA8)  # rows 1-8: symbols, digits, kana, Greek, Cyrillic, box drawing
euc_rows(0xB0, 0xCF)  # rows 16-47: level-1 kanji
for path in pathlib.Path("content").rglob("*"):
    if path.suffix in (".csv", ".json", ".txt") and path.is_file():
        chars |= set(path.read_text(encoding="utf-8", errors="ignore"))
chars = sorted(c for c in chars if c.isprintable() and c != "\ufeff")
pathlib.Path(sys.argv[1]).write_text("".join(chars), encoding="utf-8")
PY

pyftsubset "$SOURCE" --font-number=0 --text-file="$TEXT" --layout-features='' --no-hinting \
  --name-IDs='*' --output-file="$OUT/NotoSansCJKjp-Subset.otf"
# The licence travels with the font: the font's copyright line, then the
# licence text from Debian's copyright file.
/usr/bin/python3 - "$SOURCE" "$OUT/OFL.txt" <<'PY'
import sys
from fontTools.ttLib import TTCollection
font = TTCollection(sys.argv[1]).fonts[0]
notice = font["name"].getDebugName(0)
paragraphs = open("/usr/share/doc/fonts-noto-cjk/copyright", encoding="utf-8").read().split("\n\n")
licence = next(p for p in paragraphs if p.startswith("License: SIL-1.1\n"))
lines = [line[1:] if line.startswith(" ") else line for line in licence.splitlines()[1:]]
text = "\n".join("" if line == "." else line for line in lines)
open(sys.argv[2], "w", encoding="utf-8").write(notice + "\n\n" + text + "\n")
PY
ls -l "$OUT"
