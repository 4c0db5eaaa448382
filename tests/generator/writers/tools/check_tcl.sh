#!/usr/bin/env bash
# check_tcl.sh <file>.qsf|.sdc: sources the file in tclsh with stub versions
# of the Quartus commands it may use (quartus_stubs.tcl).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if ! out=$(tclsh "$here/quartus_stubs.tcl" "$1" 2>&1); then
  echo "tclsh: $1"; echo "$out"; exit 1
fi
exit 0
