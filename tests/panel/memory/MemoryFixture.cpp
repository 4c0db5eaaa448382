/*
 * Sets up the memory page on the simulated board and offers helpers that drive it. SetUp opens the
 * board through LinkTest and makes failed assertions throw. It swaps the clock for one that moves
 * m_step ms at each reading, and captures the info line's text and colour into m_info and
 * m_infoColor. It then creates the page, counts its link-lost events in m_linkLost and activates
 * it on the open board. The file helpers script the file dialog's answer before they call the
 * page's operation, and DuringTransfer posts code into the message loop that a running transfer
 * turns.
 */
#include "tests/panel/memory/MemoryFixture.h"

#include <QCoreApplication>
#include <QTimer>
#include <regex>

#include "panel/Unitprogress.h"
#include "platform/base/Assert.h"
#include "platform/base/System.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Forms.h"

void MemoryPageTest::SetUp()
{
    LinkTest::SetUp();
    // The application must exist before the form is built and before DuringTransfer asks
    // QCoreApplication::instance() for a timer owner.
    EnsureApplication();
    SetAssertionThrows(true);
    // Each reading adds m_step and returns the sum, so with m_step 1 two readings in a row are
    // exactly 1 ms apart.
    SetTickSource([this] { return m_now += m_step; });
    SetInfoSink([this](const std::string& text, TColor color) {
        m_info = text;
        m_infoColor = color;
    });
    OpenBoard();
    m_page = std::make_unique<TFormMemory>(nullptr);
    m_page->OnLinkLost = [this](TObject*) { ++m_linkLost; };
    m_page->Activate(&m_board);
}

void MemoryPageTest::TearDown()
{
    // The page goes first, while the sink, the cursor and the board it was activated on still
    // exist; the hooks follow in reverse order of SetUp.
    m_page.reset();
    SetInfoSink(nullptr);
    // A transfer cut short by a failed assertion can leave another cursor set for the next test.
    SetScreenCursor(crDefault);
    SetAssertionThrows(false);
    LinkTest::TearDown();
}

void MemoryPageTest::SetWriteFields(const std::string& address, const std::string& length, bool fileLength)
{
    m_page->CheckBoxMemWriteFileLen->SetChecked(fileLength);
    m_page->EditMemWriteAddr->SetText(address);
    m_page->EditMemWriteLen->SetText(length);
}

void MemoryPageTest::SetReadFields(const std::string& address, const std::string& length, bool entireMemory)
{
    // With the whole memory selected the edits are left as they are, so a later test sees the old
    // address and length.
    m_page->CheckBoxMemReadEntireMem->SetChecked(entireMemory);
    if (!entireMemory) {
        m_page->EditMemReadAddr->SetText(address);
        m_page->EditMemReadLen->SetText(length);
    }
}

bool MemoryPageTest::WriteFile(const std::string& path)
{
    // The answer is queued before the operation, because the page's own file dialog takes it
    // during the call.
    if (path.empty())
        m_dialogs.CancelFile();
    else
        m_dialogs.AnswerFile(path);
    return m_page->WriteFileToMemory(MEM_SDRAM, m_page->EditMemWriteAddr, m_page->CheckBoxMemWriteFileLen,
                                     m_page->EditMemWriteLen);
}

bool MemoryPageTest::SaveFile(const std::string& path)
{
    if (path.empty())
        m_dialogs.CancelFile();
    else
        m_dialogs.AnswerFile(path);
    return m_page->LoadMemoryToFile(MEM_SDRAM, m_page->EditMemReadAddr, m_page->CheckBoxMemReadEntireMem,
                                    m_page->EditMemReadLen);
}

void MemoryPageTest::DuringTransfer(std::function<void()> code)
{
    // With zero delay the code waits for the next turn of the message loop, and only a transfer
    // that runs the loop gives it that turn.
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(code));
}

void MemoryPageTest::PressAbort()
{
    DuringTransfer([this] {
        // A failed ASSERT here leaves only the lambda, and the test still sees the failure; it
        // fires when no progress window is up at that moment.
        ASSERT_NE(nullptr, m_page->Progress());
        m_page->Progress()->ButtonAbort->Click();
    });
}

std::vector<std::pair<TMsgDlgType, std::string>> MemoryPageTest::Boxes() const
{
    std::vector<std::pair<TMsgDlgType, std::string>> boxes;
    // Only plain message boxes count; exception displays and file dialogs in the same log are
    // skipped.
    for (const auto& shown : m_dialogs.Log())
        if (shown.kind == ScriptedDialogs::Shown::Message)
            boxes.emplace_back(shown.type, Timeless(shown.text));
    return boxes;
}

void MemoryPageTest::FillSdram(uint32_t seed)
{
    uint8_t* sdram = m_sim->Sdram();
    for (uint32_t i = 0; i < SIM_SDRAM_SIZE; ++i)
        sdram[i] = static_cast<uint8_t>((i + seed) * 2654435761u >> 15);
}

std::string MemoryPageTest::Timeless(const std::string& text)
{
    // Only one digit after the point is matched, so "(12.3sec)" becomes "(#sec)" while "12.34sec"
    // stays as it is.
    return std::regex_replace(text, std::regex(R"(\d+\.\dsec)"), "#sec");
}

double MemoryPageTest::Seconds(const std::string& text)
{
    std::smatch match;
    // The first "N.Nsec" in the text is used, so "done (0.5sec)" gives 0.5; -1 means no such
    // figure.
    if (!std::regex_search(text, match, std::regex(R"((\d+\.\d)sec)")))
        return -1;
    return std::stod(match[1]);
}
