// The Yarnolt page through its controls: the PCIe transceiver warning, the
// HSMC default card named with "HSMC_" when the user gives none, the
// remembered card rows, a record's unshown field kept through load and save,
// the frames of the LED group, loads of cards not offered and the golden
// projects.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generator/boards/cyclone2_4/Ui_yarnolt.h"
#include "tests/generator/boards/cyclone2_4/PageFixture.h"

namespace {
class YarnoltPage : public FamilyPage {
protected:
    TFormYarnolt* Open() { return FamilyPage::Open<TFormYarnolt>(MAINBOARD_YARNOLT); }
};

const char* const kPcieWarning =
    "===== PCIe  Transceiver Pinwright warning =====\r\n"
    "To prevent any errors while compiling your Quartus project, either comment out the\r\n"
    "transceiver signals in the top level entity if they are not in use or add the Altera \r\n"
    "Transceiver IP to your design.\r\n";
}  // namespace

TEST_F(YarnoltPage, TheTransceiverWarningComesBeforeTheSuccessBox)
{
    TFormYarnolt* page = Open();
    EXPECT_EQ(page->ButtonDefaultSetting, nullptr);
    EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxPCIeHardIP")->Checked());
    EXPECT_FALSE(ControlOf<TCheckBox>(page, "CheckBoxPCIeSoftIP")->Checked());
    const struct {
        const char* name;
        bool hard, soft;
        bool lanes;
    } cases[] = {
        {"NO_PCIE", false, false, false},
        {"SOFT_IP", false, true, false},
        {"HARD_IP", true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControlOf<TCheckBox>(page, "CheckBoxPCIeHardIP")->SetChecked(c.hard);
        ControlOf<TCheckBox>(page, "CheckBoxPCIeSoftIP")->SetChecked(c.soft);
        std::vector<std::string> expected;
        if (c.hard || c.soft)
            expected.push_back(kPcieWarning);
        expected.push_back(kSuccess + ProjectFolder("YARNOLT", c.name));
        EXPECT_EQ(Generate(page, c.name), expected);
        const std::string qsf = Generated(page, c.name, ".qsf");
        EXPECT_EQ(qsf.find("-to PCIE_WAKE_N\r\n") != std::string::npos, c.hard || c.soft);
        EXPECT_EQ(qsf.find("-to PCIE_TX_P[0]\r\n") != std::string::npos, c.lanes);
    }
    // A failed generation shows the failure box alone.
    ControlOf<TCheckBox>(page, "CheckBoxPCIeSoftIP")->SetChecked(true);
    ForceDirectories(ProjectFolder("YARNOLT", "BLOCKED") + "BLOCKED.qsf");
    EXPECT_EQ(Generate(page, "BLOCKED").back(), "Failed to generate Quartus project: BLOCKED.qpf.");
    for (const std::string& text : script->MessageTexts())
        EXPECT_NE(text, kPcieWarning);
}

// The HSMC default card takes "HSMC_" when its prefix is empty; the page's
// record, a saved file and the board's copy for the writer keep the prefix
// as typed. Other cards keep their names.
TEST_F(YarnoltPage, TheHsmcDefaultCardTakesHsmcAsItsPrefix)
{
    TFormYarnolt* page = Open();
    Pick(page, "ComboBoxHSMC", DAUGHTER_HSMC_DEFAULT);
    Pick(page, "ComboBoxGpio", DAUGHTER_GPIO_DEFAULT);
    ASSERT_EQ(Generate(page, "EMPTY").size(), 1u);
    const std::string qsf = Generated(page, "EMPTY", ".qsf");
    EXPECT_NE(qsf.find(Assigned("HSMC_CLKIN0", "K15")), std::string::npos);
    EXPECT_NE(qsf.find(Assigned("GPIO[0]", "G16")), std::string::npos);
    EXPECT_EQ(Save(page, dir + "saved.cfg").substr(offsetof(YARNOLT_CONFIG, szHSMCPrefixName), 5),
              std::string(5, '\0'));

    ControlOf<TEdit>(page, "EditPrefixHSMC")->SetText("X_");
    ASSERT_EQ(Generate(page, "OWN").size(), 1u);
    EXPECT_NE(Generated(page, "OWN", ".qsf").find(Assigned("X_CLKIN0", "K15")), std::string::npos);

    ControlOf<TEdit>(page, "EditPrefixHSMC")->SetText("");
    Pick(page, "ComboBoxHSMC", 17);
    ASSERT_EQ(Generate(page, "OTHER").size(), 1u);
    EXPECT_EQ(Generated(page, "OTHER", ".qsf").find("-to HSMC_"), std::string::npos);
}

// The record's field that no control shows comes back from a loaded file
// unchanged when the page saves it again; the loaded cards' rows are the
// remembered ones, which a card the lists do not offer leaves.
TEST_F(YarnoltPage, LoadedRecordKeepsItsUnshownFieldAndItsCardRows)
{
    TFormYarnolt* page = Open();
    YARNOLT_CONFIG record = page->Config.Config;
    record.nHSMCReserved = 0x12345678;
    record.nHSMCDaughterId = 17;
    record.nGpioDaughterId = 13;
    std::strcpy(record.szHSMCPrefixName, "H_");
    WriteRecord(dir + "mine.cfg", record);
    Load(page, dir + "mine.cfg");
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(page->m_HSMCCardRow, 7);  // card 17 in the HSMC list
    EXPECT_EQ(page->m_GpioCardRow, 3);  // card 13 in the header list
    EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxHSMC")->ItemIndex(), 7);
    EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxGpio")->ItemIndex(), 3);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixHSMC")->Text(), "H_");

    const std::string saved = Save(page, dir + "again.cfg");
    ASSERT_EQ(saved.size(), sizeof(YARNOLT_CONFIG));
    EXPECT_EQ(saved, std::string(reinterpret_cast<const char*>(&record), sizeof record));

    // Cards the lists do not offer: the HSMC combo goes back to the row
    // remembered at the load, also after "None" was chosen there, beside the
    // prefix shown for "None"; the header keeps the row last chosen. The
    // frames and pictures follow the rows selected.
    Pick(page, "ComboBoxHSMC", 0);
    Pick(page, "ComboBoxGpio", 12);
    record.nHSMCDaughterId = 3;
    record.nGpioDaughterId = DAUGHTER_HSMC_DEFAULT;
    std::strcpy(record.szProjectName, "XCVR");
    WriteRecord(dir + "xcvr.cfg", record);
    Load(page, dir + "xcvr.cfg");
    EXPECT_TRUE(script->MessageTexts().empty());
    EXPECT_EQ(page->EditProjectName->Text(), "XCVR");
    EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxHSMC")->ItemIndex(), 7);
    EXPECT_EQ(ControlOf<TEdit>(page, "EditPrefixHSMC")->Text(), "");
    EXPECT_TRUE(ControlOf<TShape>(page, "ShapeHSMC")->Visible());
    EXPECT_EQ(ControlOf<TComboBox>(page, "ComboBoxGpio")->ItemIndex(), 2);  // card 12
    EXPECT_EQ(page->m_HSMCCardRow, 7);
    EXPECT_EQ(page->m_GpioCardRow, 2);
}

TEST_F(YarnoltPage, TheLedBoxDrivesBothLedFrames)
{
    TFormYarnolt* page = Open();
    TCheckBox* led = ControlOf<TCheckBox>(page, "CheckBoxLED");
    EXPECT_EQ(led->Caption(), "LED x 27");
    for (bool ticked : {false, true}) {
        led->SetChecked(ticked);
        EXPECT_EQ(ControlOf<TShape>(page, "ShapeLED")->Visible(), ticked);
        EXPECT_EQ(ControlOf<TShape>(page, "ShapeLEDG8")->Visible(), ticked);
    }
    EXPECT_TRUE(ControlOf<TShape>(page, "Shape1")->Visible());
}

TEST_F(YarnoltPage, GeneratedProjectsMatchTheGoldenFiles)
{
    TFormYarnolt* page = Open();
    ASSERT_EQ(Generate(page, "YARNOLT").size(), 1u);
    ExpectGolden(page, "YARNOLT");
    const std::string qsf = Generated(page, "YARNOLT", ".qsf");
    EXPECT_NE(qsf.find("set_instance_assignment -name VIRTUAL_PIN ON -to FS_ADDR[0]\r\n"), std::string::npos);
    EXPECT_NE(qsf.find("CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION"), std::string::npos);
    EXPECT_NE(Generated(page, "YARNOLT", ".v").find("assign FAN_CTRL = 1'bz; // turn on FAN"), std::string::npos);

    ControlOf<TCheckBox>(page, "CheckBoxPCIeHardIP")->SetChecked(true);
    Pick(page, "ComboBoxGpio", 44);
    Pick(page, "ComboBoxHSMC", DAUGHTER_HSMC_DEFAULT);
    ASSERT_EQ(Generate(page, "YARNOLT_CARDS").size(), 2u);
    ExpectGolden(page, "YARNOLT_CARDS");
}
