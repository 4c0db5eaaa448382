#!/usr/bin/env bash
# check_verilog.sh <top>.v: compiles the top-level module with every other .v
# of its folder through Icarus Verilog (Verilog-2005) and lints it with
# Verilator. Any error fails the check.
set -uo pipefail
top="$1"
dir="$(dirname "$top")"
module="$(basename "${top%.*}")"
files=("$top")
for f in "$dir"/*.v; do
  [ "$f" = "$top" ] || files+=("$f")
done
status=0
if ! out=$(iverilog -g2005 -o /dev/null -s "$module" "${files[@]}" 2>&1) || [ -n "$out" ]; then
  echo "iverilog: $top"; echo "$out"; status=1
fi
if ! out=$(verilator --lint-only -Wno-fatal --top-module "$module" "${files[@]}" 2>&1) \
   || grep -q '%Error' <<<"$out"; then
  echo "verilator: $top"; echo "$out"; status=1
fi
exit $status
