#!/usr/bin/env bash
# Checks a generated project with tools no one here wrote.
#   check_project.sh <folder>/<name>.qpf
# Every file that exists among <name>.v, .qsf, .sdc and .htm is checked; the
# .v together with the other .v files of its folder (exported controllers).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
qpf="$1"
base="${qpf%.*}"
status=0
if [ -f "$base.v" ]; then
  bash "$here/check_verilog.sh" "$base.v" || status=1
fi
for f in "$base.qsf" "$base.sdc"; do
  if [ -f "$f" ]; then
    bash "$here/check_tcl.sh" "$f" || status=1
  fi
done
if [ -f "$base.htm" ]; then
  bash "$here/check_html.sh" "$base.htm" || status=1
fi
exit $status
