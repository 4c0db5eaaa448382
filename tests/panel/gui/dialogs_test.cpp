// The About box, the progress dialog and the single-instance guard.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <memory>

#include "panel/Buttonmanager.h"
#include "panel/Tapdeck.h"
#include "panel/Unitabout.h"
#include "panel/Unitprogress.h"
#include "panel/UnitMain.h"
#include "platform/base/Dialogs.h"
#include "platform/base/InstanceLock.h"
#include "platform/qt/Forms.h"

namespace {
// Runs code once the form's modal loop has started.
void WhenModal(TForm* form, std::function<void()> code)
{
    // A zero delay runs the code on the next pass of the event loop; until ShowModal's loop has
    // made the form the active modal form, it schedules itself again.
    QTimer::singleShot(0, [form, code] {
        if (ActiveModalForm() == form)
            code();
        else
            WhenModal(form, code);
    });
}

// Move, press and release go to one client point, with its screen position, in the order of a real
// click.
void ClickAt(TCanvasForm* form, int x, int y)
{
    TPoint screen = form->ClientToScreen(TPoint{x, y});
    form->MouseMoveAt(0, x, y, screen);
    form->MouseDownAt(mbLeft, ssLeft, x, y, screen);
    form->MouseUpAt(mbLeft, 0, x, y, screen);
}
}  // namespace

TEST(AboutBox, ClosesOnlyFromItsCloseButton)
{
    EnsureApplication();
    TFormAbout about(nullptr);
    EXPECT_EQ("About Tapdeck", about.Caption());
    EXPECT_EQ(380, about.ClientWidth());
    EXPECT_EQ(380, about.ClientHeight());
    EXPECT_FALSE(about.ButtonExit->Visible());
    // The close button is id 0 in the form's own button manager.
    TCustomButton* close = about.Buttons()->Find(0);
    ASSERT_NE(nullptr, close);
    EXPECT_EQ("Close", close->Caption());
    EXPECT_EQ(306, close->Left());
    EXPECT_EQ(342, close->Top());
    EXPECT_EQ(17, close->FrameHeight());
    bool stillOpenAfterBackground = false;
    WhenModal(&about, [&] {
        // A click on the background must leave the box open with no modal result.
        ClickAt(&about, 50, 50);
        stillOpenAfterBackground = ActiveModalForm() == &about && about.ModalResult() == mrNone;
        // (336, 350) is inside the close button, which spans rows 342 to 358 since its frame is 17
        // high.
        ClickAt(&about, 306 + 30, 342 + 8);
    });
    // Blocks until the scripted click closes the box; the WhenModal code runs inside this call.
    about.ShowModal();
    EXPECT_TRUE(stillOpenAfterBackground);
    EXPECT_FALSE(about.Visible());
}

TEST(ProgressDialog, ShowingAgainClearsTheTextButKeepsAbort)
{
    EnsureApplication();
    auto progress = std::make_unique<TFormProgress>(nullptr);
    EXPECT_EQ("Progress", progress->Caption());
    EXPECT_EQ(348, progress->ClientWidth());
    EXPECT_EQ(152, progress->ClientHeight());
    EXPECT_EQ(0u, progress->BorderIcons());
    EXPECT_FALSE(progress->IsAborted());
    progress->Show();
    progress->SetStatus("Writing 5 of 20");
    progress->SetProgress(25);
    EXPECT_EQ("Writing 5 of 20", progress->LabelStatus->Caption());
    EXPECT_EQ(25, progress->ProgressBar->Position());
    progress->ButtonAbort->Click();
    EXPECT_TRUE(progress->IsAborted());
    // Hiding and showing again clears the status text and bar but keeps the abort flag.
    progress->Hide();
    progress->Show();
    EXPECT_EQ("", progress->LabelStatus->Caption());
    EXPECT_EQ(0, progress->ProgressBar->Position());
    EXPECT_TRUE(progress->IsAborted());
    // Values above 100 are clamped to 100.
    progress->SetProgress(250);
    EXPECT_EQ(100, progress->ProgressBar->Position());
    // The form shows an hourglass, the abort button a hand, and destroying the dialog restores the
    // default cursor.
    progress->FormMouseMove(progress.get(), 0, 5, 5);
    EXPECT_EQ(crHourGlass, ScreenCursor());
    progress->ButtonAbortMouseMove(progress->ButtonAbort, 0, 5, 5);
    EXPECT_EQ(crHandPoint, ScreenCursor());
    progress.reset();
    EXPECT_EQ(crDefault, ScreenCursor());
}

TEST(SingleInstance, SecondStartShowsTheMessageAndOpensNoWindow)
{
    TApplication* testApplication = EnsureApplication();
    // A lock folder of the test's own, so that a Tapdeck running on this
    // machine plays no part.
    char folder[] = "/tmp/tapdeck_lock_XXXXXX";
    // mkdtemp fills in the XXXXXX in place, which is why folder is a writable array.
    ASSERT_NE(nullptr, ::mkdtemp(folder));
    const char* oldRuntime = std::getenv("XDG_RUNTIME_DIR");
    std::string saved = oldRuntime ? oldRuntime : "";
    ::setenv("XDG_RUNTIME_DIR", folder, 1);
    // This process holds the lock, so RunTapdeck finds another instance running.
    TInstanceLock running(TAPDECK_INSTANCE_NAME);
    ASSERT_TRUE(running.Acquired());
    // Message boxes are recorded in the script's log instead of being shown.
    ScopedDialogScript dialogs;
    // Static, so the arguments outlive the call.
    static int argc = 1;
    static char name[] = "Tapdeck";
    static char* argv[] = {name, nullptr};
    EXPECT_EQ(0, RunTapdeck(argc, argv, false));
    ASSERT_EQ(1u, dialogs.Log().size());
    EXPECT_EQ("The application is running.", dialogs.Log()[0].text);
    EXPECT_EQ(mtInformation, dialogs.Log()[0].type);
    EXPECT_EQ(unsigned(mbOK), dialogs.Log()[0].buttons);
    // No main window was created.
    EXPECT_EQ(nullptr, FormMain);
    // The program's application object is gone; the test's own, which still
    // holds the Qt application, takes its place again.
    EXPECT_EQ(nullptr, Application);
    Application = testApplication;
    ::unlink(TInstanceLock::LockPath(TAPDECK_INSTANCE_NAME).c_str());
    ::rmdir(folder);
    // Puts XDG_RUNTIME_DIR back as it was, or removes it if it was unset.
    if (oldRuntime)
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleInstance, LockIsHeldUntilItsHolderReleasesIt)
{
    // The process id keeps concurrent test runs from sharing a lock.
    const std::string lockName = "TAPDECK_TEST_LOCK_" + std::to_string(::getpid());
    {
        TInstanceLock first(lockName);
        ASSERT_TRUE(first.Acquired());
        // A second holder in the same process is refused while the first lives.
        TInstanceLock second(lockName);
        EXPECT_FALSE(second.Acquired());
    }
    // Both locks were destroyed at the end of the block, so the name is free again.
    TInstanceLock again(lockName);
    EXPECT_TRUE(again.Acquired());
}

TEST(SingleInstance, CrashedHolderDoesNotBlockTheNextStart)
{
    const std::string lockName = "TAPDECK_TEST_CRASH_" + std::to_string(::getpid());
    // ready: the child holds the lock; looked: the parent has tried it (or
    // has gone), so the child can end however slow the machine is.
    int ready[2], looked[2];
    ASSERT_EQ(0, ::pipe(ready));
    ASSERT_EQ(0, ::pipe(looked));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child closes its write end of looked, so the parent closing its own end gives the child
    // an end of file.
    if (child == 0) {
        ::close(looked[1]);
        TInstanceLock held(lockName);
        // Reports through ready whether the lock was taken.
        char ok = held.Acquired() ? 1 : 0;
        (void)!::write(ready[1], &ok, 1);
        // Blocks until the parent closes looked or ends.
        char go = 0;
        (void)!::read(looked[0], &go, 1);
        ::abort();  // ends without releasing anything
    }
    ::close(looked[0]);
    ::close(ready[1]);  // a child that dies first gives an end of file, not a hang
    // ready's write end is closed in the parent, so if the child dies early this read returns 0
    // instead of hanging.
    char ok = 0;
    ASSERT_EQ(1, ::read(ready[0], &ok, 1));
    ASSERT_EQ(1, ok);
    // While the child lives, the lock is refused; closing looked next lets the child read end of
    // file and abort.
    EXPECT_FALSE(TInstanceLock(lockName).Acquired());
    ::close(looked[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child ended by a signal, from abort.
    EXPECT_TRUE(WIFSIGNALED(status));
    // The lock is free again even though its holder never released it.
    EXPECT_TRUE(TInstanceLock(lockName).Acquired());
    ::unlink(TInstanceLock::LockPath(lockName).c_str());
    ::close(ready[0]);
}
