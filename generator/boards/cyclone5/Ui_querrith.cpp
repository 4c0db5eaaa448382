/*
 * Builds the Querrith board page. The board has no card slots, so it passes an empty slot list and
 * uses one field, the BBB mode combo. The page then adds its own controls: two header frames, a
 * prefix label and edit, and an image. The BBB prefix travels between the edit and the record's
 * szBBBPrefixName through FormToConfig and ConfigToForm. UpdatePageShapes shows the header frames
 * only while a BBB mode is chosen.
 */
#include "generator/boards/cyclone5/Ui_querrith.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormQuerrith* FormQuerrith = nullptr;

namespace {
const bool querrithRegistered = RegisterBoardPage(MAINBOARD_QUERRITH, [](TComponent* Owner) -> TForm* {
    return new TFormQuerrith(Owner);
});
// Empty braces take the place of the slot table, both here and in BuildPage.
const bool querrithPictured = RegisterBoardPicture(QuerrithPicture(), QuerrithComponents(), {}, QuerrithFields());

// Pen width shared by the layout passed to BuildPage and by the BBB frames drawn below, so the two
// widths stay the same.
constexpr int kFramePen = 2;
}  // namespace

TFormQuerrith::TFormQuerrith(TComponent* Owner) : TBoardPageOf(Owner, BuildQuerrithBoard)
{
    FormQuerrith = this;
    BuildPage({.Caption = "Querrith Board", .BoardTitle = "Querrith FPGA Board", .Picture = &QuerrithPicture(),
               .ClientWidth = 794, .ClientHeight = 517, .Panel = {8, 64, 417, 345}, .Group = {432, 9, 353, 500},
               .ButtonsTop = 423, .FramePen = kFramePen},
              QuerrithComponents(), {}, QuerrithFields());

    // The order here, P8 then P9, must match the order of QuerrithBbbFrames(). The loop indexes
    // this two-entry array by that table's position, so the table may hold at most two frames.
    TShape** bbbFrames[] = {&ShapeBBB_P8, &ShapeBBB_P9};
    for (std::size_t i = 0; i < QuerrithBbbFrames().size(); ++i) {
        const TNamedFrame& frame = QuerrithBbbFrames()[i];
        const TPlace& f = frame.Place;
        BuildComponents({TComponentDesc(*bbbFrames[i], frame.Name, f.Left, f.Top, f.Width, f.Height).Parent("Panel1")});
        (*bbbFrames[i])->SetBrush(TBrush{clWhite, bsClear});
        (*bbbFrames[i])->SetPen(TPen{clYellow, kFramePen, psSolid});
    }
    BuildComponents({
        TComponentDesc(Label4, "Label4", 16, 456).Parent("GroupBox1").Caption("Prefix Name:"),
        TComponentDesc(EditPrefixBBB, "EditPrefixBBB", 120, 456, 136, 28).Parent("GroupBox1"),
        TComponentDesc(ImageGpio0, "ImageGpio0", 262, 402, 80, 80).Parent("GroupBox1"),
    });
    // One byte less than the record field, leaving room for the terminating zero. FormToConfig
    // copies with the same limit.
    EditPrefixBBB->SetMaxLength(sizeof(QUERRITH_CONFIG::szBBBPrefixName) - 1);
    NameAfterLabels(EditPrefixBBB, {static_cast<TLabel*>(FindComponent("Label1")), Label4});
    ImageGpio0->SetTransparent(true);

    // No card list, so no batch: left Ctrl on Generate is an ordinary Generate.
    m_Settings.BoardFolder = "QUERRITH";
    m_Settings.DefaultProjectName = "QUERRITH";
    Construct();
}

TFormQuerrith::~TFormQuerrith()
{
    if (FormQuerrith == this)
        FormQuerrith = nullptr;
}

bool TFormQuerrith::FormToConfig(QUERRITH_CONFIG* pConfig)
{
    TBoardPageOf::FormToConfig(pConfig);
    const std::string prefix = EditPrefixBBB->Text();
    // Zeroing the whole field first, then copying at most size − 1 bytes, keeps the field
    // zero-terminated. Longer text is cut at the limit, and an empty edit leaves the field all
    // zeros.
    std::memset(pConfig->szBBBPrefixName, 0, sizeof pConfig->szBBBPrefixName);
    std::memcpy(pConfig->szBBBPrefixName, prefix.data(),
                std::min(prefix.size(), sizeof pConfig->szBBBPrefixName - 1));
    return true;
}

void TFormQuerrith::ConfigToForm(QUERRITH_CONFIG* pConfig)
{
    TBoardPageOf::ConfigToForm(pConfig);
    const char* prefix = pConfig->szBBBPrefixName;
    // The stored prefix is shown only while the BBB combo is past row 0; at row 0 the edit is
    // cleared. strnlen stops at the field's size, so reading stays within the field even without a
    // terminator.
    EditPrefixBBB->SetText(BbbCombo()->ItemIndex() != 0
                               ? std::string(prefix, strnlen(prefix, sizeof pConfig->szBBBPrefixName))
                               : std::string());
}

void TFormQuerrith::UpdatePageShapes()
{
    // Row 0 of the BBB combo means no BBB mode, so both header frames are hidden.
    const bool bbb = BbbCombo()->ItemIndex() != 0;
    ShapeBBB_P8->SetVisible(bbb);
    ShapeBBB_P9->SetVisible(bbb);
}
