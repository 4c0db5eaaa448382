// The generic HSMC cards: the default card, which brings every usable HSMC
// position out under a generic name in the naming of the main board it sits
// on, and the LVDS default card, which names the lanes as LVDS pairs.
#include <span>
#include <string>
#include <vector>

#include "generator/cards/CardBuilder.h"
#include "generator/cards/CardMaps.h"
#include "generator/core/MainBoardId.h"
#include "platform/base/Text.h"

namespace {
// The position plan of the default card. A name in braces is a generic name
// that the naming of a main board may replace.
const CardPinRow kXcvrP[] = {
    {"{TX_p}[7]..{TX_p}[0]", "1-29/4", "output", "xcvrIoStd"},
    {"{RX_p}[7]..{RX_p}[0]", "2-30/4", "input", "xcvrIoStd"},
};
const CardPinRow kXcvrN[] = {
    {"TX_n[7]..TX_n[0]", "3-31/4", "output", "xcvrIoStd"},
    {"RX_n[7]..RX_n[0]", "4-32/4", "input", "xcvrIoStd"},
};
const CardPinRow kControl[] = {
    {"{SDA}", "33", "inout", "ioStd"},
    {"{SCL}", "34", "output", "ioStd"},
    {"{CLKOUT0}", "39", "output", "ioStd"},
    {"{CLKIN0}", "40", "input", "ioStd"},
    {"D[0]..D[3]", "41-44", "inout", "ioStd"},
};
// 17 lanes in groups of six positions (TX p, RX p, TX n, RX n, two empty),
// interrupted by the clock pairs 1 (95-98) and 2 (155-158).
const CardPinRow kLanes[] = {
    {"{TX_D_p}[0]..{TX_D_p}[16]", "47-89/6, 101-149/6", "inout", "ioStd"},
    {"{RX_D_p}[0]..{RX_D_p}[16]", "48-90/6, 102-150/6", "inout", "ioStd"},
    {"{TX_D_n}[0]..{TX_D_n}[16]", "49-91/6, 103-151/6", "inout", "ioStd"},
    {"{RX_D_n}[0]..{RX_D_n}[16]", "50-92/6, 104-152/6", "inout", "ioStd"},
    {"{CLKOUT_p1}, {CLKOUT_n1}, {CLKOUT_p2}, {CLKOUT_n2}", "95, 97, 155, 157", "output", "ioStd"},
    {"{CLKIN_p1}, {CLKIN_n1}, {CLKIN_p2}, {CLKIN_n2}", "96, 98, 156, 158", "input", "ioStd"},
};
const CardPinRow kPresent[] = {
    {"PRSNT_n", "160", "input", "ioStd"},
};

// Every generic name in braces above.
const char* const kGenericNames[] = {"TX_p",      "RX_p",      "SDA",       "SCL",      "CLKOUT0",   "CLKIN0",
                                     "TX_D_p",    "RX_D_p",    "TX_D_n",    "RX_D_n",   "CLKOUT_p1", "CLKIN_p1",
                                     "CLKOUT_n1", "CLKIN_n1",  "CLKOUT_p2", "CLKIN_p2", "CLKOUT_n2", "CLKIN_n2"};

// A name that a main board's naming gives in place of a generic one.
struct Rename {
    const char* Generic;
    const char* Name;
};

const Rename kGxbNames[] = {{"TX_p", "GXB_TX_p"}, {"RX_p", "GXB_RX_p"}};
// The lanes named as plain pairs.
const Rename kPairLanes[] = {{"TX_D_p", "TX_p"}, {"RX_D_p", "RX_p"}, {"TX_D_n", "TX_n"}, {"RX_D_n", "RX_n"}};
const Rename kOutClocks[] = {{"CLKOUT0", "OUT0"}, {"CLKOUT_p1", "OUT_p1"}, {"CLKOUT_n1", "OUT_n1"}};
const Rename kOutClocks2[] = {{"CLKOUT_p2", "OUT_p2"}, {"CLKOUT_n2", "OUT_n2"}};
const Rename kI2cNames[] = {{"SDA", "I2C_SDAT"}, {"SCL", "I2C_SCLK"}};
const Rename kIndexedClocks[] = {{"CLKOUT_p1", "CLKOUT_p[1]"}, {"CLKIN_p1", "CLKIN_p[1]"},
                                 {"CLKOUT_n1", "CLKOUT_n[1]"}, {"CLKIN_n1", "CLKIN_n[1]"},
                                 {"CLKOUT_p2", "CLKOUT_p[2]"}, {"CLKIN_p2", "CLKIN_p[2]"},
                                 {"CLKOUT_n2", "CLKOUT_n[2]"}, {"CLKIN_n2", "CLKIN_n[2]"}};
const Rename kSplitClock0[] = {{"CLKOUT0", "CLK_OUT0"}, {"CLKIN0", "CLK_IN0"}};

enum class Transceivers {
    Pairs,         // TX_p, RX_p, TX_n and RX_n of all eight channels
    GxbP,          // only the p lines, named GXB_TX_p and GXB_RX_p
    GxbPWithXcvr,  // as GxbP, but only when the card is built with transceivers
};

struct HsmcNaming {
    Transceivers Xcvr = Transceivers::Pairs;
    bool Present = true;  // PRSNT_n at 160
    std::vector<std::span<const Rename>> Renames;
};

HsmcNaming NamingOn(uint8_t MainBoardId, int port)
{
    switch (MainBoardId) {
    case MAINBOARD_FENNORAL_X1: return {Transceivers::GxbPWithXcvr, false, {kPairLanes, kOutClocks}};
    case MAINBOARD_GILVARRA:
        if (port == 1)
            return {Transceivers::Pairs, true, {kOutClocks, kOutClocks2}};
        return {Transceivers::Pairs, true, {kOutClocks}};
    case MAINBOARD_USKOVAL:
    case MAINBOARD_ILVENOR: return {Transceivers::GxbP, true, {kPairLanes}};
    case MAINBOARD_YARNOLT: return {Transceivers::Pairs, true, {kI2cNames}};
    case MAINBOARD_PENVARRA: return {Transceivers::GxbP, true, {kPairLanes, kIndexedClocks, kSplitClock0}};
    case MAINBOARD_RALVESK: return {Transceivers::GxbP, true, {kPairLanes, kIndexedClocks}};
    default: return {};
    }
}

// The texts of the braced names: each generic name, or its replacement.
CardParameters NamesOf(const HsmcNaming& Naming)
{
    std::vector<std::span<const Rename>> renames = Naming.Renames;
    if (Naming.Xcvr != Transceivers::Pairs)
        renames.push_back(kGxbNames);
    CardParameters parameters;
    for (const std::string generic : kGenericNames) {
        std::string name = generic;
        for (const auto& list : renames) {
            for (const Rename& rename : list) {
                if (generic == rename.Generic)
                    name = rename.Name;
            }
        }
        parameters.Text(generic, name);
    }
    return parameters;
}

// The LVDS default card without paired naming: the p line of every lane and
// of the clock pairs, at the LVDS standard.
const CardPinRow kLvdsLanes[] = {
    {"TX_D_p[0]..TX_D_p[16]", "47-89/6, 101-149/6", "output", "lvdsIoStd"},
    {"RX_D_p[0]..RX_D_p[16]", "48-90/6, 102-150/6", "input", "lvdsIoStd"},
    {"CLKOUT_p1, CLKOUT_p2", "95, 155", "output", "lvdsIoStd"},
    {"CLKIN_p1, CLKIN_p2", "96, 156", "input", "lvdsIoStd"},
};
}  // namespace

void BuildHsmcDefaultCard(TConnector* pConnector, uint8_t MainBoardId, int port, uint8_t xcvrIoStd, uint8_t ioStd,
                          uint8_t withXcvr, uint8_t upperCase)
{
    const HsmcNaming naming = NamingOn(MainBoardId, port);
    const CardParameters parameters = NamesOf(naming).Standard("xcvrIoStd", xcvrIoStd).Standard("ioStd", ioStd);
    const CardTable xcvrN = naming.Xcvr == Transceivers::Pairs ? CardTable(kXcvrN) : CardTable();
    const CardTable xcvrP = naming.Xcvr == Transceivers::GxbPWithXcvr && !withXcvr ? CardTable() : CardTable(kXcvrP);
    const CardTable present = naming.Present ? CardTable(kPresent) : CardTable();

    const int first = pConnector->GetPinCount();
    BuildCardFromTable(pConnector, CONNECTOR_HSMC, {xcvrP, xcvrN, kControl, kLanes, present}, parameters);
    if (!upperCase)
        return;
    for (int i = first; i < pConnector->GetPinCount(); ++i) {
        if (TPin* pin = pConnector->GetPin(i))
            pin->SetName(UpperCase(pin->GetName()));
    }
}

void BuildHsmcLvdsDefaultCard(TConnector* pConnector, uint8_t lvdsNaming, uint8_t xcvrIoStd, uint8_t lvdsIoStd,
                              uint8_t ioStd)
{
    // The paired naming is the default card's naming on the Fennoral X1 with
    // its transceivers.
    if (lvdsNaming) {
        BuildHsmcDefaultCard(pConnector, MAINBOARD_FENNORAL_X1, 0, xcvrIoStd, ioStd, 1, 0);
        return;
    }
    const CardParameters parameters =
        NamesOf(HsmcNaming()).Standard("xcvrIoStd", xcvrIoStd).Standard("lvdsIoStd", lvdsIoStd).Standard("ioStd", ioStd);
    BuildCardFromTable(pConnector, CONNECTOR_HSMC, {kXcvrP, kControl, kLvdsLanes}, parameters);
}
