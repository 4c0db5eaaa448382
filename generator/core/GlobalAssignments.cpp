// The board's lines of the settings file: each board's description holds
// them; the lines several boards share are written here.
#include <string>

#include "generator/core/BoardDescription.h"
#include "generator/core/MainBoard.h"
#include "generator/core/SettingsLines.h"
#include "platform/base/Assert.h"
#include "platform/base/Format.h"

namespace SettingsLines {
std::string Banner() { return "#" + std::string(60, '=') + "\r\n"; }

std::string Nceo() { return NceoWithoutLineEnd() + "\r\n"; }

std::string NceoWithoutLineEnd()
{
    return "set_global_assignment -name CYCLONEII_RESERVE_NCEO_AFTER_CONFIGURATION \"USE AS REGULAR IO\"";
}

std::string IoStandard(const char* Value)
{
    return Format("set_global_assignment -name STRATIX_DEVICE_IO_STANDARD \"%s\"\r\n", Value);
}

std::string Reserve(const char* Pin)
{
    return Format("set_global_assignment -name RESERVE_%s_AFTER_CONFIGURATION \"USE AS REGULAR IO\"\r\n", Pin);
}

std::string ToggleRate(const std::string& Target)
{
    return "set_instance_assignment -name IO_MAXIMUM_TOGGLE_RATE \"0 MHz\" -to " + Target + "\r\n";
}
}  // namespace SettingsLines

void TMainBoard::GetGlobalAssignments(std::string& Text)
{
    Text.clear();
    const TBoardDescription* Description = FindBoardDescription(m_BoardId);
    if (!Description || !Description->GlobalAssignments) {
        ASSERT_ALWAYS(0);  // a board without this entry (17, 101) and ids of no board
        return;
    }
    Description->GlobalAssignments(*this, Text);
}
