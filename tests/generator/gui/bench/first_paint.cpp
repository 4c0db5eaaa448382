// Starts a program and prints the milliseconds from its start until its first
// top-level window is painted, that window's size and the processor time the
// program's threads had used by then ("<ms> <w>x<h> <cpu ms>"; the processor
// time is little changed by other load on the machine), and ends the program. "Painted" is the X server's damage report on the window:
// the first drawing into it after it was mapped (a Qt window has no
// background of its own, so mapping alone draws nothing). Needs an X display
// with the DAMAGE extension (Xvfb has it).
//   first_paint <program> [arguments...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// The time the process's threads have run so far, from the scheduler's
// statistics (nanoseconds, first field of each thread's schedstat).
double CpuMilliseconds(pid_t pid)
{
    double ns = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream stat(task.path() / "schedstat");
        double run = 0;
        if (stat >> run)
            ns += run;
    }
    return ns / 1e6;
}

void End(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_paint: no X display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_paint: the display has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        ::_exit(127);
    }

    // Damage is watched from the window's creation on, so no drawing can slip
    // in between the map and the watch.
    std::map<Window, Damage> watched;
    std::set<Window> mapped;
    const int fd = ConnectionNumber(display);
    while (Milliseconds(start) < 30000) {
        if (!XPending(display)) {
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
            !event.xcreatewindow.override_redirect) {
            watched[event.xcreatewindow.window] =
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
            // Whatever was drawn before the map does not count.
            const auto it = watched.find(event.xmap.window);
            if (it != watched.end()) {
                XDamageSubtract(display, it->second, None, None);
                XFlush(display);
            }
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
            if (!mapped.count(damage->drawable))
                continue;
            const double ms = Milliseconds(start);
            ::kill(pid, SIGSTOP);
            std::printf("%.2f %dx%d %.2f\n", ms, damage->geometry.width, damage->geometry.height,
                        CpuMilliseconds(pid));
            std::fflush(stdout);
            End(pid);
            return 0;
        }
    }
    std::fprintf(stderr, "first_paint: no window painted within 30 s\n");
    End(pid);
    return 1;
}
