// The Kravenau board: a page without a definition of its own, and the
// board's description.
#include "generator/core/BoardDescription.h"
#include "generator/core/MainBoardId.h"

namespace {
const bool kDescribed = RegisterBoardDescription({
    .BoardId = MAINBOARD_KRAVENAU,
    .DisplayName = "Kravenau FPGA Board",
});
}  // namespace
