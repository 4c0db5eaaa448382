/*
 * Draws a button by copying one quarter-height band of its bitmap onto the canvas and centring the
 * caption over it in 8-point Arial with a clear brush, so the bitmap shows through. Its state is
 * two byte flags, enabled and checked, which change only what the next paint shows. Size comes
 * from the bitmap, so without one width and height are 0.
 */
#include "panel/CustomButton.h"

#include "platform/base/Assert.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Graphics.h"

namespace {
// Caption colours (0x00BBGGRR).
constexpr TColor kCaptionNormal = 0xFFFFFF;
constexpr TColor kCaptionActive = 0xFFEA00;  // pressed or checked
constexpr TColor kCaptionDisabled = 0x969696;
}  // namespace

TCustomButton::TCustomButton(int id, const std::string& caption, const std::string& resName, int left, int top,
                             bool transparent)
    : m_id(id), m_left(left), m_top(top), m_caption(caption)
{
    if (resName.empty())
        return;
    m_pBitmap = new TBitmap;
    m_pBitmap->SetTransparent(transparent);
    // The constructor has not finished, so the destructor will not run: the bitmap is deleted here
    // before the exception passes on.
    try {
        m_pBitmap->LoadFromResourceName(resName);
    } catch (...) {
        delete m_pBitmap;
        throw;
    }
}

TCustomButton::~TCustomButton() { delete m_pBitmap; }

int TCustomButton::Width() const { return m_pBitmap ? m_pBitmap->Width() : 0; }
// A bitmap 80 wide and 120 high gives frames 30 high.
int TCustomButton::FrameHeight() const { return m_pBitmap ? m_pBitmap->Height() / FRAME_COUNT : 0; }

void TCustomButton::Paint(TCanvas* canvas) { DrawFrame(canvas, m_enabled ? FRAME_NORMAL : FRAME_DISABLED); }

void TCustomButton::DrawFrame(TCanvas* canvas, int frame)
{
    if (m_pBitmap) {
        int w = Width();
        int h = FrameHeight();
        // The source band for frame 3 (pressed) with 30-high frames is rows 90 to 120 of the
        // bitmap.
        canvas->CopyRect(Rect(m_left, m_top, m_left + w, m_top + h), *m_pBitmap, Rect(0, h * frame, w, h * frame + h));
    }
    if (m_caption.empty())
        return;
    canvas->SetFontSize(8);
    canvas->Font.Name = "Arial";
    int x = m_left + (Width() - canvas->TextWidth(m_caption)) / 2;
    int y = m_top + (FrameHeight() - canvas->TextHeight(m_caption)) / 2;
    canvas->Brush.Style = bsClear;
    if (m_enabled)
        canvas->Font.Color = frame == FRAME_PRESSED || m_checked ? kCaptionActive : kCaptionNormal;
    else
        canvas->Font.Color = kCaptionDisabled;
    canvas->TextOut(x, y, m_caption);
}

bool TCustomButton::HitTest(int x, int y) const
{
    // Half-open rectangle: an 80 by 30 button at (10, 20) holds x 10 to 89 and y 20 to 49.
    return m_pBitmap && x >= m_left && x < m_left + Width() && y >= m_top && y < m_top + FrameHeight();
}

void TCustomButton::SetEnabled(bool enabled) { m_enabled = enabled ? 1 : 0; }
void TCustomButton::SetChecked(bool checked) { m_checked = checked ? 1 : 0; }
void TCustomButton::SetCaption(const std::string& caption) { m_caption = caption; }

void TCustomButton::SetBitmap(const std::string& resName)
{
    if (resName.empty())
        return;
    // Only a button built with a bitmap can change it; one built without asserts here.
    ASSERT_ALWAYS(m_pBitmap);
    m_pBitmap->LoadFromResourceName(resName);
}
