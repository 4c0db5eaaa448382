// Board-specific Verilog of the top-level module (the text after the
// "Structural coding" banner) and the export of the board's controller
// modules from the program's resources into the project folder. The texts of
// boards 15, 16 and 18 live with their board definitions (EXTRA_S5).
#include <string>

#include "generator/core/Filegenerator.h"
#include "generator/core/MainBoard.h"
#include "generator/core/OscillatorControllers.h"
#include "generator/core/Pinwright.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "platform/base/Resources.h"

namespace {

// The block of boards 8 and 12: their pages store one row per device.
std::string ExtPllText(const int8_t (&PllRows)[3], const char* Reset, const char* Clock,
                       const char* Device2, const char* Device3, const char* Sclk, const char* Sdat)
{
    TExtPllBlock Block;
    Block.Heading = "//  External PLL Configuration ==========================\r\n";
    for (int i = 0; i < 3; i++) {
        Block.Rows[i] = ExtPllRow(PllRows[i]);
        Block.Comments[i] = Format("%s MHZ", ExtPllRowNames()[static_cast<std::size_t>(Block.Rows[i])]);
    }
    Block.Reset = Reset;
    Block.Clock = Clock;
    Block.Devices[0] = "HSMA_REFCLK";
    Block.Devices[1] = Device2;
    Block.Devices[2] = Device3;
    Block.Sclk = Sclk;
    Block.Sdat = Sdat;
    return ExtPllBlockText(Block);
}

}  // namespace

void TMainBoard::GetStructuralCode(std::string& Text)
{
    Text.clear();
    switch (m_BoardId) {
    case MAINBOARD_FENNORAL_X1:
        StructuralCodeFennoralX1(Text);
        break;
    case MAINBOARD_USKOVAL:
        StructuralCodeUskoval(Text);
        break;
    case MAINBOARD_YARNOLT:
        StructuralCodeYarnolt(Text);
        break;
    case MAINBOARD_OBRISCA:
        StructuralCodeObrisca(Text);
        break;
    case MAINBOARD_HESPERAK:
        StructuralCodeHesperak(Text);
        break;
    case MAINBOARD_HESPERAK2:
        ASSERT_ALWAYS(0);
        break;
    case MAINBOARD_ILVENOR:
        StructuralCodeIlvenor(Text);
        break;
    default:
        break;
    }
}

void TMainBoard::StructuralCodeFennoralX1(std::string& Text)
{
    ASSERT_ALWAYS(m_BoardId == MAINBOARD_FENNORAL_X1);
    Text.clear();
    if (!m_FennoralX1Config.bExtPLL)
        return;
    Text = ExtPllText(m_FennoralX1Config.nExtPllRow, "CPU_RESET_n", "OSC_50_BANK2", "HSMB_REFCLK",
                      "PLL_CLKIN/SATA_REFCLK", "MAX_I2C_SCLK", "MAX_I2C_SDAT");
}

void TMainBoard::StructuralCodeUskoval(std::string& Text)
{
    ASSERT_ALWAYS(m_BoardId == MAINBOARD_USKOVAL);
    Text.clear();
    if (!m_UskovalConfig.bExtPLL)
        return;
    Text = ExtPllText(m_UskovalConfig.nExtPllRow, "1'b1", "OSC_50_BANK1", "HSME_REFCLK", "PGM_GXB_CLK",
                      "MAX2_I2C_SCL", "MAX2_I2C_SDA");
}

void TMainBoard::StructuralCodeYarnolt(std::string& Text)
{
    ASSERT_ALWAYS(m_BoardId == MAINBOARD_YARNOLT);
    Text = Format("\r\n\t//////////// %s //////////\r\n", "FAN Control");
    Text += "assign FAN_CTRL = 1'bz; // turn on FAN";
    Text += "\r\n";
    Text += "\r\n";
}

bool TPinwright::ExportVerilogIp(TMainBoard* pBoard, const std::string& Folder)
{
    static const char* const kSi570Files[] = {"si570_controller.v",   "clock_divider.v",      "edge_detector.v",
                                              "i2c_bus_controller.v", "i2c_controller.v",     "i2c_reg_controller.v",
                                              "initial_config.v"};
    bool Success = true;
    if (UsesExtPllController(*pBoard))
        Success = ExportResource(Folder + "EXT_PLL_CTRL.v", "EXT_PLL_CTRL_VERILOG");
    if (Success && Si570Row(*pBoard) != 0) {
        for (const char* File : kSi570Files) {
            Success = ExportResource(Folder + File, ChangeFileExt(File, "_verilog"));
            if (!Success)
                break;
        }
    }
    if (Success && Cdcm61004Row(*pBoard) != 0)
        Success = ExportResource(Folder + "CDCM6100x_Config.v", "cdcm6100x_config_verilog");
    if (!Success)
        MessageDlg("Failed to export verilog IP", mtError, mbOK);
    return Success;
}

bool TPinwright::ExportResource(const std::string& FileName, const std::string& ResourceName)
{
    if (FileExists(FileName))
        DeleteFile(FileName);
    if (!HasResource(ResourceKind::RCDATA, ResourceName))
        return false;
    try {
        const ResourceData Data = FindResourceData(ResourceKind::RCDATA, ResourceName);
        WriteFileText(FileName, std::string(reinterpret_cast<const char*>(Data.data), Data.size));
        return true;
    } catch (const Exception&) {
        return false;
    }
}
