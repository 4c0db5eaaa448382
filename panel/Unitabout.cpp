/*
 * Builds the About dialog. The constructor lays out the labels and a Close button, then InitUi
 * hides that button and creates a drawn one at its place. InitUi also loads the background bitmap
 * and resizes the client area to it. Painting draws the background and then the drawn button. The
 * three mouse handlers pass the pointer to the button manager, and a release over the drawn Close
 * button closes the form. InitUi must run after BuildComponents, because it reads ButtonExit's
 * position.
 */
#include "panel/Unitabout.h"

#include "panel/BitmapManager.h"
#include "panel/Buttonmanager.h"

namespace {
// Id of the drawn Close button in the button manager; FormMouseUp compares MouseUp's result
// against it.
constexpr int kCloseButton = 0;
}

TFormAbout::TFormAbout(TComponent* Owner) : TCanvasForm(Owner)
{
    SetCaption("About Tapdeck");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    // Provisional size only: InitUi replaces it with the background bitmap's size.
    SetClientWidth(380);
    SetClientHeight(380);
    SetColor(0x808000);  // the desktop's colour
    BuildComponents({
        TComponentDesc(LabelTitle, "LabelTitle", 148, 276).Caption("Tressolin Tapdeck")
            .Font(TFont{"Arial", -16, fsBold, clWhite}),
        TComponentDesc(LabelVersion, "LabelVersion", 148, 306).Caption("Software Version V 1.0.1")
            .Font(TFont{"Times New Roman", -13, 0, clWhite}),
        TComponentDesc(LabelNotice1, "LabelNotice1", 148, 323).Caption("Board panel for the Tressolin board")
            .Font(TFont{"Arial", -11, 0, clWhite}),
        TComponentDesc(LabelNotice2, "LabelNotice2", 148, 341).Caption("Norvale development tools")
            .Font(TFont{"Arial", -11, 0, clWhite}),
        TComponentDesc(ButtonExit, "ButtonExit", 306, 342).Caption("Close").OnClick(Event(&TFormAbout::ButtonExitClick)),
    });
    OnPaint = Event(&TFormAbout::FormPaint);
    MouseEvents(&TFormAbout::FormMouseDown, &TFormAbout::FormMouseMove, &TFormAbout::FormMouseUp);
    InitUi();
}

TFormAbout::~TFormAbout()
{
    delete m_pBitmaps;
    delete m_pButtons;
}

void TFormAbout::InitUi()
{
    // The real button stays hidden; it only lends its position to the drawn button.
    ButtonExit->Hide();
    m_pBitmaps = new TBitmapManager(Canvas());
    m_pBitmaps->Add(0, "ABOUT_BK", false);
    TBitmapSize size = m_pBitmaps->GetSize(0);
    SetClientWidth(size.Width);
    SetClientHeight(size.Height);
    m_pButtons = new TButtonManager(Handle(), Canvas(), BUTTON_MODE_PUSH);
    m_pButtons->Add(kCloseButton, "Close", "NORMAL_BTN", ButtonExit->Left(), ButtonExit->Top());
}

void TFormAbout::FormPaint(TObject*)
{
    // Background first, so the buttons are drawn over it.
    m_pBitmaps->Draw(0, 0, 0);
    m_pButtons->PaintAll();
}

void TFormAbout::FormMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) { m_pButtons->MouseDown(X, Y); }
void TFormAbout::FormMouseMove(TObject*, TShiftState, int X, int Y) { m_pButtons->MouseMove(X, Y, true); }

void TFormAbout::FormMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    // Only a release over the Close button acts; every other returned id is ignored.
    if (m_pButtons->MouseUp(X, Y) == kCloseButton)
        ButtonExitClick(this);
}

void TFormAbout::ButtonExitClick(TObject*) { Close(); }
