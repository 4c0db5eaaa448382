// Every board with every card: for each registered page, its default project
// and one project per card its lists offer on each slot (prefixes empty; a
// card spanning coupled slots as the page couples them), each through the
// outside tools. A file already checked (same bytes, dates masked) is not
// checked again, so the tools run once per distinct project. The cards of a
// board are dealt round the board's cases, so that the cases of a large board
// run side by side; each case checks its projects together at its end.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "generator/core/DaughterBoard.h"
#include "generator/core/Ui_BoardPage.h"
#include "generator/core/UnitMain.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "platform/base/System.h"
#include "tests/support/GeneratedProjects.h"
#include "tests/support/MainFormFixture.h"
#include "tests/support/RegisteredPages.h"
#include "tests/support/TestFiles.h"

namespace {
// Cases per board: the first also generates the defaults.
constexpr int kCasesPerBoard = 4;

class BoardSweep : public GuiTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SetDialogBackend(&confirming);
        SetKeyDown(VK_LCONTROL, false);
    }
    void TearDown() override
    {
        delete FormMain;
        SetDialogBackend(script.get());
        GuiTest::TearDown();
    }

    TBoardPage* Open()
    {
        if (!FormMain)
            new TFormMain(nullptr);
        FormMain->DestroyBoardForms();
        DeleteFile(dir + "default.cfg");
        FormMain->OpenBoard(static_cast<uint8_t>(std::get<0>(GetParam())));
        return dynamic_cast<TBoardPage*>(FormMain->OpenPage());
    }

    // Generates into a folder of its own and keeps what is new of it for
    // CheckGenerated; the faults found, empty when none.
    std::string Generate(TBoardPage* page, const std::string& what)
    {
        const std::string folder = Format("%ssweep/%d/", dir.c_str(), ++count);
        ForceDirectories(folder);
        const std::string qpf = folder + page->EditProjectName->Text() + ".qpf";
        confirming.Clear();
        confirming.AnswerFile(qpf);
        page->ButtonGenClick(nullptr);
        for (const auto& shown : confirming.Log())
            if (shown.kind == ScriptedDialogs::Shown::Message && shown.type == mtError)
                return what + ": " + shown.text;
        if (!FileExists(ChangeFileExt(qpf, ".v")))
            return what + ": no project written";
        bool fresh = false;
        for (const char* ext : {".v", ".qsf", ".sdc", ".htm"})
            fresh |= Checked().insert(std::hash<std::string>()(MaskDates(ReadFile(ChangeFileExt(qpf, ext))))).second;
        if (fresh)
            generated.push_back({qpf, what});
        return std::string();
    }

    // The outside tools over every project kept; their complaints, each
    // project named with what it holds.
    std::string CheckGenerated() const
    {
        std::vector<std::string> files;
        for (const auto& [qpf, what] : generated)
            files.push_back(qpf);
        std::string faults = files.empty() ? std::string() : CheckProjectsWithTools(files);
        if (faults.empty())
            return faults;
        for (const auto& [qpf, what] : generated)
            if (faults.find(ExtractFilePath(qpf)) != std::string::npos)
                faults += ExtractFilePath(qpf) + " holds " + what + "\n";
        return faults;
    }

    // The hashes of the files checked, across the boards of this process.
    static std::set<std::size_t>& Checked()
    {
        static std::set<std::size_t> checked;
        return checked;
    }

    ConfirmingDialogs confirming;
    int count = 0;
    std::vector<std::pair<std::string, std::string>> generated;  // project file, what it holds
};

TEST_P(BoardSweep, DefaultsAndEveryOfferedCardOnEverySlotPassTheTools)
{
    TBoardPage* page = Open();
    if (!page)
        GTEST_SKIP() << "not a board page";
    std::vector<std::string> faults;
    auto note = [&](const std::string& fault) {
        if (!fault.empty())
            faults.push_back(fault);
    };
    const int share = std::get<1>(GetParam());  // which of the board's cases this is
    if (share == 0)
        note(Generate(page, "defaults"));
    int dealt = 0;
    for (std::size_t s = 0; s < page->Slots().size(); ++s) {
        const int rows = *page->Slots()[s].List->Count;
        for (int row = 1; row < rows; ++row) {
            if (dealt++ % kCasesPerBoard != share)
                continue;
            page->ButtonDefaultSettingClick(nullptr);
            const TCardSlot& slot = page->Slots()[s];
            const uint8_t card = slot.List->Ids[row];
            if (!CardHasPinMap(card) || !slot.Combo->Enabled())
                continue;
            for (const TCardSlot& other : page->Slots())
                other.Prefix->SetText("");
            slot.Combo->SetItemIndex(row);
            slot.Combo->Click();
            note(Generate(page, Format("%s on %s", BoardName(card).c_str(), slot.Row.Label)));
        }
    }
    note(CheckGenerated());
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Registered, BoardSweep,
                         ::testing::Combine(::testing::ValuesIn(RegisteredPageIds()),
                                            ::testing::Range(0, kCasesPerBoard)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return Format("Board%d_Cards%d", std::get<0>(info.param), std::get<1>(info.param));
                         });
}  // namespace
