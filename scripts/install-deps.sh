#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
# fonts-liberation: Liberation Sans, with Arial's widths, the face the forms'
# "MS Sans Serif" and "Arial" are shown in (platform/qt/Graphics.cpp).
set -euo pipefail
packages=(cmake g++ make lld pkg-config qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
          iverilog verilator tcl libxml2-utils fonts-dejavu-core fonts-liberation locales-all)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
run=()
[ "$(id -u)" -ne 0 ] && run=(sudo)
echo "Installing: ${missing[*]}"
"${run[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
