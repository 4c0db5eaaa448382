/*
 * The VGA page lets the user pick one of nine test patterns, draws a preview of the chosen one in
 * the image and, while the board link is open, sends its number to the board. Activate keeps the
 * board and enables the page only when the VGA query succeeds. Choosing a list entry redraws the
 * preview and, with an open board, sends the pattern under the board lock, reporting a lost link
 * when that fails. Deactivate drops the board pointer.
 */
#include "panel/UnitVGA.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPalette>

#include "panel/BitmapManager.h"
#include "panel/Board.h"
#include "platform/base/Format.h"

namespace {
constexpr TColor kListColor = 0x404040;
constexpr TColor kFrameColor = 0x969696;
// Design commands of CMD_VGA_CONTROL: set the pattern, ask for the output.
constexpr uint8_t kVgaSet[2] = {VGA_OP_SET_PATTERN, 2};
// The query's answer flag, not the exchange alone, decides whether the board has VGA output.
constexpr uint8_t kVgaQuery[3] = {VGA_OP_QUERY, 1, 0};

// List texts; the index is the pattern number the board knows.
const char* const kPatterns[VGA_PATTERN_COUNT] = {
    "Color Scale", "Red", "Green", "Blue", "White", "Black", "Red Scale", "Green Scale", "Blue Scale",
};
enum : int { PATTERN_COLOR_SCALE = 0, PATTERN_RED_SCALE = 6, PATTERN_GREEN_SCALE = 7, PATTERN_BLUE_SCALE = 8 };
// Solid colours of patterns 1 to 5 (0x00BBGGRR).
constexpr TColor kSolid[VGA_PATTERN_COUNT] = {0, 0x0000FF, 0x008000, 0xFF0000, 0xFFFFFF, 0x000000, 0, 0, 0};
// The scale patterns are drawn as a grid of 4 rows by 40 columns over the whole image.
constexpr int kRows = 4, kColumns = 40;

// The list's field and its drop-down rows take the list's colour too, not
// only the space around them.
void ColourList(TComboBox* list, TColor color)
{
    list->SetColor(color);
    // Without the underlying QComboBox only the outer colour is set.
    auto* combo = qobject_cast<QComboBox*>(list->Widget());
    if (!combo)
        return;
    QPalette palette = combo->palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base})
        palette.setColor(role, ToQColor(color));
    combo->setPalette(palette);
    combo->view()->setPalette(palette);
}

// Packs the channels as 0x00BBGGRR, so Rgb(255, 0, 0) gives 0x0000FF, the red of kSolid.
TColor Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

// The colour of a grid cell of the scale patterns: level L = low byte of 16 c.
TColor ScaleColor(int index, int row, int column)
{
    // Level rises by 16 per column and wraps: column 15 gives 240, column 16 gives 256 & 0xFF = 0,
    // so the ramp repeats across the 40 columns.
    uint32_t level = (16u * static_cast<uint32_t>(column)) & 0xFF;
    // Color Scale uses the row as channel (rows 0 to 3 give red, green, blue, grey); Red, Green
    // and Blue Scale (6 to 8) give channels 0 to 2 in every row.
    int channel = index == PATTERN_COLOR_SCALE ? row : index - PATTERN_RED_SCALE;  // 0 red .. 3 grey
    switch (channel) {
    case 0: return Rgb(level, 0, 0);
    case 1: return Rgb(0, level, 0);
    case 2: return Rgb(0, 0, level);
    default: return Rgb(level, level, level);
    }
}

// True for patterns 0 and 6 to 8; patterns 1 to 5 are drawn solid from kSolid.
bool IsScale(int index) { return index == PATTERN_COLOR_SCALE || index >= PATTERN_RED_SCALE; }

// The page's factory is registered during static initialisation.
const bool vgaPageRegistered =
    RegisterPage(PAGE_VGA, [](TComponent* Owner) -> TFormPage* { return new TFormVGA(Owner); });
}  // namespace

TFormVGA::TFormVGA(TComponent* Owner) : TFormPage(Owner)
{
    SetCaption("VGA");
    SetColor(kListColor);
    BuildComponents({
        TComponentDesc(LabelCaption, "LabelCaption", 24, 24).Caption("VGA Pattern Display"),
        TComponentDesc(LabelPattern, "LabelPattern", 32, 56).Caption("Pattern:"),
        TComponentDesc(ComboBoxVGA, "ComboBoxVGA", 88, 50, 120).Cursor(crHandPoint)
            .OnChange(Event(&TFormVGA::ComboBoxVGAChange)),
        TComponentDesc(ImageVGA, "ImageVGA", 32, 88, 329, 169),
    });
    ComboBoxVGA->SetDropDownCount(10);
    OnPaint = Event(&TFormVGA::FormPaint);
    InitUi();
    EnableControls(false);
}

TFormVGA::~TFormVGA() { delete m_pBitmaps; }

void TFormVGA::InitUi()
{
    m_pBitmaps = MakePageBitmaps("TAB_DLG_BK");

    LabelCaption->SetFont(TFont{"Arial", -FontHeightOfSize(10), 0, kPageCaptionColor});
    LabelPattern->SetFont(TFont{"Arial", -FontHeightOfSize(10), 0, clWhite});

    TFont listFont = ComboBoxVGA->Font();
    listFont.Color = clWhite;
    ComboBoxVGA->SetFont(listFont);
    ColourList(ComboBoxVGA, kListColor);
    ComboBoxVGA->Items()->Clear();
    for (const char* text : kPatterns)
        ComboBoxVGA->Items()->Add(text);
    ComboBoxVGA->SetItemIndex(0);
    DrawCurrentPattern();
}

void TFormVGA::Activate(TBoard* board)
{
    ShowInfo("", COLOR_SUCCESS);
    m_pBoard = board;
    // The query runs only with an open board, and the page stays disabled when it fails.
    if (m_pBoard && m_pBoard->IsOpen() && QueryVga()) {
        EnableControls(true);
        // Sends the currently selected pattern as soon as the page becomes active.
        ComboBoxVGAChange(this);
    } else {
        EnableControls(false);
    }
}

void TFormVGA::Deactivate()
{
    m_pBoard = nullptr;
    EnableControls(false);
}

void TFormVGA::EnableControls(bool) {}

bool TFormVGA::QueryVga()
{
    if (!m_pBoard)
        return false;
    bool ok = false;
    return m_pBoard->VgaControl(ok, kVgaQuery[0], kVgaQuery[1], kVgaQuery[2]) && ok;
}

bool TFormVGA::SendPattern(int index)
{
    bool ok = false;
    // The lock is held across Drain and the command exchange and is released before the result is
    // returned.
    m_pBoard->m_pLock->Acquire();
    m_pBoard->Drain();
    bool exchanged = m_pBoard->VgaControl(ok, kVgaSet[0], kVgaSet[1], static_cast<uint8_t>(index));
    m_pBoard->m_pLock->Release();
    return exchanged && ok;
}

void TFormVGA::ApplyPattern(int index)
{
    EnableControls(false);
    ShowInfo("VGA-OUT Setting...", COLOR_WORK);
    bool ok = SendPattern(index);
    if (ok)
        ShowInfo(Format("%s %s", "Set VGA-OUT", "Success"), COLOR_SUCCESS);
    EnableControls(true);
    // The link loss is reported only after the controls have been enabled again.
    if (!ok)
        ReportLinkLost();
}

void TFormVGA::ComboBoxVGAChange(TObject*)
{
    int index = ComboBoxVGA->ItemIndex();
    DrawPattern(index);
    if (m_pBoard && m_pBoard->IsOpen())
        ApplyPattern(index);
}

void TFormVGA::DrawCurrentPattern() { DrawPattern(ComboBoxVGA->ItemIndex()); }

void TFormVGA::DrawPattern(int index)
{
    // An index of -1 (no selection) or one past the list leaves the preview unchanged.
    if (index < 0 || index >= VGA_PATTERN_COUNT)
        return;
    const int w = ImageVGA->ClientWidth(), h = ImageVGA->ClientHeight();
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The canvas sits in its own block so that it is gone before the image is handed to the
        // bitmap.
        TCanvas canvas(&image);
        canvas.Brush.Style = bsSolid;
        if (IsScale(index)) {
            for (int r = 0; r < kRows; ++r)
                for (int c = 0; c < kColumns; ++c) {
                    canvas.Brush.Color = ScaleColor(index, r, c);
                    // Cell edges come from integer division, so neighbouring cells share an edge
                    // with no gap: with w = 329, column 0 spans 0 to 8 and column 1 spans 8 to 16.
                    canvas.FillRect(Rect(c * w / kColumns, r * h / kRows, (c + 1) * w / kColumns, (r + 1) * h / kRows));
                }
        } else {
            canvas.Brush.Color = kSolid[index];
            canvas.FillRect(Rect(0, 0, w, h));
        }
    }
    ImageVGA->Picture()->Bitmap()->SetImage(image);
}

void TFormVGA::FormPaint(TObject*)
{
    m_pBitmaps->Draw(0, 0, 0);
    TCanvas* canvas = Canvas();
    canvas->Brush.Style = bsClear;
    canvas->Pen.Color = kFrameColor;
    canvas->Pen.Width = 1;
    canvas->Pen.Style = psSolid;
    // The frame lies one pixel outside the image's client area on every side.
    canvas->Rectangle(ImageVGA->Left() - 1, ImageVGA->Top() - 1, ImageVGA->Left() + ImageVGA->ClientWidth() + 1,
                      ImageVGA->Top() + ImageVGA->ClientHeight() + 1);
}
