// SPDX-License-Identifier: GPL-3.0-or-later
// Waits until the window manager frames a new window. A manager that has
// only claimed the screen may still be starting up, and a window mapped then
// is lost to it: the test's program would never show. So a probe that is
// not framed soon is given up, and a new one mapped, until one is.
//
//   window_manager_ready SECONDS    exit 0 once a probe window is framed
//
// DISPLAY names the server.

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_manager_ready: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const auto framedBy = [&](Window probe, std::chrono::steady_clock::time_point until) {
        while (std::chrono::steady_clock::now() < until) {
            Window rootReturn = 0, parent = 0;
            Window* children = nullptr;
            unsigned count = 0;
            if (XQueryTree(display, probe, &rootReturn, &parent, &children, &count) != 0) {
                if (children)
                    XFree(children);
                if (parent != root)
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    bool framed = false;
    while (!framed && std::chrono::steady_clock::now() < deadline) {
        const Window probe = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
        XMapWindow(display, probe);
        XFlush(display);
        framed = framedBy(probe, std::min(deadline, std::chrono::steady_clock::now() + std::chrono::milliseconds(500)));
        XDestroyWindow(display, probe);
        XFlush(display);
    }
    XCloseDisplay(display);
    if (!framed)
        std::fprintf(stderr, "window_manager_ready: no window manager framed a window within %d s\n", seconds);
    return framed ? 0 : 1;
}
