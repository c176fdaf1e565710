// SPDX-License-Identifier: GPL-3.0-or-later
// Times programs from process start to their first window being mapped on the
// X display, alternating between them, and prints the median of each.
// Usage: startup_timer RUNS PROGRAM...

#include <X11/Xlib.h>

#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds until a top-level window of a real size is mapped; -1 on timeout.
double TimeToFirstWindow(Display* display, const char* program)
{
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    double elapsed = -1;
    const int fd = ConnectionNumber(display);
    while (elapsed < 0 && Clock::now() - start < std::chrono::seconds(20)) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || elapsed >= 0)
                continue;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) && attributes.width >= 50)
                elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(fd, &ready);
        timeval wait{0, 20000};
        if (elapsed < 0)
            select(fd + 1, &ready, nullptr, nullptr, &wait);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XSync(display, True);  // drop the events of the closing window
    return elapsed;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const int runs = std::atoi(argv[1]);
    std::vector<std::vector<double>> times(static_cast<std::size_t>(argc - 2));
    for (int run = 0; run < runs; ++run)
        for (int p = 2; p < argc; ++p) {
            const double ms = TimeToFirstWindow(display, argv[p]);
            if (ms < 0) {
                std::fprintf(stderr, "%s showed no window\n", argv[p]);
                return 1;
            }
            times[static_cast<std::size_t>(p - 2)].push_back(ms);
        }
    for (int p = 2; p < argc; ++p) {
        std::vector<double>& t = times[static_cast<std::size_t>(p - 2)];
        std::sort(t.begin(), t.end());
        std::printf("%s %.1f\n", argv[p], t[t.size() / 2]);
    }
    XCloseDisplay(display);
    return 0;
}
