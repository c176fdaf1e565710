// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line asks for, read before Qt starts: Qt needs a display
// to start, and --help, --version and a mistyped option must answer without one.
// Qt's own options pass through untouched for Qt to read.

#include <functional>
#include <string>
#include <vector>

namespace kobant::app {

struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    std::string refusal;         // for Refuse: what was wrong, one line
    bool platformChosen = false; // -platform was given
    bool displayChosen = false;  // -display was given
};

// The arguments after the program's name.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();
std::string VersionText();

// Whether Qt has a display to open (from the environment or -display), or a
// platform that may need none: an empty variable counts as unset, as for Qt.
using Environment = std::function<const char*(const char* name)>;
bool HasDisplay(const CommandLine& commandLine, const Environment& environment);

inline constexpr const char* NoDisplayText = "no display: set DISPLAY or WAYLAND_DISPLAY";

} // namespace kobant::app
