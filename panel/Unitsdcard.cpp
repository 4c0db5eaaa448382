/*
 * Runs the SD card page, registered as PAGE_SDCARD. The constructor fixes the value labels' size,
 * hides the real Read button behind a drawn one, and starts disabled and empty until Activate
 * finds an open link. A click disables the controls, clears the texts and runs ReadCard under the
 * board's lock. It then re-enables the controls and reports a lost link only when ReadCard returns
 * false. ReadCard tells apart three outcomes: card read, exchange failed, and card missing.
 */
#include "panel/Unitsdcard.h"

#include <QLabel>

#include "panel/BitmapManager.h"
#include "panel/Board.h"
#include "panel/Buttonmanager.h"
#include "platform/base/Dialogs.h"

namespace {
// Shown for both failure cases in ReadCard.
const char* const kFailed = "Failed to access SDCARD.";

const bool sdCardPageRegistered =
    RegisterPage(PAGE_SDCARD, [](TComponent* Owner) -> TFormPage* { return new TFormSDCARD(Owner); });

// A value label: fixed size, its text wrapped.
void FixValueLabel(TLabel* label)
{
    // The size is captured before AutoSize is turned off and then reapplied, so the label keeps
    // the bounds it was built with. Wrapping is set only when the widget really is a QLabel.
    int width = label->Width(), height = label->Height();
    label->SetAutoSize(false);
    label->SetBounds(label->Left(), label->Top(), width, height);
    if (auto* widget = qobject_cast<QLabel*>(label->Widget()))
        widget->setWordWrap(true);
}
}  // namespace

TFormSDCARD::TFormSDCARD(TComponent* Owner) : TFormPage(Owner)
{
    SetCaption("SDCARD");
    SetColor(clBlack);
    BuildComponents({
        TComponentDesc(LabelCID, "LabelCID", 24, 8).Caption("Card Identification"),
        TComponentDesc(LabelSDCARD_CID, "LabelSDCARD_CID", 32, 24, 280, 97).Caption("SD-CARD CID"),
        TComponentDesc(LabelCSD, "LabelCSD", 24, 116).Caption("Card Specific Data"),
        TComponentDesc(LabelSDCARD_CSD, "LabelSDCARD_CSD", 32, 132, 272, 89).Caption("SD-CARD CSD"),
        TComponentDesc(LabelFAT, "LabelFAT", 24, 222).Caption("File System:"),
        TComponentDesc(LabelSDCARD_FAT, "LabelSDCARD_FAT", 32, 238, 193, 25).Caption("File System"),
        TComponentDesc(ButtonSDCARD, "ButtonSDCARD", 288, 226).Caption("Read")
            .OnClick(Event(&TFormSDCARD::ButtonSDCARDClick)),
    });
    // Must follow BuildComponents, whose widths and heights these labels keep.
    for (TLabel* label : {LabelSDCARD_CID, LabelSDCARD_CSD, LabelSDCARD_FAT})
        FixValueLabel(label);
    ButtonSDCARD->Hide();
    OnPaint = Event(&TFormSDCARD::FormPaint);
    MouseEvents(&TFormSDCARD::FormMouseDown, &TFormSDCARD::FormMouseMove, &TFormSDCARD::FormMouseUp);
    InitUi();
    // Starts disabled; ClearTexts then replaces the placeholder captions given in BuildComponents.
    EnableControls(false);
    ClearTexts();
}

TFormSDCARD::~TFormSDCARD()
{
    delete m_pBitmaps;
    delete m_pButtons;
}

void TFormSDCARD::InitUi()
{
    for (TLabel* title : {LabelCID, LabelCSD, LabelFAT}) {
        TFont font{"Arial", 0, 0, kPageCaptionColor};
        font.Height = -FontHeightOfSize(10);
        title->SetFont(font);
    }
    for (TLabel* value : {LabelSDCARD_CID, LabelSDCARD_CSD, LabelSDCARD_FAT}) {
        TFont font{"Arial", 0, 0, clWhite};
        font.Height = -FontHeightOfSize(8);
        value->SetFont(font);
    }

    m_pBitmaps = MakePageBitmaps("SDCARD_DLG_BK");

    // The drawn Read button sits at the hidden button's position.
    m_pButtons = new TButtonManager(Handle(), Canvas(), BUTTON_MODE_PUSH);
    m_pButtons->Add(SDCARD_BUTTON_READ, "Read", "NORMAL_BTN", ButtonSDCARD->Left(), ButtonSDCARD->Top());
}

void TFormSDCARD::Activate(TBoard* board)
{
    ShowInfo("", COLOR_SUCCESS);
    m_pBoard = board;
    EnableControls(m_pBoard && m_pBoard->IsOpen());
}

void TFormSDCARD::Deactivate()
{
    m_pBoard = nullptr;
    EnableControls(false);
}

void TFormSDCARD::EnableControls(bool enable)
{
    // The hidden button and the drawn one are kept in the same enabled state.
    ButtonSDCARD->SetEnabled(enable);
    m_pButtons->SetEnabled(SDCARD_BUTTON_READ, enable);
}

void TFormSDCARD::ClearTexts()
{
    LabelSDCARD_CID->SetCaption("");
    LabelSDCARD_CSD->SetCaption("");
    LabelSDCARD_FAT->SetCaption("");
}

void TFormSDCARD::FormPaint(TObject*)
{
    m_pBitmaps->Draw(0, 0, 0);
    m_pButtons->PaintAll();
}

void TFormSDCARD::FormMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) { m_pButtons->MouseDown(X, Y); }

void TFormSDCARD::FormMouseMove(TObject*, TShiftState, int X, int Y) { m_pButtons->MouseMove(X, Y, true); }

void TFormSDCARD::FormMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    if (m_pButtons->MouseUp(X, Y) == SDCARD_BUTTON_READ)
        ButtonSDCARDClick(this);
}

void TFormSDCARD::ButtonSDCARDClick(TObject*)
{
    // Disabled during the read, so a second click cannot start another read.
    EnableControls(false);
    ClearTexts();
    std::string message;
    bool ok = ReadCard(message);
    // Re-enabled whatever the outcome, before any lost-link report.
    EnableControls(true);
    if (!ok)
        ReportLinkLost();
}

bool TFormSDCARD::ReadCard(std::string& message)
{
    bool exchanged = false, present = false, flag = false;
    std::string csd, cid, fileSystem;
    // With no board or a closed link, exchanged stays false, which is treated like a failed
    // exchange.
    if (m_pBoard && m_pBoard->IsOpen()) {
        m_pBoard->m_pLock->Acquire();
        m_pBoard->Drain();
        exchanged = m_pBoard->ReadSdCardInfo(present, csd, cid, fileSystem, flag);
        m_pBoard->m_pLock->Release();
    }
    // Texts are shown only when the exchange worked and a card was reported present.
    if (exchanged && present) {
        LabelSDCARD_CSD->SetCaption(csd);
        LabelSDCARD_CID->SetCaption(cid);
        LabelSDCARD_FAT->SetCaption(fileSystem);
        message = "Read SDCARD read successfully";
        ShowInfo(message, COLOR_SUCCESS);
        return true;
    }
    message = kFailed;
    // Exchange failed: texts cleared, an error dialog is shown, and the false result makes the
    // caller report a lost link.
    if (!exchanged) {
        ClearTexts();
        ShowInfo(message, COLOR_FAILURE);
        MessageDlg(message, mtError, mbOK);
        return false;
    }
    // Exchange worked but no card was present: a warning only.
    ShowInfo(message, COLOR_FAILURE);
    MessageDlg("Failed to access the SDCARD.\nPlease make sure a SDCARD is pluged into the Ralvesk Board.", mtWarning,
               mbOK);
    // True because the link itself worked, so the caller does not report it lost.
    return true;
}
