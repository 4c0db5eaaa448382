#include "generator/boards/cyclone2_4/Ui_yarnolt.h"

#include <utility>

#include "generator/boards/PageFrame.h"
#include "generator/boards/cyclone2_4/CONFIG_YARNOLT.h"
#include "generator/boards/PageWarnings.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"

TFormYarnolt* FormYarnolt = nullptr;

namespace {
const bool yarnoltRegistered = RegisterBoardPage(MAINBOARD_YARNOLT, [](TComponent* Owner) -> TForm* {
    return new TFormYarnolt(Owner);
});
const bool yarnoltPictured = RegisterBoardPicture(YarnoltPicture(), YarnoltComponents(), YarnoltSlots());

enum { kGpioSlot, kHsmcSlot };
}  // namespace

TFormYarnolt::TFormYarnolt(TComponent* Owner) : TBoardPageOf(Owner, BuildYarnoltBoard)
{
    FormYarnolt = this;
    BuildPage({.Caption = "Yarnolt", .BoardTitle = "Yarnolt Board", .Picture = &YarnoltPicture(),
               .ClientWidth = 792, .ClientHeight = 564, .Group = {432, 9, 353, 544}},
              YarnoltComponents(), YarnoltSlots());
    ButtonSave->SetCaption("Save Setting...");
    ButtonLoad->SetCaption("Load Setting...");
    ButtonExit->SetDefault(true);
    m_Settings = FrameSettings(MAINBOARD_YARNOLT);
    Construct();
}

TFormYarnolt::~TFormYarnolt()
{
    if (FormYarnolt == this)
        FormYarnolt = nullptr;
}

// The page's own record shown (at start and after a load): its card rows
// are remembered and selected from there, and the pictures and frames follow
// the rows selected.
void TFormYarnolt::ConfigToForm(YARNOLT_CONFIG* pConfig)
{
    // The header's row is remembered whenever it is chosen: the row it shows.
    if (pConfig == &Config.Config)
        m_GpioCardRow = m_Slots[kGpioSlot].Combo->ItemIndex();
    TBoardPageOf::ConfigToForm(pConfig);
    if (pConfig != &Config.Config)
        return;
    RememberCardSelection();
    RestoreCardSelection();
    UpdateCardImages();
    UpdateShapes();
}

void TFormYarnolt::RememberCardSelection()
{
    // A card the list does not offer leaves its remembered row.
    if (const int row = ListedRow(kGpioSlot, Config.Config.nGpioDaughterId); row >= 0)
        m_GpioCardRow = row;
    if (const int row = ListedRow(kHsmcSlot, Config.Config.nHSMCDaughterId); row >= 0)
        m_HSMCCardRow = row;
}

void TFormYarnolt::RestoreCardSelection()
{
    for (auto [slot, row] : {std::pair(kGpioSlot, m_GpioCardRow), std::pair(kHsmcSlot, m_HSMCCardRow)}) {
        m_Slots[slot].Combo->SetEnabled(true);
        m_Slots[slot].Combo->SetItemIndex(row);
    }
}

std::string TFormYarnolt::GenerateWarnings()
{
    YARNOLT_CONFIG shown = Config.Config;
    FormToConfig(&shown);
    return shown.bPCIeHardIP || shown.bPCIeSoftIP ? TransceiverIpWarning("PCIe") : std::string();
}
