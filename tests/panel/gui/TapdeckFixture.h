#pragma once
// A Tapdeck of its own for every test: a program folder in a temporary
// folder holding (links to) the two simulated libraries and the design file,
// the simulated board of the link tests, a Quartus version in the registry,
// a fast clock, scripted dialogs and, on request, the main window.
#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panel/PageContract.h"
#include "panel/UnitMain.h"
#include "tests/panel/LinkFixture.h"

// A page that records what the main window asks of it.
class TFormRecordingPage : public TFormPage {
public:
    explicit TFormRecordingPage(TComponent* Owner);
    void Activate(TBoard* board) override;
    void Deactivate() override;
    int MemoryTypeIndex() const override { return memoryType; }
    // Reports a failed exchange as a page does.
    void LoseLink() { ReportLinkLost(); }

    std::vector<std::string> calls;
    TBoard* board = nullptr;
    int memoryType = 0;
};

class TapdeckTest : public LinkTest {
public:
    enum Folder : unsigned { JTAG = 1, DOWNLOAD = 2, DESIGN = 4, ALL = 7 };
    // Makes the program folder hold only these files (the design file may
    // name another board).
    void ProgramFiles(unsigned files, const std::string& designBoard = SIM_DEFAULT_BOARD_NAME);
    // The registry without a Quartus version.
    void NoQuartusInRegistry();

protected:
    void SetUp() override;
    void TearDown() override;
    // Creates the main window (its start-up timer stopped); recording pages
    // stand in for pages 1 to 5 unless realPages.
    TFormMain* MakeMain(bool realPages = false);
    // Connects through the Connect action; true when the link is open.
    bool Connect();

    TFormRecordingPage* Recorder(uint8_t page) const;
    std::vector<std::string> Boxes() const { return m_dialogs.MessageTexts(); }
    static std::string StatusText(TFormMain* main);
    static TColor StatusColor(TFormMain* main);
    static TColor InfoColor(TFormMain* main);
    // The colour of a pixel of what a form has drawn.
    static uint32_t PixelAt(TCanvasForm* form, int x, int y);

    std::string m_program;  // the program folder, with its trailing '/'
    std::unique_ptr<TFormMain> m_main;

private:
    std::vector<std::pair<uint8_t, PageFactory>> m_savedPages;
};
