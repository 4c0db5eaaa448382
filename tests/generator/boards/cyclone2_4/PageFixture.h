#pragma once
// The pages of this family driven through their controls, in the main
// window, with scripted dialogs: opening a board's page, picking cards,
// generating, loading, and the golden projects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/core/DaughterBoard.h"
#include "generator/core/Ui_BoardPage.h"
#include "generator/core/UnitMain.h"
#include "platform/base/Paths.h"
#include "tests/support/GeneratedProjects.h"
#include "tests/support/MainFormFixture.h"
#include "tests/support/PageControls.h"
#include "tests/support/TestFiles.h"

class FamilyPage : public GuiTest {
protected:
    void TearDown() override
    {
        delete FormMain;
        GuiTest::TearDown();
    }

    // The board's page as the main window opens it.
    template <class Page>
    Page* Open(uint8_t BoardId)
    {
        if (!FormMain)
            new TFormMain(nullptr);
        FormMain->OpenBoard(BoardId);
        auto* page = dynamic_cast<Page*>(FormMain->OpenPage());
        EXPECT_NE(page, nullptr);
        return page;
    }

    // The user picks Card in the combo box Combo.
    static void Pick(TBoardPage* Page, const std::string& Combo, uint8_t Card)
    {
        for (const TCardSlot& slot : Page->Slots()) {
            if (slot.Combo->Name() != Combo)
                continue;
            for (int row = 0; row < *slot.List->Count; ++row) {
                if (slot.List->Ids[row] == Card) {
                    slot.Combo->SetItemIndex(row);
                    slot.Combo->Click();
                    return;
                }
            }
        }
        FAIL() << "card " << int(Card) << " not offered by " << Combo;
    }

    std::string ProjectFolder(const std::string& Board, const std::string& Name) const
    {
        return dir + "CodeGenerated/" + Board + "/" + Name + "/";
    }
    // Generate under the project name Name, the proposed file confirmed; the
    // boxes it showed.
    std::vector<std::string> Generate(TBoardPage* Page, const std::string& Name)
    {
        Page->EditProjectName->SetText(Name);
        script->Clear();
        script->AnswerFile(ProjectFolder(Page->Settings().BoardFolder, Name) + Name + ".qpf");
        Page->ButtonGen->Click();
        return script->MessageTexts();
    }
    std::string Generated(TBoardPage* Page, const std::string& Name, const char* Ext) const
    {
        return ReadFile(ProjectFolder(Page->Settings().BoardFolder, Name) + Name + Ext);
    }

    template <class T>
    void WriteRecord(const std::string& Path, const T& Record)
    {
        WriteFile(Path, std::string(reinterpret_cast<const char*>(&Record), sizeof Record));
    }
    void Load(TBoardPage* Page, const std::string& Path)
    {
        script->Clear();
        script->AnswerFile(Path);
        Page->ButtonLoad->Click();
    }
    // Save Setting into Path; the file's bytes.
    std::string Save(TBoardPage* Page, const std::string& Path)
    {
        script->AnswerFile(Path);
        Page->ButtonSave->Click();
        return ReadFile(Path);
    }

    // The project Name of the page against the golden files of golden/Name/,
    // and through the outside tools.
    void ExpectGolden(TBoardPage* Page, const std::string& Name)
    {
        SCOPED_TRACE(Name);
        const std::string folder = ProjectFolder(Page->Settings().BoardFolder, Name);
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"}) {
            const std::string golden = "generator/boards/cyclone2_4/golden/" + Name + "/" + Name + ext;
            const std::string diff = CompareWithGolden(folder + Name + ext, golden);
            EXPECT_TRUE(diff.empty()) << diff;
        }
        const std::string tools = CheckWithTools(folder + Name + ".qpf");
        EXPECT_TRUE(tools.empty()) << tools;
    }
};

// The pin assignment line of a signal in a settings file.
inline std::string Assigned(const std::string& Signal, const std::string& Location)
{
    return "set_location_assignment PIN_" + Location + " -to " + Signal + "\r\n";
}
