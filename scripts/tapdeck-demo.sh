#!/usr/bin/env bash
# Starts Tapdeck against the simulated board, with a stand-in Quartus
# installation, so that it can be tried on a machine without Quartus. Tapdeck
# runs from a copy in the run folder (beside its two libraries, Tapdeck.sof
# and boardsim), where it writes system.log and the board keeps its state:
# cleaning the build folder loses none of them.
#   scripts/tapdeck-demo.sh [build folder] [run folder]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
mkdir -p "${2:-run}"
run=$(cd "${2:-run}" && pwd)
for file in Tapdeck NORVALE_JTAG.DLL NORVALE_DOWNLOAD.DLL Tapdeck.sof boardsim; do
  cp --remove-destination "$build/bin/$file" "$run/"
done
demo=$run/tapdeck-demo
mkdir -p "$demo/quartus/bin"
# What a Quartus installation leaves in the registry, in both views.
for view in x32 x64; do
  printf '[%s\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Altera Corporation\\Quartus]\n' "$view"
  printf 'Quartus Version=15.0\nQuartus Install Directory=%s\n' "$demo/quartus"
done >"$demo/registry.ini"
export QUARTUS_ROOTDIR=$demo/quartus
export NORVALE_REGISTRY=$demo/registry.ini
# The board keeps its state here between runs, as a board left powered on.
export NORVALE_BOARD_SIM=$demo/board.state
echo "Tapdeck with the simulated board; to press keys, flip switches and more:"
echo "  NORVALE_BOARD_SIM=$NORVALE_BOARD_SIM $run/boardsim --help"
exec "$run/Tapdeck"
