/*
 * Registers the Fennoral X1 page and its picture, then builds the page from the components, the
 * slots and the field rows: a board-type combo and three PLL rows. The constructor keeps pointers
 * to those combos and to the "Programmable PLL" box. After each shown record and each click on
 * that box, the PLL combos are set again from the box and the record's PLL row. A change of board
 * type sends the controls to Config and back. On Generate the page shows an HSMC notice and lists
 * the IP warnings, and it refuses a loaded record whose flags or GPIO pair the page could not
 * show.
 */
#include "generator/boards/stratix4/Ui_fennoral_x1.h"

#include <cstddef>
#include <vector>

#include "generator/boards/PageFrame.h"
#include "generator/boards/stratix4/CONFIG_FENNORAL_X1.h"
#include "generator/boards/stratix4/ExternalPllCombos.h"
#include "generator/boards/PageWarnings.h"
#include "generator/core/DaughterBoard.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"

TFormFennoral_X1* FormFennoral_X1 = nullptr;

namespace {
const bool fennoralX1Registered = RegisterBoardPage(MAINBOARD_FENNORAL_X1, [](TComponent* Owner) -> TForm* {
    return new TFormFennoral_X1(Owner);
});
// Registered during static initialisation, like the page, so the picture is known before any page
// is built.
const bool fennoralX1Pictured = RegisterBoardPicture(FennoralX1Picture(), FennoralX1Components(), FennoralX1Slots());

using R = FENNORAL_X1_CONFIG;

// Each row gives the record offset its combo reads and writes, so the board combo's row index is
// stored in BoardType.
std::vector<TFieldRow> FieldRows()
{
    std::vector<TFieldRow> rows = {
        {.Key = "Board", .Offset = offsetof(R, BoardType), .Items = {"FENNORAL_230", "FENNORAL_530"},
         .Combo = {130, 92, 200, 0}, .LabelName = "LabelBoardType", .Label = "Board Type:", .LabelLeft = 16,
         .LabelTop = 96},
    };
    // The three PLL outputs share the one record field nExtPllRow; their labels go into
    // GroupBoxPll, which the constructor creates before BuildPage.
    const std::vector<TFieldRow> pll = ExtPllFieldRows(offsetof(R, nExtPllRow),
                                                       {{{"PLL_HSMA", "LabelPllHsma", "HSMA_REFCLK:"},
                                                         {"PLL_HSMB", "LabelPllHsmb", "HSMB_REFCLK:"},
                                                         {"PLL_SATA", "LabelPllSata", "PLL_CLKIN/SATA_REFCLK:"}}},
                                                       "GroupBoxPll", 218, 100);
    // Appended after the board row, so the board combo stays at m_Fields[0] and the PLL combos
    // follow in the order these rows give.
    rows.insert(rows.end(), pll.begin(), pll.end());
    return rows;
}

bool IsSataCard(uint8_t Card) { return Card == DAUGHTER_SATA; }
}  // namespace

TFormFennoral_X1::TFormFennoral_X1(TComponent* Owner) : TBoardPageOf(Owner, BuildFennoralX1Board)
{
    FormFennoral_X1 = this;
    // The groups the card slots and the PLL choices are placed in.
    BuildComponents({
        TComponentDesc(GroupBoxHsmc, "GroupBoxHsmc", 8, 400, 417, 214).Caption("HSMC Expansion"),
        TComponentDesc(GroupBoxPll, "GroupBoxPll", 432, 397, 388, 108).Caption("Programmable PLL"),
        TComponentDesc(GroupBoxGpio, "GroupBoxGpio", 432, 511, 388, 165).Caption("GPIO Expansion"),
    });
    BuildPage({.Caption = "Fennoral", .BoardTitle = "Fennoral FPGA Board", .Picture = &FennoralX1Picture(),
               .ClientWidth = 828, .ClientHeight = 721, .Panel = {8, 64, 417, 330}, .Group = {432, 9, 388, 382},
               .ButtonsTop = 622, .DefaultSetting = {630, 682, 190, 35}, .BoxWidth = 184},
              FennoralX1Components(), FennoralX1Slots(), FieldRows());
    // These indices follow FieldRows' order: the board row first, then the three PLL rows as
    // ExtPllFieldRows returns them.
    ComboBoxBoard = m_Fields[0].Combo;
    ComboBoxPLL_HSMA = m_Fields[1].Combo;
    ComboBoxPLL_HSMB = m_Fields[2].Combo;
    ComboBoxPLL_SATA = m_Fields[3].Combo;
    // UpdatePllCombos reads this box with no null check, so the page's components must include a
    // box of this name.
    CheckBoxExtPLL = dynamic_cast<TCheckBox*>(FindComponent("CheckBoxExtPLL"));
    // Three "MHZ" labels at the right of GroupBoxPll, at tops 26, 54 and 82 (26 + 28·i), one
    // beside each PLL row; the pointer is not kept.
    for (int i = 0; i < 3; ++i) {
        TLabel* mhz = nullptr;
        BuildComponents({TComponentDesc(mhz, Format("LabelPllMhz%d", i).c_str(), 324, 26 + 28 * i)
                             .Parent("GroupBoxPll").Caption("MHZ")});
    }

    // Set before Construct, which runs with these settings; LinkPairOnShow off is why
    // PageRecordInRange must check the pair that a record would show.
    m_Settings = FrameSettings(MAINBOARD_FENNORAL_X1);
    m_Settings.LinkedGpioPair = true;
    m_Settings.LinkPairOnShow = false;
    Construct();
}

TFormFennoral_X1::~TFormFennoral_X1()
{
    // Cleared only while it still points at this form, so a newer page set by its own constructor
    // is left alone.
    if (FormFennoral_X1 == this)
        FormFennoral_X1 = nullptr;
}

void TFormFennoral_X1::ConfigToForm(FENNORAL_X1_CONFIG* pConfig)
{
    TBoardPageOf::ConfigToForm(pConfig);
    // After the base has filled the controls, so the PLL combos follow the box state the record
    // just set.
    UpdatePllCombos();
}

void TFormFennoral_X1::UpdatePllCombos()
{
    // The PLL row comes from Config, not from a record passed to ConfigToForm.
    ShowExtPllRows(PllCombos(), CheckBoxExtPLL->Checked(), Config.Config.nExtPllRow);
}

// Only the "Programmable PLL" box sets the PLL combos: a click on another box
// keeps the rows the user chose.
void TFormFennoral_X1::FlagChanged(TCheckBox* Box)
{
    if (Box == CheckBoxExtPLL)
        UpdatePllCombos();
}

void TFormFennoral_X1::FieldChanged(TComboBox* Combo)
{
    if (Combo != ComboBoxBoard)
        return;
    // The round trip stores the new board type in Config, then shows the whole page, PLL combos
    // included, from that record again.
    FormToConfig(&Config.Config);
    ConfigToForm(&Config.Config);
}

std::string TFormFennoral_X1::HsmcNotice()
{
    // Slots 2 and 3 are the HSMC-A and HSMC-B connectors; slots 0 and 1 are the GPIO headers.
    const uint8_t a = SlotCard(2), b = SlotCard(3);
    const std::string lanes =
        "Both XCVR_TX4p and XCVR_RX4p pins are not connected to Fennoral FPGA through HSMC-A Connector.";
    // B counts as taken when it holds the SFP card or the SATA card, so no move to HSMC-B is
    // suggested. For example, SFP on A with nothing on B gives the lanes sentence plus the
    // suggestion; SATA on both gives the SAS sentence alone.
    const bool bTakesIt = b == DAUGHTER_SFP || IsSataCard(b);
    if (a == DAUGHTER_SFP)
        return bTakesIt ? lanes : lanes + "\r\n" + "Suggest to plug your SFP board in the HSMC-B Connector.";
    if (IsSataCard(a))
        return bTakesIt ? "4-lane SAS in SATA/SAS board are not connected to Fennoral FPGA through HSMC-A Connector."
                        : lanes + "\r\n" + "Suggest to plug your SATA/SAS board in the HSMC-B Connector.";
    return std::string();
}

bool TFormFennoral_X1::PageChecks(bool ForGenerate, std::string&)
{
    // A notice only: the check passes.
    const std::string notice = ForGenerate ? HsmcNotice() : std::string();
    // Shown only when generating; loading or saving gives an empty notice and no dialog.
    if (!notice.empty())
        MessageDlg(notice, mtWarning, mbOK);
    // Message is never written: the notice never stops the generation.
    return true;
}

std::string TFormFennoral_X1::GenerateWarnings()
{
    auto ticked = [this](const char* Key) {
        // Each key must name a check box on the page, since the cast result is used unchecked.
        return dynamic_cast<TCheckBox*>(FindComponent(std::string("CheckBox") + Key))->Checked();
    };
    std::string text;
    if (ticked("DDR2_0") || ticked("DDR2_1"))
        text += MemoryIpWarning("DDR2");
    std::vector<std::string> parts;
    if (ticked("Sata_0") || ticked("Sata_1") || ticked("Sata_2") || ticked("Sata_3"))
        parts.push_back("SATA");
    if (ticked("PCIe"))
        parts.push_back("PCIe");
    if (BoardNeedTransceiver(SlotCard(2)) || BoardNeedTransceiver(SlotCard(3)))
        parts.push_back("HSMC");
    // The parts are joined with "//": SATA and HSMC ticked give "SATA//HSMC" for one transceiver
    // warning, after the DDR2 warning when one applies.
    if (!parts.empty()) {
        std::string list;
        for (const std::string& part : parts)
            list += (list.empty() ? "" : "//") + part;
        text += TransceiverIpWarning(list);
    }
    return text;
}

// A file this page never writes (the reserved flag set, an 80-pin card on one
// GPIO header only) would stop the definition: refused on loading. A header
// whose card its list does not offer keeps the card it shows, and the page
// does not couple the headers when it shows a record: the pair shown must
// hold together too.
bool TFormFennoral_X1::PageRecordInRange(const uint8_t* Record)
{
    const auto& config = *reinterpret_cast<const FENNORAL_X1_CONFIG*>(Record);
    uint8_t shown[2];
    for (int header : {GPIO_0, GPIO_1}) {  // the headers are slots 0 and 1
        const uint8_t card = config.nGpioDaughterId[header];
        // A card its header's list offers is the one shown; otherwise the header keeps its current
        // card. This relies on GPIO_0 and GPIO_1 being 0 and 1, since they index shown.
        shown[header] = ListedRow(static_cast<std::size_t>(header), card) >= 0 ? card : SlotCard(header);
    }
    // Both the stored pair and the pair the page would show must be consistent; either one failing
    // refuses the record.
    return config.bMax2 == 0 && GpioPairConsistent(config.nGpioDaughterId) && GpioPairConsistent(shown);
}
