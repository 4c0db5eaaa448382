// The default card of an FMC high-pin-count connector: every user signal of
// the LA, HA and HB banks, the four module-to-carrier clock pairs and a few
// management pins. Position = 40 x row + pin, rows A..K without I at 0..9
// (G6 is 246, C30 is 110); rows A and B, the transceiver lanes, JTAG and the
// carrier's power-good are not mapped. Pair member n of bus k always sits
// right after member p.
#include "generator/cards/CardBuilder.h"
#include "generator/cards/CardMaps.h"

namespace {
const CardPinRow kFmcHpcDefault[] = {
    {"LA_p[0]..LA_p[33]",
     "246, 128, 287, 249, 290, 131, 90, 293, 252, 134, 94, 296, 255, 137, 98, 299, 258, 140, 102, 302, 261, 305, 264, "
     "143, 308, 267, 146, 106, 311, 270, 314, 273, 317, 276",
     "inout", "ioStd"},
    {"LA_n[0]..LA_n[33]",
     "247, 129, 288, 250, 291, 132, 91, 294, 253, 135, 95, 297, 256, 138, 99, 300, 259, 141, 103, 303, 262, 306, 265, "
     "144, 309, 268, 147, 107, 312, 271, 315, 274, 318, 277",
     "inout", "ioStd"},
    {"SCL", "110", "output", "ioStd"},
    {"SDA", "111", "inout", "ioStd"},
    {"GA[1]", "155", "inout", "ioStd"},
    {"HA_p[0]..HA_p[23]",
     "204, 162, 367, 326, 207, 166, 370, 329, 210, 169, 373, 332, 213, 172, 335, 216, 175, 376, 338, 219, 178, 379, "
     "341, 382",
     "inout", "ioStd"},
    {"HA_n[0]..HA_n[23]",
     "205, 163, 368, 327, 208, 167, 371, 330, 211, 170, 374, 333, 214, 173, 336, 217, 176, 377, 339, 220, 179, 380, "
     "342, 383",
     "inout", "ioStd"},
    {"HB_p[21]..HB_p[0]",
     "196, 237, 193, 356, 397, 234, 353, 394, 190, 231, 350, 391, 187, 228, 347, 388, 184, 225, 181, 222, 344, 385",
     "inout", "ioStd"},
    {"HB_n[21]..HB_n[0]",
     "197, 238, 194, 357, 398, 235, 354, 395, 191, 232, 351, 392, 188, 229, 348, 389, 185, 226, 182, 223, 345, 386",
     "inout", "ioStd"},
    {"PG_M2C_LS", "201", "input", "ioStd"},
    {"CLK1_M2C_p, CLK1_M2C_n", "242-243", "input", "ioStd"},
    {"PRSNT_M2C_L", "282", "input", "ioStd"},
    {"CLK0_M2C_p, CLK0_M2C_n", "284-285", "input", "ioStd"},
    {"CLK3_M2C_p, CLK3_M2C_n", "322-323", "input", "ioStd"},
    {"CLK2_M2C_p, CLK2_M2C_n", "364-365", "input", "ioStd"},
};
}  // namespace

void BuildFmcHpcDefaultCard(TConnector* pConnector, uint8_t ioStd)
{
    BuildCardFromTable(pConnector, CONNECTOR_FMC_HPC, {kFmcHpcDefault}, CardParameters().Standard("ioStd", ioStd));
}
