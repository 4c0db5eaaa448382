#pragma once
// What the Stratix V and Arria 10 page tests share: the page opened in the
// main window as on a first start, the user's clicks, and Generate with the
// answers to its boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "generator/core/Ui_BoardPage.h"
#include "generator/core/UnitMain.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "tests/support/GeneratedProjects.h"
#include "tests/support/MainFormFixture.h"
#include "tests/support/PageControls.h"
#include "tests/support/TestFiles.h"

class S5PageTest : public GuiTest {
protected:
    void TearDown() override
    {
        delete FormMain;
        GuiTest::TearDown();
    }

    // Opens the board's page, without default.cfg.
    template <class Page>
    Page* Open(uint8_t BoardId)
    {
        if (!FormMain)
            new TFormMain(nullptr);
        FormMain->DestroyBoardForms();
        DeleteFile(dir + "default.cfg");
        FormMain->OpenBoard(BoardId);
        auto* page = dynamic_cast<Page*>(FormMain->OpenPage());
        EXPECT_NE(page, nullptr);
        return page;
    }

    static void Tick(TForm* Page, const std::string& Box, bool Ticked = true)
    {
        ControlOf<TCheckBox>(Page, "CheckBox" + Box)->SetChecked(Ticked);
    }
    static TComboBox* Combo(TForm* Page, const std::string& Key) { return ControlOf<TComboBox>(Page,
        "ComboBox" + Key); }
    // The user picks a row.
    static void Pick(TForm* Page, const std::string& Key, int Row)
    {
        TComboBox* combo = Combo(Page, Key);
        combo->SetItemIndex(Row);
        combo->Click();
    }
    static std::vector<std::string> Items(TComboBox* Combo)
    {
        std::vector<std::string> items;
        for (int i = 0; i < Combo->Items()->Count(); ++i)
            items.push_back(Combo->Items()->Strings(i));
        return items;
    }

    // Generate; the questions are answered in turn by Answers, and the save
    // dialog (if it comes) with <dir>project/<project>.qpf. The project file.
    std::string Generate(TBoardPage* Page, std::initializer_list<int> Answers = {})
    {
        const std::string qpf = dir + "project/" + Page->EditProjectName->Text() + ".qpf";
        ForceDirectories(dir + "project");
        script->Clear();
        for (int answer : Answers)
            script->AnswerMessage(answer);
        script->AnswerFile(qpf);
        Page->ButtonGen->Click();
        return qpf;
    }
    // The boxes Generate showed: the question boxes as "?" + text.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> boxes;
        for (const auto& shown : script->Log())
            if (shown.kind == ScriptedDialogs::Shown::Message)
                boxes.push_back((shown.buttons & mbYes ? "?" : "") + shown.text);
        return boxes;
    }
    bool DialogShown() const
    {
        for (const auto& shown : script->Log())
            if (shown.kind == ScriptedDialogs::Shown::FileDialog)
                return true;
        return false;
    }

    // Writes Record as a .cfg file and loads it through Load Setting.
    template <class T>
    void Load(TBoardPage* Page, const T& Record)
    {
        WriteFile(dir + "loaded.cfg", std::string(reinterpret_cast<const char*>(&Record), sizeof Record));
        script->Clear();
        script->AnswerFile(dir + "loaded.cfg");
        Page->ButtonLoad->Click();
    }
    // The record Save Setting writes.
    template <class T>
    T Saved(TBoardPage* Page)
    {
        script->AnswerFile(dir + "saved.cfg");
        Page->ButtonSave->Click();
        T record{};
        const std::string bytes = ReadFile(dir + "saved.cfg");
        EXPECT_EQ(bytes.size(), sizeof record);
        std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
        return record;
    }

    // The project's files against the golden ones below
    // generator/boards/stratix5/golden/<Name>/.
    static std::string GoldenDifferences(const std::string& Qpf, const std::string& Name)
    {
        std::string differences;
        for (const char* ext : {".qpf", ".qsf", ".v", ".sdc", ".htm"})
            differences += CompareWithGolden(ChangeFileExt(Qpf, ext),
                                             "generator/boards/stratix5/golden/" + Name + "/" + Name + ext);
        return differences;
    }
};
