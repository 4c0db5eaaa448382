#pragma once
// A board page opened in the main window on a first start (no
// default.cfg), with scripted dialogs and the left Ctrl key up; Generate,
// Load and card choices as the user makes them, and the projects checked
// against their golden files and the outside tools.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "generator/core/Ui_BoardPage.h"
#include "generator/core/UnitMain.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "tests/support/GeneratedProjects.h"
#include "tests/support/MainFormFixture.h"
#include "tests/support/PageControls.h"
#include "tests/support/TestFiles.h"

template <class Page>
class BoardPageFixture : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SetKeyDown(VK_LCONTROL, false);
        SetKeyDown(VK_RCONTROL, false);
    }
    void TearDown() override
    {
        delete FormMain;
        SetKeyDown(VK_LCONTROL, false);
        SetKeyDown(VK_RCONTROL, false);
        GuiTest::TearDown();
    }

    Page* Open(uint8_t BoardId)
    {
        new TFormMain(nullptr);
        FormMain->DestroyBoardForms();
        FormMain->OpenBoard(BoardId);
        page = dynamic_cast<Page*>(FormMain->OpenPage());
        EXPECT_NE(page, nullptr);
        return page;
    }

    // The user picks the row of a card in a slot's combo.
    void Pick(const std::string& Combo, uint8_t Card)
    {
        TComboBox* combo = ControlOf<TComboBox>(page, Combo);
        for (const TCardSlot& slot : page->Slots()) {
            if (slot.Combo != combo)
                continue;
            const uint8_t* ids = slot.List->Ids;
            const uint8_t* row = std::find(ids, ids + *slot.List->Count, Card);
            ASSERT_NE(row, ids + *slot.List->Count) << "card " << int(Card) << " not offered";
            combo->SetItemIndex(static_cast<int>(row - ids));
            combo->Click();
            return;
        }
        FAIL() << Combo << " is no card combo";
    }
    uint8_t Card(const std::string& Combo)
    {
        for (std::size_t i = 0; i < page->Slots().size(); ++i)
            if (page->Slots()[i].Combo->Name() == Combo)
                return page->SlotCard(static_cast<int>(i));
        ADD_FAILURE() << Combo << " is no card combo";
        return 0;
    }

    std::string ProjectFolder(const std::string& Name) const
    {
        return dir + "CodeGenerated/" + page->Settings().BoardFolder + "/" + Name + "/";
    }
    // Generate with the proposed file confirmed; the texts of the boxes shown.
    std::vector<std::string> Generate(const std::string& Name)
    {
        page->EditProjectName->SetText(Name);
        script->Clear();
        script->AnswerFile(ProjectFolder(Name) + Name + ".qpf");
        page->ButtonGen->Click();
        return script->MessageTexts();
    }
    std::string Qsf(const std::string& Name) { return ReadFile(ProjectFolder(Name) + Name + ".qsf"); }

    template <class Record>
    void LoadRecord(const Record& R)
    {
        WriteFile(dir + "x.cfg", std::string(reinterpret_cast<const char*>(&R), sizeof R));
        script->Clear();
        script->AnswerFile(dir + "x.cfg");
        page->ButtonLoad->Click();
    }

    // Generates the project Name as the controls stand and compares its files
    // with golden/<Name>/ and runs the outside tools on it.
    void GenerateAndCompare(const std::string& Name)
    {
        SCOPED_TRACE(Name);
        ASSERT_FALSE(Generate(Name).empty());
        ASSERT_EQ(script->Log().back().type, mtInformation) << script->Log().back().text;
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"}) {
            const std::string golden = "generator/boards/cyclone5/golden/" + Name + "/" + Name + ext;
            const std::string diff = CompareWithGolden(ProjectFolder(Name) + Name + ext, golden);
            EXPECT_TRUE(diff.empty()) << diff;
        }
        const std::string tools = CheckWithTools(ProjectFolder(Name) + Name + ".qpf");
        EXPECT_TRUE(tools.empty()) << tools;
    }

    // The board picture draws a part under every frame over it (shown or
    // not): most of the inside of each frame is neither solder mask nor the
    // white around the board.
    void ExpectAPartUnderEveryFrame()
    {
        const QImage& picture = page->ImageBoard->Picture()->Bitmap()->Image();
        ASSERT_FALSE(picture.isNull());
        std::map<QRgb, int> counts;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ++counts[picture.pixel(x, y)];
        counts.erase(qRgb(255, 255, 255));
        const QRgb mask = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                              return a.second < b.second;
                          })->first;
        for (int i = 0; i < page->ComponentCount(); ++i) {
            const auto* frame = dynamic_cast<const TShape*>(page->Components(i));
            if (!frame || frame->Width() <= 8 || frame->Height() <= 8)
                continue;  // an outline line marks no part
            const int left = frame->Left() - page->ImageBoard->Left() + 4;
            const int top = frame->Top() - page->ImageBoard->Top() + 4;
            int part = 0, all = 0;
            for (int y = top; y < top + frame->Height() - 8; ++y)
                for (int x = left; x < left + frame->Width() - 8; ++x, ++all)
                    if (picture.valid(x, y) && picture.pixel(x, y) != mask && picture.pixel(x, y) != qRgb(255, 255, 255))
                        ++part;
            EXPECT_GE(part * 10, all * 3) << frame->Name() << ": " << part << " of " << all << " pixels";
        }
    }

    Page* page = nullptr;
};
