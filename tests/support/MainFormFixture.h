#pragma once
// The set-up of tests that start the main form: a program folder of
// its own, scripted dialogs, assertions as exceptions, and a small board page
// registered for the boards a test opens.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "generator/core/UnitMain.h"
#include "platform/base/Assert.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Paths.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"

// A board page as the main window sees one: borderless, of a fixed size,
// with a "Change Main Board" button and an Exit button; it counts how often
// it was created and how often it saved its settings on closing.
class TFormTestPage : public TForm {
public:
    static inline int created = 0;
    static inline int saved = 0;
    static inline int width = 300;
    static inline int height = 200;

    TButton* ButtonMainBoardSelect = nullptr;
    TButton* ButtonExit = nullptr;

    explicit TFormTestPage(TComponent* Owner) : TForm(Owner)
    {
        ++created;
        SetBorderStyle(bsNone);
        SetClientWidth(width);
        SetClientHeight(height);
        BuildComponents({
            TComponentDesc(ButtonMainBoardSelect, "ButtonMainBoardSelect", 10, 10, 185, 35)
                .Caption("Change Main Board").OnClick(Event(&TFormTestPage::ButtonMainBoardSelectClick)),
            TComponentDesc(ButtonExit, "ButtonExit", 10, 50, 185, 35)
                .Caption("Exit").OnClick(Event(&TFormTestPage::ButtonExitClick)),
        });
        OnClose = [](TObject*, TCloseAction&) { ++saved; };
        FormMain->SetCaption("Test Page");
    }
    void ButtonMainBoardSelectClick(TObject*) { PostMessage(FormMain->Handle(), WM_USER + 1, 0, 0); }
    void ButtonExitClick(TObject*)
    {
        Close();
        FormMain->Close();
    }
};

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureApplication();
        char tmpl[] = "/tmp/pinwright_gui_XXXXXX";
        dir = std::string(::mkdtemp(tmpl)) + "/";
        SetExeNameForTesting(dir + "Pinwright");
        SetAssertionThrows(true);
        script = std::make_unique<ScopedDialogScript>();
        TFormTestPage::created = TFormTestPage::saved = 0;
        TFormTestPage::width = 300;
        TFormTestPage::height = 200;
    }
    void TearDown() override
    {
        script.reset();
        SetAssertionThrows(false);
        SetExeNameForTesting("");
        SetBoardOffer(BoardOffer::Delivered);
        for (auto& [id, factory] : saved)
            RegisterBoardPage(id, factory);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Puts the test page (or, with page false, no page) in place of a board's
    // page for this test.
    void RegisterTestPage(uint8_t id, bool page = true)
    {
        if (!saved.count(id))
            saved[id] = BoardPageFor(id);
        RegisterBoardPage(id, page ? BoardPageFactory([](TComponent* owner) -> TForm* { return new TFormTestPage(owner); })
                                   : BoardPageFactory());
    }
    std::string IniText() const
    {
        std::ifstream in(dir + "Pinwright.INI", std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string dir;
    std::unique_ptr<ScopedDialogScript> script;
    std::map<uint8_t, BoardPageFactory> saved;
};

// Runs code on the form that runs modally next, once its loop has started.
inline void WhenModal(std::function<void(TForm*)> code, TForm* notThis = nullptr)
{
    QTimer::singleShot(0, [code, notThis] {
        TForm* modal = ActiveModalForm();
        if (modal && modal != notThis)
            code(modal);
        else
            WhenModal(code, notThis);
    });
}
