// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records every message box instead of showing it, so that no test waits on
// a modal box; the real box comes back when the recorder goes.

#include "toolkit/qt/controls/MessageBox.h"

#include <functional>
#include <string>
#include <vector>

namespace kobant::gui {

struct RecordedMessage {
    std::string text;
    int16 style;
};

class MessageRecorder {
public:
    MessageRecorder()
    {
        SetMessageBoxHook([this](const std::string& text, int16 style) {
            shown.push_back({text, style});
            if (whileShown)
                whileShown();
        });
    }
    ~MessageRecorder() { SetMessageBoxHook({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    std::vector<RecordedMessage> shown;
    // Runs while a box is open, to look at what the program did before it.
    std::function<void()> whileShown;
};

} // namespace kobant::gui
