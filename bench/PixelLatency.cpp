// SPDX-License-Identifier: GPL-3.0-or-later
// Times input to pixels as a player sees it: a button press or a pointer move
// sent through XTEST, then the screen read back in a tight loop until a watched
// rectangle of a window changes. Prints each time in milliseconds, one a line,
// and a summary on standard error.
//
// Usage:
//   pixel_latency press WINDOW RUNS X Y W H
//       press and release near the middle of the rectangle X Y W H of WINDOW
//       (window coordinates); times each press.
//   pixel_latency move WINDOW RUNS X Y W H HOLD_X HOLD_Y OFF_X OFF_Y
//       press at HOLD and keep the button down; then, each run, move from OFF
//       onto the middle of the rectangle and time until it changes; back to
//       OFF until it looks as before. Releases at OFF at the end.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Longer than any frame a working program takes; past it the input missed.
constexpr auto GiveUp = 2s;
// Lets the program finish what the last event started before the next one.
constexpr auto Settle = 25ms;

struct Area {
    int x, y, width, height;  // on the root window
    int CentreX() const { return x + width / 2; }
    int CentreY() const { return y + height / 2; }
};

class RootScreen {
public:
    explicit RootScreen(Display* display) : display_(display), root_(DefaultRootWindow(display)) {}

    // The pixels of the area as bytes; empty when the area is off the screen.
    std::vector<char> Read(const Area& area) const
    {
        XImage* image = XGetImage(display_, root_, area.x, area.y, static_cast<unsigned>(area.width),
                                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
        if (!image)
            return {};
        std::vector<char> bytes(image->data, image->data + static_cast<std::size_t>(image->bytes_per_line) * area.height);
        XDestroyImage(image);
        return bytes;
    }

    // Reads until the area differs from (or, with same, equals) the given
    // pixels; the time of the read that showed it, or nothing on giving up.
    std::optional<Clock::time_point> WaitFor(const Area& area, const std::vector<char>& pixels, bool same) const
    {
        const Clock::time_point start = Clock::now();
        while (Clock::now() - start < GiveUp) {
            const std::vector<char> now = Read(area);
            if (now.empty())
                return std::nullopt;
            if ((now == pixels) == same)
                return Clock::now();
        }
        return std::nullopt;
    }

    void MoveTo(int x, int y) const
    {
        XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
        XFlush(display_);
    }

    void Button(bool down) const
    {
        XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
        XFlush(display_);
    }

private:
    Display* display_;
    Window root_;
};

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

bool Fail(const char* what)
{
    std::fprintf(stderr, "pixel_latency: %s\n", what);
    return false;
}

bool TimePresses(const RootScreen& screen, const Area& cell, int runs, std::vector<double>& times)
{
    const std::vector<char> before = screen.Read(cell);
    if (before.empty())
        return Fail("the watched cell is not on the screen");
    for (int run = 0; run < runs; ++run) {
        // Presses this quick in one place would be double clicks: alternate
        // between two points of the cell farther apart than a double click's
        // reach.
        const int shift = std::max(1, cell.width / 5);
        screen.MoveTo(cell.CentreX() + (run % 2 == 0 ? -shift : shift), cell.CentreY());
        std::this_thread::sleep_for(Settle);
        const Clock::time_point sent = Clock::now();
        screen.Button(true);
        const auto shown = screen.WaitFor(cell, before, false);
        screen.Button(false);
        if (!shown)
            return Fail("the cell did not change after a press");
        times.push_back(Millis(*shown - sent));
        if (!screen.WaitFor(cell, before, true))
            return Fail("the cell did not come back after a release");
    }
    return true;
}

bool TimeMoves(const RootScreen& screen, const Area& cell, int holdX, int holdY, int offX, int offY, int runs,
               std::vector<double>& times)
{
    screen.MoveTo(holdX, holdY);
    std::this_thread::sleep_for(Settle);
    screen.Button(true);
    std::this_thread::sleep_for(Settle);
    screen.MoveTo(offX, offY);
    std::this_thread::sleep_for(Settle);
    const std::vector<char> off = screen.Read(cell);
    bool ok = !off.empty() || Fail("the watched cell is not on the screen");
    for (int run = 0; ok && run < runs; ++run) {
        const Clock::time_point sent = Clock::now();
        screen.MoveTo(cell.CentreX(), cell.CentreY());
        const auto shown = screen.WaitFor(cell, off, false);
        if (!shown) {
            ok = Fail("the cell did not change when the pointer came onto it");
            break;
        }
        times.push_back(Millis(*shown - sent));
        std::this_thread::sleep_for(Settle);
        screen.MoveTo(offX, offY);
        if (!screen.WaitFor(cell, off, true))
            ok = Fail("the cell did not come back when the pointer left it");
        std::this_thread::sleep_for(Settle);
    }
    screen.Button(false);
    std::this_thread::sleep_for(Settle);
    return ok;
}

std::optional<int> Number(const char* text)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 0);
    if (end == text || *end != '\0' || value < -100000 || value > 100000)
        return std::nullopt;
    return static_cast<int>(value);
}

int Usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s press WINDOW RUNS X Y W H\n"
                 "       %s move WINDOW RUNS X Y W H HOLD_X HOLD_Y OFF_X OFF_Y\n",
                 program, program);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const int expected = mode == "press" ? 8 : mode == "move" ? 12 : -1;
    if (argc != expected)
        return Usage(argv[0]);
    std::vector<int> numbers;
    for (int i = 3; i < argc; ++i) {
        const std::optional<int> n = Number(argv[i]);
        if (!n)
            return Usage(argv[0]);
        numbers.push_back(*n);
    }
    const int runs = numbers[0];
    if (runs < 1 || numbers[3] < 1 || numbers[4] < 1)
        return Usage(argv[0]);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "pixel_latency: no X display\n");
        return 1;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        std::fprintf(stderr, "pixel_latency: the X server has no XTEST\n");
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    // Window coordinates to the root's: a window manager may have put the
    // window anywhere.
    const auto toRoot = [&](int x, int y, int& rootX, int& rootY) {
        Window child = 0;
        return XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    };
    Area cell{0, 0, numbers[3], numbers[4]};
    if (!toRoot(numbers[1], numbers[2], cell.x, cell.y)) {
        std::fprintf(stderr, "pixel_latency: no window %s\n", argv[2]);
        return 1;
    }

    const RootScreen screen(display);
    std::vector<double> times;
    bool ok = false;
    if (mode == "press") {
        ok = TimePresses(screen, cell, runs, times);
    } else {
        int holdX = 0, holdY = 0, offX = 0, offY = 0;
        toRoot(numbers[5], numbers[6], holdX, holdY);
        toRoot(numbers[7], numbers[8], offX, offY);
        ok = TimeMoves(screen, cell, holdX, holdY, offX, offY, runs, times);
    }
    XCloseDisplay(display);
    if (!ok)
        return 1;
    for (const double ms : times)
        std::printf("%.3f\n", ms);
    std::sort(times.begin(), times.end());
    std::fprintf(stderr, "pixel_latency %s: %zu runs, min %.3f, median %.3f, max %.3f ms\n", mode.c_str(), times.size(),
                 times.front(), times[times.size() / 2], times.back());
    return 0;
}
