#!/usr/bin/env bash
# Keeps SDL and POSIX behind the platform folder:
#  1. no file of engine/ outside engine/platform/sdl/ includes an SDL header
#     (SDL, SDL_image, SDL_ttf, SDL_mixer, also as <SDL2/...>);
#  2. no file of game/ includes an SDL header or a POSIX platform header
#     (engine/platform/posix/, engine/platform/sdl/, or a POSIX system header);
#  3. every engine header outside engine/platform/sdl/ compiles on its own
#     without SDL's include path.
# Prints every violation as file:line (or the compiler's message) and exits 1
# when there is one.
#
#   platform_seam.sh SOURCE_DIR CXX [COMPILER_FLAG...]
#
# The flags name the include paths and definitions of the libraries engine
# headers may use (nlohmann-json, spdlog); SDL's must not be among them.

set -u
if [ $# -lt 2 ]; then
  echo "usage: $0 SOURCE_DIR CXX [COMPILER_FLAG...]" >&2
  exit 2
fi
src=$1
cxx=$2
shift 2
cd "$src" || exit 2

failed=0
sdl_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL2/)?SDL[A-Za-z0-9_]*\.h[>"]'
posix_include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](engine/platform/(posix|sdl)/|unistd\.h|sys/|ifaddrs\.h|netdb\.h|netinet/|arpa/|net/|dlfcn\.h|pthread\.h|fcntl\.h)'

report() {  # $1: what is wrong, $2: the offending lines (grep -n)
  local found=$2
  if [ -n "$found" ]; then
    echo "$1:"
    echo "$found" | sed 's/^/  /'
    failed=1
  fi
}

sources() { grep -rnE --include='*.h' --include='*.cpp' "$@"; }
report "SDL included outside engine/platform/sdl/" "$(sources "$sdl_include" engine | grep -v '^engine/platform/sdl/')"
report "SDL included in game/" "$(sources "$sdl_include" game)"
report "a platform or POSIX header included in game/" "$(sources "$posix_include" game)"

# Each header alone, as the first and only include of a translation unit.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
find engine -name '*.h' -not -path 'engine/platform/sdl/*' | sort |
  xargs -P "$(nproc)" -I{} sh -c '
    out=$(echo "#include \"{}\"" | "$0" -std=c++20 -fsyntax-only -I. "$@" -x c++ - 2>&1) ||
      printf "%s does not compile alone:\n%s\n" "{}" "$(echo "$out" | head -5)"
  ' "$cxx" "$@" >"$log"
if [ -s "$log" ]; then
  cat "$log"
  failed=1
fi

if [ $failed -eq 0 ]; then
  echo "platform seam: engine and game headers are free of SDL"
fi
exit $failed
