#!/usr/bin/env bash
# Checks the Verilog controller sources as a generated project receives them.
#
#   verilog_check.sh lint <top> <source>=<exported name> ...
#       copies each source under its exported name into a scratch folder,
#       compiles the set with Icarus (-g2005) and lints it with
#       verilator --lint-only -Wall; any warning fails.
#   verilog_check.sh sim <testbench top> [+plusarg ...] <file> ... <source>=<exported name> ...
#       compiles test benches and models (plain paths; their folders are
#       searched for `include files) with the exported
#       sources, runs the simulation and passes only when it prints PASS and
#       no line with FAIL.
set -euo pipefail

mode=$1
top=$2
shift 2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

plusargs=()
files=()
exported=()
includes=()
for arg in "$@"; do
    case "$arg" in
        +*) plusargs+=("$arg") ;;
        *=*)
            src=${arg%%=*}
            name=${arg#*=}
            cp "$src" "$work/$name"
            exported+=("$work/$name")
            ;;
        *)
            files+=("$arg")
            includes+=(-I "$(dirname "$arg")")
            ;;
    esac
done

case "$mode" in
    lint)
        iverilog -g2005 -s "$top" -o "$work/a.out" "${exported[@]}"
        verilator --lint-only -Wall --top-module "$top" "${exported[@]}"
        echo "PASS: $top"
        ;;
    sim)
        iverilog -g2005 "${includes[@]}" -s "$top" -o "$work/sim.vvp" "${files[@]}" "${exported[@]}"
        out=$(cd "$work" && vvp -n sim.vvp "${plusargs[@]}")
        echo "$out"
        if grep -q FAIL <<<"$out" || ! grep -qx PASS <<<"$out"; then
            exit 1
        fi
        ;;
    *)
        echo "unknown mode $mode" >&2
        exit 2
        ;;
esac
