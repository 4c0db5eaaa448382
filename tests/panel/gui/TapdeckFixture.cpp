/*
 * Gives each test its own program folder under m_dir, with links to the two libraries taken from
 * m_programDir, a design file and a registry file that an environment variable points at, plus a
 * clock that steps on each read. SetUp must set m_program before ProgramFiles runs, because
 * ProgramFiles builds every path from it. MakeMain saves each page factory it replaces in
 * m_savedPages, and TearDown registers those factories again. TearDown undoes SetUp in reverse: it
 * destroys the main window first, restores pages, cursor, capture and environment, then deletes
 * files and folder before the base tear-down.
 */
#include "tests/panel/gui/TapdeckFixture.h"

#include <stdlib.h>
#include <unistd.h>

#include "panel/Download.h"
#include "panel/Jtagport.h"
#include "panel/sim/SofFile.h"
#include "platform/base/Assert.h"
#include "platform/base/Paths.h"
#include "platform/base/Registry.h"
#include "platform/base/System.h"
#include "platform/qt/Forms.h"

TFormRecordingPage::TFormRecordingPage(TComponent* Owner) : TFormPage(Owner)
{
    SetClientWidth(387);
    SetClientHeight(276);
}

void TFormRecordingPage::Activate(TBoard* b)
{
    // Calls are appended in order, so a test can compare the exact Activate/Deactivate sequence;
    // board stays set until Deactivate clears it, which shows whether the page is active.
    calls.push_back("Activate");
    board = b;
}

void TFormRecordingPage::Deactivate()
{
    calls.push_back("Deactivate");
    board = nullptr;
}

void TapdeckTest::SetUp()
{
    // The base set-up runs first, before anything here uses m_dir.
    LinkTest::SetUp();
    EnsureApplication();
    // Failed assertions throw for the whole test; TearDown switches this back off.
    SetAssertionThrows(true);
    // The trailing '/' lets file names be appended directly, as in m_program + "Tapdeck".
    m_program = m_dir + "/program/";
    ForceDirectories(m_program);
    ProgramFiles(ALL);
    SetExeNameForTesting(m_program + "Tapdeck");
    // NoQuartusInRegistry later overwrites this same file with empty text.
    WriteFileText(m_dir + "/registry.ini",
                  "[x32\\HKEY_LOCAL_MACHINE\\SOFTWARE\\Altera Corporation\\Quartus]\nQuartus Version=15.0\n");
    ::setenv(REGISTRY_FILE_VARIABLE, (m_dir + "/registry.ini").c_str(), 1);
    // Every reading of the clock moves it on, so that time-outs pass at once.
    UseSteppingClock(20);
}

void TapdeckTest::TearDown()
{
    // The window goes first, while its page factories, files and environment still exist.
    m_main.reset();
    // Empty when MakeMain was not called or was called with realPages.
    for (auto& [page, factory] : m_savedPages)
        RegisterPage(page, factory);
    // Cursor and mouse capture are process-wide, so they are reset for the next test.
    SetScreenCursor(crDefault);
    ReleaseCapture();
    ::unsetenv(REGISTRY_FILE_VARIABLE);
    SetAssertionThrows(false);
    // Every file that may be in the folder is removed, because rmdir only succeeds on an empty
    // folder.
    for (const char* name : {JTAG_DLL_NAME, DOWNLOAD_DLL_NAME, "Tapdeck.sof", "system.log"})
        ::unlink((m_program + name).c_str());
    ::rmdir(m_program.c_str());
    ::unlink((m_dir + "/registry.ini").c_str());
    LinkTest::TearDown();
}

void TapdeckTest::ProgramFiles(unsigned files, const std::string& designBoard)
{
    // Clearing first makes each call replace the previous set; unlinking a file that is absent
    // just fails quietly.
    for (const char* name : {JTAG_DLL_NAME, DOWNLOAD_DLL_NAME, "Tapdeck.sof"})
        ::unlink((m_program + name).c_str());
    // Flags combine bitwise: files = JTAG | DESIGN = 5 links only the JTAG library and writes the
    // design file.
    for (auto [file, name] : {std::pair{JTAG, JTAG_DLL_NAME}, std::pair{DOWNLOAD, DOWNLOAD_DLL_NAME}}) {
        if (files & file) {
            // ASSERT_EQ returns from this function on failure, so the later files are not made.
            ASSERT_EQ(0, ::symlink((m_programDir + name).c_str(), (m_program + name).c_str()));
        }
    }
    if (files & DESIGN)
        WriteFileText(m_program + "Tapdeck.sof", MakeSofText(designBoard));
}

void TapdeckTest::NoQuartusInRegistry() { WriteFileText(m_dir + "/registry.ini", ""); }

TFormMain* TapdeckTest::MakeMain(bool realPages)
{
    if (!realPages) {
        // Each original factory is saved before its replacement, so TearDown can put it back.
        for (uint8_t page = PAGE_SEG7; page < PAGE_COUNT; ++page) {
            m_savedPages.emplace_back(page, PageFor(page));
            RegisterPage(page, [](TComponent* owner) -> TFormPage* { return new TFormRecordingPage(owner); });
        }
    }
    // Built after registration so it creates recording pages.
    m_main = std::make_unique<TFormMain>(nullptr);
    // Start-up work only runs when a test drives it.
    m_main->TimerRun->SetEnabled(false);
    return m_main.get();
}

bool TapdeckTest::Connect()
{
    m_main->ButtonConnectClick(m_main.get());
    return m_main->Board().IsOpen();
}

TFormRecordingPage* TapdeckTest::Recorder(uint8_t page) const
{
    // Null when the page is not a recording page, as with realPages.
    return dynamic_cast<TFormRecordingPage*>(m_main->Page(page));
}

std::string TapdeckTest::StatusText(TFormMain* main) { return main->LabelConnectStatus->Caption(); }
TColor TapdeckTest::StatusColor(TFormMain* main) { return main->LabelConnectStatus->Font().Color; }
TColor TapdeckTest::InfoColor(TFormMain* main) { return main->LabelInfo->Font().Color; }

// The mask drops the alpha byte so results compare with 0xRRGGBB constants.
uint32_t TapdeckTest::PixelAt(TCanvasForm* form, int x, int y) { return form->Surface().pixel(x, y) & 0xFFFFFF; }
