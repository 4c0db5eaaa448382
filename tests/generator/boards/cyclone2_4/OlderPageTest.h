#pragma once
// The pages of the older template driven through their controls in the main
// window, with scripted dialogs and a program folder of their own.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/BoardPageFixture.h"

class OlderPageTest : public BoardPageTest {
    struct RecordAccess : TBoardPage {
        using TBoardPage::SaveConfig;
    };

protected:
    // Opens the board's page in the main window, as the selector does.
    TBoardPage* Open(uint8_t BoardId) { return BoardPageTest::Open<TBoardPage>(BoardId); }

    static TComboBox* Combo(TBoardPage* page, int header) { return page->Slots().at(header).Combo; }
    static TEdit* Prefix(TBoardPage* page, int header) { return page->Slots().at(header).Prefix; }

    // The user picks the row of a card on a header.
    static void Pick(TBoardPage* page, int header, uint8_t card)
    {
        const TCardSlot& slot = page->Slots().at(header);
        for (int row = 0; row < *slot.List->Count; ++row) {
            if (slot.List->Ids[row] == card) {
                slot.Combo->SetItemIndex(row);
                slot.Combo->Click();
                return;
            }
        }
        FAIL() << "card " << int(card) << " not offered";
    }

    using BoardPageTest::ProjectFolder;
    std::string ProjectFolder(TBoardPage* page, const std::string& name) const
    {
        return ProjectFolder(page->Settings().BoardFolder, name);
    }
    // Generate, the proposed file confirmed under the project name; the boxes
    // it showed.
    std::vector<std::string> Generate(TBoardPage* page)
    {
        const std::string name = page->EditProjectName->Text();
        script->Clear();
        script->AnswerFile(ProjectFolder(page, name) + name + ".qpf");
        page->ButtonGen->Click();
        return script->MessageTexts();
    }
    std::string Generated(TBoardPage* page, const std::string& ext)
    {
        return BoardPageTest::Generated(page, page->EditProjectName->Text(), ext.c_str());
    }

    // Where a control of the page lies in its parent (width and height 0:
    // its own size, not checked).
    struct Place {
        const char* name;
        int left, top, width = 0, height = 0;
    };
    static void ExpectPlaces(TBoardPage* page, std::initializer_list<Place> places)
    {
        for (const Place& p : places) {
            auto* control = ControlOf<TControl>(page, p.name);
            if (!control)
                continue;
            EXPECT_EQ(control->Left(), p.left) << p.name;
            EXPECT_EQ(control->Top(), p.top) << p.name;
            if (p.width) {
                EXPECT_EQ(control->Width(), p.width) << p.name;
            }
            if (p.height) {
                EXPECT_EQ(control->Height(), p.height) << p.name;
            }
        }
    }

    // The page's record as it stands (the controls are not copied into it).
    std::string RecordNow(TBoardPage* page)
    {
        EXPECT_TRUE((page->*&RecordAccess::SaveConfig)(dir + "record.bin"));
        return ReadFile(dir + "record.bin");
    }
};
