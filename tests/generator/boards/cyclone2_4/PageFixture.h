#pragma once
// The pages of this family driven through their controls in the main window
// (the shared BoardPageTest), with the family's golden projects.
#include <string>

#include "tests/support/BoardPageFixture.h"

class FamilyPage : public BoardPageTest {
protected:
    // The project Name of the page against golden/<Name>/, and through the
    // outside tools.
    void ExpectGolden(TBoardPage* Page, const std::string& Name) { BoardPageTest::ExpectGolden(Page, "cyclone2_4", Name); }
};

// The pin assignment line of a signal in a settings file.
inline std::string Assigned(const std::string& Signal, const std::string& Location)
{
    return "set_location_assignment PIN_" + Location + " -to " + Signal + "\r\n";
}
