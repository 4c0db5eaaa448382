/*
 * Helpers that board definitions and pages share to turn their row tables into connectors and
 * control layouts. The connector helpers read flag bytes and card ids from a raw record, build
 * connectors through BuildComponentConnector or BuildMasterConnector, and hand each one to the
 * board's AddConnector. The slot helpers fill TSlotRow values with the template's control places,
 * shifted or re-anchored as a page needs. PartUnderFrame and FrameOverPart convert between a frame
 * in the panel and a part in the picture.
 */
#include "generator/boards/BoardRows.h"

#include <cstring>
#include <string>

#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace {
// The frame's pen is 3 pixels wide; a part keeps a pixel clear of it.
constexpr int kFrameInset = 4;
}  // namespace

TPlace PartUnderFrame(const TBoardPicture& Picture, const TPlace& Frame)
{
    // E.g. a frame {100, 50, 40, 30} over a picture at (10, 20) gives the part {94, 34, 32, 22},
    // which FrameOverPart turns back into the frame.
    return TPlace{Frame.Left - Picture.Left + kFrameInset, Frame.Top - Picture.Top + kFrameInset,
                  Frame.Width - 2 * kFrameInset, Frame.Height - 2 * kFrameInset};
}

std::vector<TVoltageRow> JumperVoltageRows()
{
    // A voltage combo's rows follow this order, so row 0 is 3.3 V with 3.3-V LVTTL and row 3 is
    // 1.5 V.
    return {{VOLTAGE_3V3, IO_STD_3V3_LVTTL}, {VOLTAGE_2V5, IO_STD_2V5}, {VOLTAGE_1V8, IO_STD_1V8},
            {VOLTAGE_1V5, IO_STD_1V5}};
}

void AddComponentConnectors(TMainBoard* pBoard, std::span<const TComponentRow> Rows, const void* Record,
                            uint8_t IOStandard, std::span<const uint8_t> Banks)
{
    // Record is read as plain bytes: each row's Flag is a byte offset into it, and any non-zero
    // byte counts as set.
    const auto* bytes = static_cast<const uint8_t*>(Record);
    for (const TComponentRow& row : Rows) {
        // A row without a Connector adds nothing here, whatever its flag.
        if (row.Connector && bytes[row.Flag])
            pBoard->AddConnector(BuildComponentConnector(
                row.Connector, row.Pins, row.IOStandard >= 0 ? static_cast<uint8_t>(row.IOStandard) : IOStandard,
                Banks));
    }
}

void AddGpioHeaderMasters(TMainBoard* pBoard, const uint8_t (&Cards)[2], const char* const (&Headers)[2],
                          std::span<const FixedPosition> Fixed, bool NamedHeader)
{
    // Only header 0's card decides the 80-position case; header 1's card is not read there, and
    // its positions become 41 to 80.
    if (BoardConnectorType(Cards[GPIO_0]) == CONNECTOR_GPIO80) {
        pBoard->AddConnector(BuildMasterConnector("GPIO_0_1",
                                                  Format("GPIO_0_1 connect to %s", BoardName(Cards[GPIO_0]).c_str()),
                                                  CONNECTOR_GPIO80, MASTER_GPIO_0_1, GPIO_PIN_NUM * 2,
                                                  {Headers[GPIO_0], Headers[GPIO_1]}, Fixed));
        return;
    }
    for (int header : {GPIO_0, GPIO_1}) {
        const uint8_t card = Cards[header];
        // Card 0 is no card, so that header gets no master connector.
        if (card == 0)
            continue;
        pBoard->AddConnector(BuildMasterConnector(
            Format("GPIO_%d", header),
            NamedHeader ? Format("GPIO_%d connect to %s", header, BoardName(card).c_str())
                        : Format("GPIO connect to %s", BoardName(card).c_str()),
            CONNECTOR_GPIO40, header == GPIO_0 ? MASTER_GPIO_0 : MASTER_GPIO_1, GPIO_PIN_NUM, {Headers[header]},
            Fixed));
    }
}

TSlotRow TemplateGpioSlot(int Header, std::size_t IdOffset, std::size_t PrefixOffset, TPlace Frame,
                          TPicturePart Picture)
{
    const bool first = Header == GPIO_0;
    // Header 1's controls sit 104 pixels lower; its card picture is 8 pixels below the title,
    // header 0's 24.
    const int top = first ? 312 : 416;  // the title; the other controls below it
    return TSlotRow{.Key = first ? "Gpio0" : "Gpio1", .Label = first ? "GPIO-0" : "GPIO-1", .IdOffset = IdOffset,
                    .PrefixOffset = PrefixOffset, .MasterId = first ? MASTER_GPIO_0 : MASTER_GPIO_1,
                    .ListType = CONNECTOR_GPIO80, .HeaderName = first ? "GPIO_0" : "GPIO_1",
                    .BatchPrefix = first ? "GPIO_0_" : "GPIO_1_", .Frame = Frame, .Picture = Picture,
                    .TitleName = first ? "Label1" : "Label2", .Title = first ? "GPIO-0 Header" : "GPIO-1 Header",
                    .TitleLeft = 16, .TitleTop = top, .ComboLeft = 16, .ComboTop = top + 24, .ComboWidth = 240,
                    .ImageLeft = 262, .ImageTop = first ? top + 24 : top + 8,
                    .PrefixLabelName = first ? "Label4" : "Label5", .PrefixLabelLeft = 16,
                    .PrefixLabelTop = top + 56, .PrefixEdit = {120, top + 56, 136, 28}};
}

std::array<TSlotRow, 2> TemplateGpioPair(std::size_t IdOffset, std::size_t PrefixOffset, const TPlace (&Frames)[2],
                                         int Down, int ComboHeight)
{
    auto slot = [&](int Header, const char* Label) {
        // The record holds one id byte per header and a 128-byte prefix per header, so header 1
        // reads IdOffset + 1 and PrefixOffset + 128.
        TSlotRow row = TemplateGpioSlot(Header, IdOffset + Header, PrefixOffset + 128 * Header, Frames[Header],
                                        {TPartKind::Gpio, Label});
        // Down moves every control of the slot vertically by the same amount; the left edges stay
        // as the template sets them.
        row.TitleTop += Down;
        row.ComboTop += Down;
        row.ImageTop += Down;
        row.PrefixLabelTop += Down;
        row.PrefixEdit.Top += Down;
        row.ComboHeight = ComboHeight;
        return row;
    };
    return {slot(GPIO_0, "GPIO 0"), slot(GPIO_1, "GPIO 1")};
}

void AddComponentsWithSharedBus(TMainBoard* pBoard, std::span<const TComponentRow> Rows, const void* Record,
                                uint8_t IOStandard, std::size_t Before, const std::string& SharedName,
                                BoardPinTable SharedPins)
{
    // Before must not exceed the row count. No Banks are passed, so a pin row that names a bank
    // fails its check.
    AddComponentConnectors(pBoard, Rows.first(Before), Record, IOStandard);
    // The shared bus is added whenever it has a name, whatever the rows' flags.
    if (!SharedName.empty())
        pBoard->AddConnector(BuildComponentConnector(SharedName, SharedPins, IOStandard));
    AddComponentConnectors(pBoard, Rows.subspan(Before), Record, IOStandard);
}

void AddCardMaster(TMainBoard* pBoard, uint8_t Card, const char* Name, uint8_t Type, int ConnectorId,
                   int PositionCount, const char* Header, std::span<const FixedPosition> Fixed)
{
    // Card 0 is no card, so no master connector is added.
    if (Card == 0)
        return;
    pBoard->AddConnector(BuildMasterConnector(Name, Format("%s connect to %s", Name, BoardName(Card).c_str()), Type,
                                              ConnectorId, PositionCount, {Header}, Fixed));
}

// Only the places are rewritten: the picture lies 16 pixels below the title and the prefix label
// 60, 4 below the top of its edit; ComboHeight stays as Row gives it.
TSlotRow SlotControlsAt(TSlotRow Row, int Top)
{
    Row.TitleLeft = 16;
    Row.TitleTop = Top;
    Row.ComboLeft = 16;
    Row.ComboTop = Top + 24;
    Row.ComboWidth = 240;
    Row.ImageLeft = 262;
    Row.ImageTop = Top + 16;
    Row.PrefixLabelLeft = 16;
    Row.PrefixLabelTop = Top + 60;
    Row.PrefixEdit = {120, Top + 56, 136, 28};
    return Row;
}

std::span<const TComponentRow> RowsFromTo(std::span<const TComponentRow> Rows, const char* First, const char* Last)
{
    // Keys are compared as C strings in row order, so the first row with a matching key is taken;
    // a key with no row fails.
    auto indexOf = [&](const char* Key) {
        for (std::size_t i = 0; i < Rows.size(); ++i)
            if (std::strcmp(Rows[i].Key, Key) == 0)
                return i;
        const std::string text = Format("no component row %s", Key);
        AssertFailed(text.c_str(), __FILE_NAME__, __LINE__);
    };
    // E.g. keys A, B, C, D with First "B" and Last "D" give indexes 1 and 3, so subspan(1, 3)
    // holds B, C and D.
    const std::size_t first = indexOf(First), last = indexOf(Last);
    ASSERT_ALWAYS(first <= last);
    return Rows.subspan(first, last - first + 1);
}

bool GpioPairConsistent(const uint8_t (&Cards)[2])
{
    // Each header is checked: with Cards {c, 0} where c is an 80-pin card the pair is refused, {c,
    // c} passes, and a 40-pin card beside an empty header passes.
    for (int header : {GPIO_0, GPIO_1})
        if (Cards[header] != 0 && BoardConnectorType(Cards[header]) == CONNECTOR_GPIO80 &&
            Cards[1 - header] != Cards[header])
            return false;
    return true;
}
