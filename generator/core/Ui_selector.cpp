/*
 * Builds a modal dialog that lists the boards the current build offers, shows a picture of the
 * highlighted one and reports which board was chosen. A static table pairs each board id with its
 * display name and picture resource. FillBoardList walks the ids in ascending order and keeps
 * those that FindBoardRow knows and IsBoardSupported allows. For each kept row it copies the id
 * and resource name into parallel arrays indexed by list row. Clicking a row redraws the picture
 * from those arrays; double-click or OK ends the dialog with mrOk, Cancel with mrCancel, and the
 * owner then reads GetSelectedBoardId.
 */
#include "generator/core/Ui_selector.h"

#include <cstring>

#include "generator/core/MainBoardId.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

namespace {
// Every board the program knows, in ascending id order.
const BoardRow kBoardRows[] = {
    {MAINBOARD_KELMORA, "Kelmora FPGA Board", "KELMORA_400_BITMAP"},
    {MAINBOARD_VOSTREL, "Vostrel FPGA Board", "VOSTREL_400_BITMAP"},
    {MAINBOARD_PALLIVAN, "Pallivan FPGA Board", "PALLIVAN_400_BITMAP"},
    {MAINBOARD_ORMISK, "Ormisk FPGA Board", "ORMISK_400_BITMAP"},
    {MAINBOARD_HALVENOR, "Halvenor FPGA Board", "HALVENOR_400_BITMAP"},
    {MAINBOARD_BRUNIQA, "Bruniqa FPGA Board", "BRUNIQA_400_BITMAP"},
    {MAINBOARD_FENNORAL_X2, "Fennoral X2 FPGA Board", "FENNORAL_X2_400_BITMAP"},
    {MAINBOARD_FENNORAL_X1, "Fennoral FPGA Board", "FENNORAL_X1_400_BITMAP"},
    {MAINBOARD_GILVARRA, "Gilvarra FPGA Board", "GILVARRA_400_BITMAP"},
    {MAINBOARD_LURVETTA, "Lurvetta FPGA Board", "LURVETTA_400_BITMAP"},
    {MAINBOARD_MUSKAREL, "Muskarel FPGA Board", "MUSKAREL_400_BITMAP"},
    {MAINBOARD_USKOVAL, "Uskoval FPGA Board", "USKOVAL_400_BITMAP"},
    {MAINBOARD_ZORLITH, "Zorlith FPGA Board", "ZORLITH_400_BITMAP"},
    {MAINBOARD_YARNOLT, "Yarnolt FPGA Board", "YARNOLT_BITMAP"},
    {MAINBOARD_OBRISCA, "Obrisca FPGA Board", "USKOVAL_400_BITMAP"},
    {MAINBOARD_HESPERAK, "Hesperak FPGA Board", "HESPERAK_BITMAP"},
    {MAINBOARD_HESPERAK2, "Hesperak II FPGA Board", "HESPERAK_BITMAP"},
    {MAINBOARD_ILVENOR, "Ilvenor II FPGA Board", "ILVENOR_BITMAP"},
    {MAINBOARD_PENVARRA, "Penvarra FPGA Board", "PENVARRA_BITMAP"},
    {MAINBOARD_RALVESK, "Ralvesk FPGA Board", "RALVESK_BITMAP"},
    {MAINBOARD_ONQUEREL, "Onquerel Board", "ONQUEREL_BITMAP"},
    {MAINBOARD_FELUVRA, "Feluvra Board", "FELUVRA_BITMAP"},
    {MAINBOARD_AMBRIVEL, "Ambrivel SoC Board", "AMBRIVEL_BITMAP"},
    {MAINBOARD_TRESSOLIN, "Tressolin Board", "TRESSOLIN_BITMAP"},
    {MAINBOARD_QUERRITH, "Querrith", "QUERRITH_BITMAP"},
    {MAINBOARD_YSELMAR, "Yselmar FPGA Board", "YSELMAR_BITMAP"},
    {MAINBOARD_SORVILAN, "Sorvilan Board", "SORVILAN_400_BITMAP"},
    {MAINBOARD_NEVILOT, "Nevilot FPGA Board", "NEVILOT_400_BITMAP"},
    {MAINBOARD_KRAVENAU, "Kravenau FPGA Board", "KRAVENAU_400_BITMAP"},
};
}  // namespace

// A linear scan that returns a pointer into the static table, so the pointer stays valid for the
// whole run.
const BoardRow* FindBoardRow(uint8_t BoardId)
{
    for (const BoardRow& row : kBoardRows)
        if (row.BoardId == BoardId)
            return &row;
    return nullptr;
}

TFormBoardSelector::TFormBoardSelector(TComponent* Owner, uint8_t BoardId) : TForm(Owner)
{
    // Picture resources must exist before ShowBoardImage loads one by name; RegisterBoardPictures
    // returns at once after its first call, so every new dialog can call it.
    RegisterBoardPictures();
    SetCaption("FPGA Main Board Selector");
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    SetClientWidth(770);
    SetClientHeight(342);
    SetPosition(poMainFormCenter);
    SetFont(TFont{"MS Sans Serif", -16});
    BuildComponents({
        TComponentDesc(ListBoxMainBoard, "ListBoxMainBoard", 14, 16, 321, 265)
            .Cursor(crHandPoint)
            .OnClick(Event(&TFormBoardSelector::ListBoxMainBoardClick))
            .OnDblClick(Event(&TFormBoardSelector::ListBoxMainBoardDblClick)),
        TComponentDesc(ButtonOK, "ButtonOK", 16, 295, 150, 35)
            .Caption("OK").Cursor(crHandPoint).OnClick(Event(&TFormBoardSelector::ButtonOKClick)),
        TComponentDesc(ButtonCancel, "ButtonCancel", 184, 295, 150, 35)
            .Caption("Cancel").Cursor(crHandPoint).OnClick(Event(&TFormBoardSelector::ButtonCancelClick)),
        TComponentDesc(PanelImage, "PanelImage", 344, 16, 417, 320),
        TComponentDesc(ImageBoard, "ImageBoard", 9, 32).Parent("PanelImage"),
    });
    ListBoxMainBoard->SetItemHeight(20);
    ImageBoard->SetAutoSize(true);
    ImageBoard->SetTransparent(true);

    // The list must be filled before the preselection loop searches m_ListBoardId; FillBoardList
    // leaves row 0 selected, so an id with no row, 0 included, opens on the first listed board.
    FillBoardList();
    for (int row = 0; row < m_nListCount; ++row)
        if (m_ListBoardId[row] == BoardId)
            ListBoxMainBoard->SetItemIndex(row);
    ShowBoardImage();
}

TFormBoardSelector::~TFormBoardSelector() = default;

void TFormBoardSelector::FillBoardList()
{
    ListBoxMainBoard->Items()->Clear();
    m_nListCount = 0;
    // Ids are tried in ascending order, so list rows follow board ids, not table order; under
    // BoardOffer::Delivered only the Tressolin row passes IsBoardSupported, so the list holds that
    // one row.
    for (int id = 0; id <= 101; ++id) {
        const BoardRow* row = FindBoardRow(static_cast<uint8_t>(id));
        if (!row || !IsBoardSupported(static_cast<uint8_t>(id)))
            continue;
        ListBoxMainBoard->Items()->Add(row->DisplayName);
        // At most 63 characters are copied; the last byte of each 64-byte slot is never written
        // and keeps the zero from the member initializer, so the name stays terminated.
        std::strncpy(m_BitmapName[m_nListCount], row->BitmapName, sizeof m_BitmapName[0] - 1);
        m_ListBoardId[m_nListCount] = row->BoardId;
        ++m_nListCount;
    }
    // Selecting row 0 gives ShowBoardImage and GetSelectedBoardId a valid row before any caller
    // preselects one.
    ListBoxMainBoard->SetItemIndex(0);
}

void TFormBoardSelector::ShowBoardImage()
{
    int row = ListBoxMainBoard->ItemIndex();
    // ItemIndex is -1 when nothing is selected; the upper bound keeps the index within the filled
    // part of m_BitmapName.
    if (row < 0 || row >= m_nListCount)
        return;
    ImageBoard->Picture()->Bitmap()->LoadFromResourceName(m_BitmapName[row]);
    // With AutoSize on, the image takes the picture's size and is centred in the panel: a 400 by
    // 300 picture in the 417 by 320 panel lands at left 8, top 10.
    ImageBoard->SetLeft((PanelImage->Width() - ImageBoard->Picture()->Width()) / 2);
    ImageBoard->SetTop((PanelImage->Height() - ImageBoard->Picture()->Height()) / 2);
}

void TFormBoardSelector::SelectBoardId(uint8_t BoardId)
{
    // Stops at the first matching row and redraws; an id not in the list leaves the selection and
    // the picture unchanged.
    for (int row = 0; row < m_nListCount; ++row) {
        if (m_ListBoardId[row] == BoardId) {
            ListBoxMainBoard->SetItemIndex(row);
            ShowBoardImage();
            return;
        }
    }
}

uint8_t TFormBoardSelector::GetSelectedBoardId()
{
    int row = ListBoxMainBoard->ItemIndex();
    // Returns 0 when no row is selected.
    return row >= 0 && row < m_nListCount ? m_ListBoardId[row] : 0;
}

void TFormBoardSelector::ListBoxMainBoardClick(TObject*) { ShowBoardImage(); }
// Double-click confirms just as OK does; setting the modal result ends ShowModal with that value.
void TFormBoardSelector::ListBoxMainBoardDblClick(TObject*) { SetModalResult(mrOk); }
void TFormBoardSelector::ButtonOKClick(TObject*) { SetModalResult(mrOk); }
void TFormBoardSelector::ButtonCancelClick(TObject*) { SetModalResult(mrCancel); }
