// Generation time (CPU) of every registered board page, beside plain writes of
// the same bytes, in pairs: each project's files are written plainly right
// after the page's Generate wrote them. Per board its default project and the
// sweep (one project per offered card on every slot), then the totals and
// their ratio; and the time until the first window is shown, Pinwright's main
// form with its page beside a bare window with one label.
// Run by hand (headless): QT_QPA_PLATFORM=offscreen <build>/bin/boards_benchmark
#include <fcntl.h>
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
    std::size_t bytes = 0;
};

double PlainWrites(const std::vector<std::string>& files, const std::string& folder);

// The page's Generate, its dialog accepting the proposed folder as a user
// usually does, then plain writes of what it wrote into a fresh folder. The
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
    ForceDirectories(plainFolder);
    out.plain += PlainWrites(files, plainFolder);
    for (const std::string& file : files)
        out.bytes += std::filesystem::file_size(file);
    std::filesystem::rename(folder, plainFolder + "project");
}

// Writes the same bytes again with plain writes; the CPU seconds it took.
double PlainWrites(const std::vector<std::string>& files, const std::string& folder)
{
    std::vector<std::string> bytes;
    for (const std::string& file : files)
        bytes.push_back(ReadFile(file));
    const double start = CpuSeconds();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::string path = Format("%s%zu", folder.c_str(), i);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            if (::write(fd, bytes[i].data(), bytes[i].size()) < 0)
                std::perror(path.c_str());
            ::close(fd);
        }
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

    std::printf("%-6s %8s %10s %10s %10s %8s\n", "board", "projects", "generate", "plain", "ratio", "bytes");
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
        std::printf("%-6d %8d %8.1f ms %8.1f ms %9.2fx %8zu\n", id, board.count, board.seconds * 1e3,
                    board.plain * 1e3, board.seconds / board.plain, board.bytes);
        all.count += board.count;
        all.seconds += board.seconds;
        all.plain += board.plain;
    }
    std::printf("%-6s %8d %8.1f ms %8.1f ms %9.2fx  (CPU, Generate over plain writes, pairs per project)\n",
                "all", all.count, all.seconds * 1e3, all.plain * 1e3, all.seconds / all.plain);
    delete main;
    SetDialogBackend(nullptr);
    return 0;
}
