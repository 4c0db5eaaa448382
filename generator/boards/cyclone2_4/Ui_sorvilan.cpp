/*
 * Builds the Sorvilan page on the older template and attaches its HSMC card when the board is
 * built. The constructor lays out the page, moves the logos and Change Main Board into Panel1
 * below the picture, and shifts the buttons and project name. AttachCards takes the card id from
 * the record, looks up the board's HSMC master connector, and lets a locally built daughter board
 * update it with the record's prefix.
 */
#include "generator/boards/cyclone2_4/Ui_sorvilan.h"

#include "generator/core/DaughterBoard.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"
#include "platform/base/Assert.h"

TFormSorvilan* FormSorvilan = nullptr;

namespace {
const bool sorvilanRegistered = RegisterBoardPage(MAINBOARD_SORVILAN, [](TComponent* Owner) -> TForm* {
    return new TFormSorvilan(Owner);
});
const bool sorvilanPictured = RegisterBoardPicture(SorvilanPicture(), SorvilanComponents(), SorvilanSlots());
}  // namespace

TFormSorvilan::TFormSorvilan(TComponent* Owner) : TBoardPageOf(Owner, BuildSorvilanBoard)
{
    FormSorvilan = this;
    BuildPage({.Caption = "Norvale Sorvilan Board", .BoardTitle = "Sorvilan FPGA Board", .Picture = &SorvilanPicture(),
               .ClientWidth = 803, .ClientHeight = 468, .Panel = {8, 8, 417, 345}, .Group = {436, 1, 360, 457},
               .ButtonsTop = 375, .FramePen = kOlderPageFramePen, .BoxWidth = 320, .BoxHeight = 21},
              SorvilanComponents(), SorvilanSlots());
    ImageBoard->SetName("Image1");
    // The logos and Change Main Board lie in the panel, below the picture.
    const struct {
        TControl* Control;
        int Left, Top;
    } inPanel[] = {{ImageNorvale, 8, 291}, {ImageAltera, 106, 287}, {ButtonMainBoardSelect, 224, 302}};
    // This is the same placement as on the Muskarel page: each control is reparented to Panel1 and
    // then given its position there.
    for (const auto& c : inPanel) {
        c.Control->SetParent(Panel1);
        c.Control->SetLeft(c.Left);
        c.Control->SetTop(c.Top);
    }
    ButtonGen->SetLeft(232);
    ButtonExit->SetLeft(232);
    Label3->SetLeft(24);
    Label3->SetTop(40);
    EditProjectName->SetLeft(24);
    EditProjectName->SetTop(70);
    EditProjectName->SetWidth(320);

    m_Settings = OlderPageSettings("SORVILAN");
    Construct();
}

TFormSorvilan::~TFormSorvilan()
{
    if (FormSorvilan == this)
        FormSorvilan = nullptr;
}

void TFormSorvilan::AttachCards(TMainBoard* pBoard, const SORVILAN_CONFIG& Config)
{
    // Ids above 127 count as none, as in the board definition.
    const int8_t card = static_cast<int8_t>(Config.nHSMCDaughterId);
    // Example: id 200 reads as -56 and id 0 reads as 0, and both return here before any connector
    // is touched.
    if (card <= 0)
        return;
    const uint8_t Type = BoardConnectorType(static_cast<uint8_t>(card));
    ASSERT_ALWAYS(Type == CONNECTOR_HSMC);
    TConnector* pMasterConn = pBoard->FindMasterConnector(MASTER_HSMC);
    ASSERT_ALWAYS(pMasterConn);
    // The daughter board lives only for this call; what remains afterwards is the change
    // UpdateMasterConnector makes to the board's HSMC connector.
    TDaughterBoard Daughter;
    TDaughterBoard* pDaughter = &Daughter;
    ASSERT_ALWAYS(pDaughter->Build(static_cast<uint8_t>(card), 0, 0, IO_STD_3V3_LVTTL, ""));
    ASSERT_ALWAYS(pDaughter->UpdateMasterConnector(pMasterConn, Config.szHSMCPrefixName));
}
