#include "generator/boards/BoardRows.h"

#include "generator/core/MainBoard.h"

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
