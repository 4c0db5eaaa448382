// The HSMC-to-PIO adaptor: two 40-pin GPIO headers on an HSMC card, GPIO1
// (header J3, positions 1 to 99) and GPIO0 (header J2, positions 100 to 160),
// 36 lines each. The camera variants build the plain adaptor and then edit
// it in place from pin records: a camera's pins are renamed and redirected,
// the header's other lines switched off.
#include <cstdint>
#include <string>

#include "generator/cards/CardMaps.h"
#include "generator/cards/HsmcCardTable.h"
#include "generator/core/MainBoardId.h"
#include "platform/base/Assert.h"

namespace {
// One record of a card pin table: the pin at position nPinIndex gets
// Direction (and, where the table is a rename, the name szName).
struct PIN_ENTRY {
    int32_t nPinIndex;
    char szName[64];
    uint8_t Direction;
};

// The 36 lines of a header in the order of its positions.
#define PIO_HEADER_LINES(h)                                                                                      \
    h "_35, " h "_31, " h "_33, " h "_29, " h "_34, " h "_27, " h "_32, " h "_25, " h "_30, " h "_23, " h "_28, " \
    h "_21, " h "_26, " h "_19, " h "_24, " h "_17, " h "_22, " h "_15, " h "_20, " h "_13, " h "_14, " h "_11, " \
    h "_12, " h "_9, " h "_10, " h "_7, " h "_8, " h "_5, " h "_6, " h "_3, " h "_4, " h "_1, " h "_18, " h "_2, " \
    h "_16, " h "_0"

const CardPinRow kPrellumHsmc[] = {
    {PIO_HEADER_LINES("GPIO1"), "47-50, 53-56, 59-62, 65-68, 71-74, 77-80, 83-86, 89-92, 95-98", "inout", "ioStd"},
    {PIO_HEADER_LINES("GPIO0"), "107-110, 113-116, 119-122, 125-128, 131-134, 137-140, 143-146, 149-152, 155-158",
     "inout", "ioStd"},
};
#undef PIO_HEADER_LINES

// On the Halvenor board the clock-capable lines of both headers are inputs.
const PIN_ENTRY szHALVENOR_INPUT[] = {
    {96, "GPIO1_2", PIN_DIR_INPUT},
    {98, "GPIO1_0", PIN_DIR_INPUT},
    {156, "GPIO0_2", PIN_DIR_INPUT},
    {158, "GPIO0_0", PIN_DIR_INPUT},
};

// The camera module's pins on header J3; on J2 the same pins sit 60
// positions higher, as every GPIO0 line does against its GPIO1 line.
const PIN_ENTRY szFERRISK_J3[] = {
    {60, "SDATA", PIN_DIR_INOUT},   {62, "LVAL", PIN_DIR_INPUT},    {66, "TRIGGER", PIN_DIR_OUTPUT},
    {67, "SCLK", PIN_DIR_INOUT},    {68, "RESET_N", PIN_DIR_OUTPUT}, {71, "FVAL", PIN_DIR_INPUT},
    {73, "STROBE", PIN_DIR_INPUT},  {74, "D[0]", PIN_DIR_INPUT},    {78, "D[2]", PIN_DIR_INPUT},
    {79, "D[1]", PIN_DIR_INPUT},    {80, "D[4]", PIN_DIR_INPUT},    {83, "D[3]", PIN_DIR_INPUT},
    {84, "D[6]", PIN_DIR_INPUT},    {85, "D[5]", PIN_DIR_INPUT},    {86, "D[8]", PIN_DIR_INPUT},
    {89, "D[7]", PIN_DIR_INPUT},    {90, "D[10]", PIN_DIR_INPUT},   {91, "D[9]", PIN_DIR_INPUT},
    {92, "D[11]", PIN_DIR_INPUT},   {97, "XCLKIN", PIN_DIR_OUTPUT}, {98, "PIXCLK", PIN_DIR_INPUT},
};

struct CameraHeader {
    int offset;  // added to the J3 record positions
    int first;   // the header's positions
    int last;
};
constexpr CameraHeader kJ3 = {0, 1, 99};
constexpr CameraHeader kJ2 = {60, 100, 160};

// The marker of a camera pin: the header's other lines are switched off.
constexpr const char* kCameraMarker = "FERRISK";

void PlaceCamera(TConnector* pCard, const CameraHeader& Header, const std::string& Prefix)
{
    for (const PIN_ENTRY& entry : szFERRISK_J3) {
        if (TPin* pin = pCard->GetPin(entry.nPinIndex + Header.offset - 1)) {
            pin->SetName(Prefix + entry.szName);
            pin->SetDirection(entry.Direction);
        }
    }
}

void SwitchOffOtherLines(TConnector* pCard, const CameraHeader& Header)
{
    for (int p = Header.first; p <= Header.last; ++p) {
        TPin* pin = pCard->GetPin(p - 1);
        if (pin && pin->GetName().find(kCameraMarker) == std::string::npos)
            pin->SetDirection(PIN_DIR_NONE);
    }
}
}  // namespace

void BuildPrellumHsmcCard(TConnector* pConnector, uint8_t ioStd, uint8_t MainBoardId)
{
    BuildHsmcCardFromTable(pConnector, {kPrellumHsmc}, CardParameters().Standard("ioStd", ioStd));
    if (MainBoardId != MAINBOARD_HALVENOR)
        return;
    for (const PIN_ENTRY& entry : szHALVENOR_INPUT) {
        if (TPin* pin = pConnector->GetPin(entry.nPinIndex - 1))
            pin->SetDirection(entry.Direction);
    }
}

void BuildPrellumFerriskCard(TConnector* pConnector, uint8_t cameraJ2, uint8_t cameraJ3, uint8_t ioStd,
                             uint8_t MainBoardId)
{
    BuildPrellumHsmcCard(pConnector, ioStd, MainBoardId);
    ASSERT_ALWAYS(cameraJ2 || cameraJ3);
    // Two cameras are told apart by their header: 0 on J2, 1 on J3.
    const bool both = cameraJ2 && cameraJ3;
    if (cameraJ2)
        PlaceCamera(pConnector, kJ2, both ? "FERRISK_0_" : "FERRISK_");
    if (cameraJ3)
        PlaceCamera(pConnector, kJ3, both ? "FERRISK_1_" : "FERRISK_");
    if (cameraJ2)
        SwitchOffOtherLines(pConnector, kJ2);
    if (cameraJ3)
        SwitchOffOtherLines(pConnector, kJ3);
}
