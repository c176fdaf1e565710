// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds back Qt's messages while QApplication starts. If Qt cannot open the
// display (or the platform asked for), its fatal message would abort the
// program and tell the player to reinstall it: one clear line and exit
// status 1 instead. Once started, what was held is let through.

namespace kobant::app {

class StartUpMessages {
public:
    StartUpMessages();
    ~StartUpMessages();
    StartUpMessages(const StartUpMessages&) = delete;
    StartUpMessages& operator=(const StartUpMessages&) = delete;

    // Qt has started: restores the earlier handler and passes on what was held.
    void Release();

private:
    bool released_ = false;
};

} // namespace kobant::app
