// Generation time (CPU) of every registered board page, beside plain writes of
// the same bytes, in pairs: each project's files are written plainly right
// after the page's Generate wrote them; then again as Generate writes them,
// into a new folder, each through a new file renamed over its name (what a
// new project's files cost the system at least, with no text composed). Per
// board its default project and the sweep (one project per offered card on
// every slot), then the totals and their ratios; and the time until the first
// window is shown, Pinwright's main form with its page beside a bare window
// with one label.
// Run by hand (headless): QT_QPA_PLATFORM=offscreen <build>/bin/boards_benchmark
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "generator/core/DaughterBoard.h"
#include "generator/core/Ui_BoardPage.h"
#include "generator/core/UnitMain.h"
#include "platform/base/Dialogs.h"
#include "platform/base/Format.h"
#include "platform/base/Paths.h"
#include "platform/qt/Forms.h"
#include "tests/support/RegisteredPages.h"
#include "tests/support/TestFiles.h"

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// CPU seconds of this process: other builds on the machine do not count.
double CpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Projects {
    int count = 0;
    double seconds = 0;  // CPU of the page's Generate
    double plain = 0;    // CPU of plain writes of the same bytes
    double replacing = 0;  // CPU of a new folder and the same bytes written as Generate writes them
    std::size_t bytes = 0;
};

double WriteAgain(const std::vector<std::string>& files, const std::string& folder, bool replacing);

// The page's Generate, its dialog accepting the proposed folder as a user
// usually does, then plain writes of what it wrote into a fresh folder, and
// replacing writes of it into a new folder in that one. The
// project folder is then moved beside them (not timed), so that every
// project takes the path of a new project: the proposed folder made and
// kept. Moved, not removed: freeing the files would load the next projects.
void Generate(TBoardPage* page, ConfirmingDialogs& dialogs, const std::string& plainFolder, Projects& out)
{
    const std::string project = page->EditProjectName->Text();
    const std::string folder =
        ProgramFolder() + "CodeGenerated/" + page->Settings().BoardFolder + "/" + project + "/";
    dialogs.AnswerFile(folder + project + ".qpf");
    const double start = CpuSeconds();
    page->ButtonGenClick(nullptr);
    out.seconds += CpuSeconds() - start;
    ++out.count;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path().string());
    out.plain += WriteAgain(files, plainFolder, false);
    out.replacing += WriteAgain(files, plainFolder + "replaced/", true);
    for (const std::string& file : files)
        out.bytes += std::filesystem::file_size(file);
    std::filesystem::rename(folder, plainFolder + "project");
}

// Writes the same bytes again into Folder; the CPU seconds it took. Plainly,
// into a folder made beforehand; or Replacing, as Generate writes them: the
// folder made, each file through a new file beside it renamed over its name.
double WriteAgain(const std::vector<std::string>& files, const std::string& folder, bool replacing)
{
    std::vector<std::string> bytes;
    for (const std::string& file : files)
        bytes.push_back(ReadFile(file));
    if (!replacing)
        ForceDirectories(folder);
    const double start = CpuSeconds();
    if (replacing)
        ::mkdir(folder.c_str(), 0777);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::string path = Format("%s%zu", folder.c_str(), i);
        const std::string written = replacing ? path + ".tmp" : path;
        const int fd = ::open(written.c_str(), O_WRONLY | O_CREAT | (replacing ? O_EXCL : O_TRUNC), 0644);
        if (fd < 0)
            continue;
        if (::write(fd, bytes[i].data(), bytes[i].size()) < 0)
            std::perror(written.c_str());
        ::close(fd);
        if (replacing)
            ::rename(written.c_str(), path.c_str());
    }
    return CpuSeconds() - start;
}

double FirstWindowShown(QWidget* window)
{
    const auto start = Clock::now();
    window->show();
    while (!window->windowHandle() || !window->windowHandle()->isExposed())
        QApplication::processEvents();
    QApplication::processEvents();
    return Seconds(start);
}
}  // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv, false);
    ConfirmingDialogs dialogs;
    SetDialogBackend(&dialogs);
    TempFolder tmp;
    SetExeNameForTesting(tmp.Path() + "Pinwright");

    // Start-up: a bare window, then the main form opening the delivered page.
    QWidget bare;
    bare.resize(800, 560);
    QLabel label("Pinwright", &bare);
    const double bareSeconds = FirstWindowShown(&bare);
    auto start = Clock::now();
    auto* main = new TFormMain(nullptr);
    const double constructed = Seconds(start);
    const double shown = FirstWindowShown(main->Widget());
    std::printf("first window: bare %.1f ms, Pinwright %.1f ms (constructing %.1f ms), %.2f times\n\n",
                bareSeconds * 1e3, (constructed + shown) * 1e3, constructed * 1e3,
                (constructed + shown) / bareSeconds);

    std::printf("%-6s %8s %10s %10s %10s %10s %10s %8s\n", "board", "projects", "generate", "plain", "ratio",
                "replacing", "ratio", "bytes");
    Projects all;
    for (int id : RegisteredPageIds()) {
        main->DestroyBoardForms();
        DeleteFile(ProgramFolder() + "default.cfg");
        main->OpenBoard(static_cast<uint8_t>(id));
        auto* page = dynamic_cast<TBoardPage*>(main->OpenPage());
        if (!page)
            continue;
        Projects board;
        const std::string base = Format("%sboard%d/", tmp.Path().c_str(), id);
        Generate(page, dialogs, base + "defaults/", board);
        for (std::size_t s = 0; s < page->Slots().size(); ++s) {
            for (int row = 1; row < *page->Slots()[s].List->Count; ++row) {
                page->ButtonDefaultSettingClick(nullptr);
                const TCardSlot& slot = page->Slots()[s];
                if (!CardHasPinMap(slot.List->Ids[row]) || !slot.Combo->Enabled())
                    continue;
                slot.Combo->SetItemIndex(row);
                slot.Combo->Click();
                Generate(page, dialogs, Format("%s%zu_%d/", base.c_str(), s, row), board);
            }
        }
        dialogs.Clear();
        std::printf("%-6d %8d %8.1f ms %8.1f ms %9.2fx %8.1f ms %9.2fx %8zu\n", id, board.count,
                    board.seconds * 1e3, board.plain * 1e3, board.seconds / board.plain, board.replacing * 1e3,
                    board.replacing / board.plain, board.bytes);
        all.count += board.count;
        all.seconds += board.seconds;
        all.plain += board.plain;
        all.replacing += board.replacing;
    }
    std::printf("%-6s %8d %8.1f ms %8.1f ms %9.2fx %8.1f ms %9.2fx\n", "all", all.count, all.seconds * 1e3,
                all.plain * 1e3, all.seconds / all.plain, all.replacing * 1e3, all.replacing / all.plain);
    std::printf("(CPU, pairs per project: Generate over plain writes; a new folder and replacing writes over plain "
                "writes)\n");
    delete main;
    SetDialogBackend(nullptr);
    return 0;
}
