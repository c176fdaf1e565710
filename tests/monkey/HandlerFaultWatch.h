// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window catches a fault thrown by a game handler and reports it on
// standard error rather than let it unwind through Qt. While an event runs,
// this watch sends standard error to a file, so that the run notices such a
// report; afterwards it passes the text on. If the process aborts meanwhile,
// the text is passed on first.

#include <string>

namespace kobant::monkey {

class HandlerFaultWatch {
public:
    HandlerFaultWatch();
    ~HandlerFaultWatch();
    HandlerFaultWatch(const HandlerFaultWatch&) = delete;
    HandlerFaultWatch& operator=(const HandlerFaultWatch&) = delete;

    void Begin();
    // Standard error back; what was written since Begin.
    std::string End();

private:
    int file_ = -1;
};

} // namespace kobant::monkey
