#pragma once
// A board page opened in the main window, with scripted dialogs and the
// Ctrl keys up; Generate, Load, Save and card choices as the user makes them,
// and the projects checked against their golden files and the outside tools.
// BoardPageTest takes the page in each call (tests that open several pages);
// BoardPageFixture<Page> keeps the one page a test opens, on a first start
// (no default.cfg).
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "generator/core/DaughterBoard.h"
#include "generator/core/Ui_BoardPage.h"
#include "generator/core/UnitMain.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "tests/support/GeneratedProjects.h"
#include "tests/support/MainFormFixture.h"
#include "tests/support/PageControls.h"
#include "tests/support/TestFiles.h"

// The page's answers to a good project (the folder follows) and to a refused
// project name.
inline const char* const kSuccess =
    "Generate Quartus Project successfully.\r\nThe project is located in the folder:\r\n";
inline const char* const kBadProjectName =
    "Project Name must start with a letter or underscore, contain only letters, digits and underscores (at most 127 "
    "characters) and must not be a Verilog keyword.";

// The cards of the delivered board's GPIO header, in the order of its combo.
inline const uint8_t kTressolinCardIds[] = {0, 1, 11, 12, 13, 44, 50, 51};

class BoardPageTest : public GuiTest {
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

    // The board's page as the main window opens it (the window made on the
    // first call); the page open before is closed and writes its default.cfg.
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
    // The same as on a first start: the default.cfg the page open before
    // wrote is removed before the board's page opens.
    template <class Page>
    Page* OpenAtFirstStart(uint8_t BoardId)
    {
        if (!FormMain)
            new TFormMain(nullptr);
        FormMain->DestroyBoardForms();
        DeleteFile(dir + "default.cfg");
        return Open<Page>(BoardId);
    }

    // The user picks Card in the slot combo box Combo.
    static void Pick(TBoardPage* Page, const std::string& Combo, uint8_t Card)
    {
        for (const TCardSlot& slot : Page->Slots()) {
            if (slot.Combo->Name() != Combo)
                continue;
            const uint8_t* ids = slot.List->Ids;
            const uint8_t* row = std::find(ids, ids + *slot.List->Count, Card);
            ASSERT_NE(row, ids + *slot.List->Count) << "card " << int(Card) << " not offered by " << Combo;
            slot.Combo->SetItemIndex(static_cast<int>(row - ids));
            slot.Combo->Click();
            return;
        }
        FAIL() << Combo << " is no card combo";
    }

    std::string ProjectFolder(const std::string& Board, const std::string& Name) const
    {
        return dir + "CodeGenerated/" + Board + "/" + Name + "/";
    }
    // Generate under the project name Name, the proposed file confirmed; the
    // texts of the boxes it showed.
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
    // The record Save Setting writes.
    template <class T>
    T Saved(TBoardPage* Page)
    {
        const std::string bytes = Save(Page, dir + "saved.cfg");
        T record{};
        EXPECT_EQ(bytes.size(), sizeof record);
        std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
        return record;
    }

    // The files of the project Qpf against generator/boards/<Family>/golden/<Name>/.
    static std::string GoldenDifferences(const std::string& Qpf, const std::string& Family, const std::string& Name)
    {
        std::string differences;
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
            differences += CompareWithGolden(ChangeFileExt(Qpf, ext),
                                             "generator/boards/" + Family + "/golden/" + Name + "/" + Name + ext);
        return differences;
    }
    // The project Name of the page against its golden files, and through the
    // outside tools.
    void ExpectGolden(TBoardPage* Page, const std::string& Family, const std::string& Name)
    {
        SCOPED_TRACE(Name);
        const std::string qpf = ProjectFolder(Page->Settings().BoardFolder, Name) + Name + ".qpf";
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"}) {
            const std::string diff = CompareWithGolden(ChangeFileExt(qpf, ext), "generator/boards/" + Family +
                                                                                     "/golden/" + Name + "/" + Name + ext);
            EXPECT_TRUE(diff.empty()) << diff;
        }
        const std::string tools = CheckWithTools(qpf);
        EXPECT_TRUE(tools.empty()) << tools;
    }
};

template <class Page>
class BoardPageFixture : public BoardPageTest {
protected:
    // Opens the page in a main window of its own.
    Page* Open(uint8_t BoardId)
    {
        new TFormMain(nullptr);
        FormMain->DestroyBoardForms();
        return page = BoardPageTest::Open<Page>(BoardId);
    }

    // The user picks the row of a card in a slot's combo.
    void Pick(const std::string& Combo, uint8_t Card) { BoardPageTest::Pick(page, Combo, Card); }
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
        return BoardPageTest::ProjectFolder(page->Settings().BoardFolder, Name);
    }
    // Generate with the proposed file confirmed; the texts of the boxes shown.
    std::vector<std::string> Generate(const std::string& Name) { return BoardPageTest::Generate(page, Name); }
    std::string Qsf(const std::string& Name) { return Generated(page, Name, ".qsf"); }

    template <class Record>
    void LoadRecord(const Record& R)
    {
        WriteRecord(dir + "x.cfg", R);
        Load(page, dir + "x.cfg");
    }

    // Generates the project Name as the controls stand and compares its files
    // with golden/<Name>/ and runs the outside tools on it.
    void GenerateAndCompare(const std::string& Name)
    {
        SCOPED_TRACE(Name);
        ASSERT_FALSE(Generate(Name).empty());
        ASSERT_EQ(script->Log().back().type, mtInformation) << script->Log().back().text;
        ExpectGolden(page, "cyclone5", Name);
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
