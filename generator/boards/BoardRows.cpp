#include "generator/boards/BoardRows.h"

#include "generator/core/DaughterBoard.h"
#include "generator/core/MainBoard.h"
#include "platform/base/Format.h"

namespace {
// The frame's pen is 3 pixels wide; a part keeps a pixel clear of it.
constexpr int kFrameInset = 4;
}  // namespace

TPlace PartUnderFrame(const TBoardPicture& Picture, const TPlace& Frame)
{
    return TPlace{Frame.Left - Picture.Left + kFrameInset, Frame.Top - Picture.Top + kFrameInset,
                  Frame.Width - 2 * kFrameInset, Frame.Height - 2 * kFrameInset};
}

void AddComponentConnectors(TMainBoard* pBoard, std::span<const TComponentRow> Rows, const void* Record,
                            uint8_t IOStandard)
{
    const auto* bytes = static_cast<const uint8_t*>(Record);
    for (const TComponentRow& row : Rows) {
        if (row.Connector && bytes[row.Flag])
            pBoard->AddConnector(BuildComponentConnector(row.Connector, row.Pins, IOStandard));
    }
}

void AddGpioHeaderMasters(TMainBoard* pBoard, const uint8_t (&Cards)[2], const char* const (&Headers)[2],
                          std::span<const FixedPosition> Fixed)
{
    if (BoardConnectorType(Cards[GPIO_0]) == CONNECTOR_GPIO80) {
        pBoard->AddConnector(BuildMasterConnector("GPIO_0_1",
                                                  Format("GPIO_0_1 connect to %s", BoardName(Cards[GPIO_0]).c_str()),
                                                  CONNECTOR_GPIO80, MASTER_GPIO_0_1, GPIO_PIN_NUM * 2,
                                                  {Headers[GPIO_0], Headers[GPIO_1]}, Fixed));
        return;
    }
    for (int header : {GPIO_0, GPIO_1}) {
        const uint8_t card = Cards[header];
        if (card == 0)
            continue;
        pBoard->AddConnector(BuildMasterConnector(
            Format("GPIO_%d", header), Format("GPIO_%d connect to %s", header, BoardName(card).c_str()),
            CONNECTOR_GPIO40, header == GPIO_0 ? MASTER_GPIO_0 : MASTER_GPIO_1, GPIO_PIN_NUM, {Headers[header]},
            Fixed));
    }
}
