#pragma once
// What the Stratix V and Arria 10 page tests share: the page opened in the
// main window as on a first start (the shared BoardPageTest), the user's
// clicks on combos that are no card slots, and Generate with the answers to
// its boxes.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/Dialogs.h"
#include "tests/support/BoardPageFixture.h"

// The questions before a project whose transceivers or SATA ports have no
// programmable oscillator ticked (Hesperak's own names another oscillator).
inline const char* const kSfpQuestion =
    "?QSP interface is enabled, but the associated programmable oscillator SI570 or CDCM61004 is not "
    "enalbed.\r\nDo you want to continued?";
inline const char* const kSataQuestion =
    "?SATA interface is enabled, but the associated programmable oscillator CDCM61004 is not enabled.\r\nDo you "
    "want to continued?";

class S5PageTest : public BoardPageTest {
protected:
    // Opens the board's page, without default.cfg.
    template <class Page>
    Page* Open(uint8_t BoardId)
    {
        return OpenAtFirstStart<Page>(BoardId);
    }

    static void Tick(TForm* Page, const std::string& Box, bool Ticked = true)
    {
        ControlOf<TCheckBox>(Page, "CheckBox" + Box)->SetChecked(Ticked);
    }
    static TComboBox* Combo(TForm* Page, const std::string& Key) { return ControlOf<TComboBox>(Page,
        "ComboBox" + Key); }
    // The user picks a row (these combos are no card slots).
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
        WriteRecord(dir + "loaded.cfg", Record);
        BoardPageTest::Load(Page, dir + "loaded.cfg");
    }

    // The project's files against the golden ones below
    // generator/boards/stratix5/golden/<Name>/.
    static std::string GoldenDifferences(const std::string& Qpf, const std::string& Name)
    {
        return BoardPageTest::GoldenDifferences(Qpf, "stratix5", Name);
    }
};
