#include "generator/boards/stratix4/Ui_fennoral_x2.h"

#include <cstring>
#include <string>

#include "generator/boards/PageFrame.h"
#include "generator/core/UnitMain.h"
#include "generator/resources/pictures/BoardPictures.h"
#include "platform/base/Format.h"

TFormFennoral_X2* FormFennoral_X2 = nullptr;

namespace {
const bool fennoralX2Registered = RegisterBoardPage(MAINBOARD_FENNORAL_X2, [](TComponent* Owner) -> TForm* {
    return new TFormFennoral_X2(Owner);
});
const bool fennoralX2Pictured = RegisterBoardPicture(FennoralX2Picture(), FennoralX2Components(), FennoralX2Slots());
}  // namespace

TFormFennoral_X2::TFormFennoral_X2(TComponent* Owner)
    : TBoardPageOf(Owner, [this](TMainBoard* pBoard, const FENNORAL_X2_CONFIG& Record) {
          BuildFennoralX2Board(pBoard, &Record, m_CurrentFpga);
      })
{
    FormFennoral_X2 = this;
    BuildPage({.Caption = "FormFennoral_X2", .BoardTitle = "Fennoral FPGA Board", .Picture = &FennoralX2Picture(),
               .ClientWidth = 789, .ClientHeight = 723, .Panel = {8, 64, 417, 556}, .Group = {432, 9, 349, 705},
               .ButtonsTop = 630},
              FennoralX2Components(), FennoralX2Slots());
    // This form keeps its dialog border, and Change Main Board lies on the
    // picture's panel.
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    ButtonMainBoardSelect->SetParent(Panel1);
    ButtonMainBoardSelect->SetBounds(116, 505, 185, 35);
    BuildComponents({
        TComponentDesc(LabelBoardType, "LabelBoardType", 16, 96).Parent("GroupBox1").Caption("Board Type: "),
        TComponentDesc(ComboBoxBoard, "ComboBoxBoard", 180, 92, 150).Parent("GroupBox1").Cursor(crHandPoint),
        TComponentDesc(LabelFpga, "LabelFpga", 16, 126).Parent("GroupBox1").Caption("Current FPGA Node:"),
        TComponentDesc(ComboBoxFPGA, "ComboBoxFPGA", 180, 122, 150).Parent("GroupBox1").Cursor(crHandPoint)
            .OnClick(Event(&TFormFennoral_X2::ComboBoxFPGAChange)),
    });
    ComboBoxBoard->Items()->Add("Fennoral 230x2");
    ComboBoxBoard->SetItemIndex(0);
    ComboBoxFPGA->Items()->Add("FPAG 1");
    ComboBoxFPGA->Items()->Add("FPAG 2");
    ComboBoxFPGA->SetItemIndex(0);

    m_Settings = FrameSettings(MAINBOARD_FENNORAL_X2);
    Construct();
}

TFormFennoral_X2::~TFormFennoral_X2()
{
    // Saved here, where the shown FPGA still decides what the controls hold;
    // the page base then saves nothing more.
    if (m_Settings.Save == TSavePolicy::InDestructor) {
        SaveDefaultFile();
        m_Settings.Save = TSavePolicy::Never;
    }
    if (FormFennoral_X2 == this)
        FormFennoral_X2 = nullptr;
}

void TFormFennoral_X2::SetDefaultConfig(FENNORAL_X2_CONFIG* pConfig)
{
    TBoardPageOf::SetDefaultConfig(pConfig);  // FPGA 1's flags come from the rows
    pConfig->F[1] = pConfig->F[0];
    for (int f = 0; f < FENNORAL_X2_FPGA_NUM; ++f) {
        const std::string name = Format(m_Settings.DefaultProjectName.c_str(), f + 1);
        std::memset(pConfig->F[f].szProjectName, 0, sizeof pConfig->F[f].szProjectName);
        name.copy(pConfig->F[f].szProjectName, sizeof pConfig->F[f].szProjectName - 1);
    }
}

bool TFormFennoral_X2::FormToConfig(FENNORAL_X2_CONFIG* pConfig)
{
    pConfig->BoardId = MAINBOARD_FENNORAL_X2;
    pConfig->BoardType = static_cast<uint8_t>(ComboBoxBoard->ItemIndex());
    pConfig->Size = sizeof(FENNORAL_X2_CONFIG);
    FormToRecord(Bytes(pConfig) + FennoralX2Element(m_CurrentFpga));
    return true;
}

void TFormFennoral_X2::ConfigToForm(FENNORAL_X2_CONFIG* pConfig)
{
    RecordToForm(Bytes(pConfig) + FennoralX2Element(m_CurrentFpga));
}

void TFormFennoral_X2::ComboBoxFPGAChange(TObject*)
{
    FormToRecord(Bytes(&Config.Config) + FennoralX2Element(m_CurrentFpga));
    m_CurrentFpga = ComboBoxFPGA->ItemIndex() == 1 ? 1 : 0;
    RecordToForm(Bytes(&Config.Config) + FennoralX2Element(m_CurrentFpga));
}

void TFormFennoral_X2::AttachCards(TMainBoard* pBoard, const FENNORAL_X2_CONFIG& Record)
{
    AttachSlotCards(pBoard, Bytes(&Record) + FennoralX2Element(m_CurrentFpga));
}

// The reserved flag set in either FPGA's configuration would stop the
// definition: refused on loading. (A board type the one-row combo cannot
// show is generated as the row it shows, and cards of either FPGA that the
// lists do not offer leave the combos on their rows.)
bool TFormFennoral_X2::PageRecordInRange(const uint8_t* Record)
{
    const auto& config = *reinterpret_cast<const FENNORAL_X2_CONFIG*>(Record);
    return config.F[0].bMax2 == 0 && config.F[1].bMax2 == 0;
}
