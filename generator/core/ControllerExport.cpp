// Board-specific Verilog of the top-level module (the text after the
// "Structural coding" banner), which each board's description writes, and the
// export of the board's controller modules from the program's resources into
// the project folder.
#include <string>

#include "generator/core/BoardDescription.h"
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

void TMainBoard::GetStructuralCode(std::string& Text)
{
    // The text is cleared first. A board with no description, or with no StructuralCode function,
    // then yields empty text rather than whatever the caller passed in.
    Text.clear();
    const TBoardDescription* Description = FindBoardDescription(m_BoardId);
    if (Description && Description->StructuralCode)
        Description->StructuralCode(*this, Text);
}

// Any call is a consistency failure; both arguments are ignored.
void UndefinedStructuralCode(TMainBoard&, std::string&)
{
    ASSERT_ALWAYS(0);
}

bool TPinwright::ExportVerilogIp(TMainBoard* pBoard, const std::string& Folder)
{
    // Each resource name is the file name with its extension replaced, so "clock_divider.v" is
    // read from "clock_divider_verilog".
    static const char* const kSi570Files[] = {"si570_controller.v",   "clock_divider.v",      "edge_detector.v",
                                              "i2c_bus_controller.v", "i2c_controller.v",     "i2c_reg_controller.v",
                                              "initial_config.v"};
    // Success chains the steps. The first failed export skips all later ones, and a single error
    // box is shown at the end. Files already written stay in Folder.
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
    // The old file is deleted before the resource is looked up. When the resource is missing, no
    // stale copy is left and the result is false.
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
