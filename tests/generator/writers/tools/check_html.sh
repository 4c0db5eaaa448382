#!/usr/bin/env bash
# check_html.sh <file>.htm: the HTML parser of libxml2 reads the report; any
# error or warning fails the check.
set -uo pipefail
if ! out=$(xmllint --html --noout "$1" 2>&1) || [ -n "$out" ]; then
  echo "xmllint: $1"; echo "$out"; exit 1
fi
exit 0
