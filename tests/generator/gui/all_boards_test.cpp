// The all-boards build: every row of the board selector opens its page, and
// from each page that shows "Change Main Board" the next board is chosen
// through that button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/core/Ui_BoardPage.h"
#include "generator/core/Ui_selector.h"
#include "generator/core/UnitMain.h"
#include "platform/qt/StdCtrls.h"
#include "tests/support/MainFormFixture.h"

namespace {
// The page's visible button captioned "Change Main Board", if any and if it
// posts its request (on some pages the button does nothing).
TButton* ChangeBoardButton(TForm* page)
{
    auto* boardPage = dynamic_cast<TBoardPage*>(page);
    if (boardPage && !boardPage->Settings().ChangeBoardPosts)
        return nullptr;
    for (int i = 0; i < page->ComponentCount(); ++i) {
        auto* button = dynamic_cast<TButton*>(page->Components(i));
        if (button && button->Visible() && button->Caption() == "Change Main Board")
            return button;
    }
    return nullptr;
}
}  // namespace

TEST_F(GuiTest, EverySelectorRowOpensItsPageAndChangeMainBoardLeadsToTheNext)
{
    SetBoardOffer(BoardOffer::All);
    std::vector<uint8_t> rows;
    auto choose = [&](int row) {
        WhenModal([&rows, row](TForm* modal) {
            auto* selector = static_cast<TFormBoardSelector*>(modal);
            if (rows.empty())
                for (int i = 0; i < selector->ListBoxMainBoard->Items()->Count(); ++i) {
                    selector->ListBoxMainBoard->SetItemIndex(i);
                    rows.push_back(selector->GetSelectedBoardId());
                }
            selector->ListBoxMainBoard->SetItemIndex(row);
            selector->ButtonOK->Click();
        });
    };
    choose(0);
    new TFormMain(nullptr);
    ASSERT_EQ(rows.size(), 29u);
    int buttons = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(static_cast<int>(rows[row]));
        ASSERT_EQ(FormMain->CurrentBoardId(), rows[row]);
        TForm* page = FormMain->OpenPage();
        ASSERT_NE(page, nullptr);
        if (row + 1 == rows.size())
            break;
        choose(static_cast<int>(row + 1));
        if (TButton* button = ChangeBoardButton(page)) {
            ++buttons;
            button->Click();
        } else {
            PostMessage(FormMain->Handle(), WM_USER + 1, 0, 0);
        }
        Application->ProcessMessages();
    }
    EXPECT_GT(buttons, 20);
    delete FormMain;
}
