#!/usr/bin/env bash
# Start-up to the first painted window: starts a bare Qt program (one label in
# a window of Pinwright's first window's size) and Pinwright alternately, N
# times each, on the X display in $DISPLAY (an Xvfb), and prints the medians
# and their ratio: of the time until the window is painted, and of the
# processor time the program used until then (steadier on a busy machine).
# Run by hand, after building the targets Pinwright, first_paint and
# bare_window in the build folder:
#   Xvfb :51 -screen 0 1600x1200x24 &
#   DISPLAY=:51 tests/generator/gui/bench/first_window.sh build-rel [N=40]
# first_paint (beside this script) defines "painted"; it needs libxdamage-dev.
set -euo pipefail
build=$(cd "${1:?usage: $0 <build folder> [N]}" && pwd)
n=${2:-40}
: "${DISPLAY:?set DISPLAY to an X display, e.g. an Xvfb}"
observer=$build/bin/first_paint
# Pinwright keeps its INI file and settings beside itself: it runs from a copy.
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
cp "$build/bin/Pinwright" "$run/"

# One start first: the caches warm up, and the window size is learnt.
size=$("$observer" "$run/Pinwright" | cut -d' ' -f2)
width=${size%x*}
height=${size#*x}
"$observer" "$build/bin/bare_window" "$width" "$height" >/dev/null

bare=() pinwright=() bareCpu=() pinwrightCpu=()
for ((i = 0; i < n; i++)); do
  read -r ms _ cpu < <("$observer" "$build/bin/bare_window" "$width" "$height")
  bare+=("$ms") bareCpu+=("$cpu")
  read -r ms _ cpu < <("$observer" "$run/Pinwright")
  pinwright+=("$ms") pinwrightCpu+=("$cpu")
done

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
report() {
  local b p
  b=$(median "${@:2:n}")
  p=$(median "${@:n+2}")
  awk -v what="$1" -v b="$b" -v p="$p" 'BEGIN {printf "  %s: bare %.2f ms, Pinwright %.2f ms, %.3f times\n", what, b, p, p / b}'
}
echo "first window painted ($size, $n starts each, medians):"
report "until painted" "${bare[@]}" "${pinwright[@]}"
report "processor time" "${bareCpu[@]}" "${pinwrightCpu[@]}"
