// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as the program reads it before Qt starts: no display.

#include "CommandLine.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace kobant::app {
namespace {

using Action = CommandLine::Action;

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    const char* refusal = "";
    bool platformChosen = false;
    bool displayChosen = false;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ReadCommandLineTest : public ::testing::TestWithParam<Case> {};

TEST_P(ReadCommandLineTest, ReadsAsThePlayerMeantIt)
{
    const Case& c = GetParam();
    const CommandLine read = ReadCommandLine(c.arguments);
    EXPECT_EQ(read.action, c.action);
    EXPECT_EQ(read.refusal, c.refusal);
    EXPECT_EQ(read.platformChosen, c.platformChosen);
    EXPECT_EQ(read.displayChosen, c.displayChosen);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ReadCommandLineTest,
    ::testing::Values(
        Case{"Nothing", {}, Action::Play},
        Case{"Help", {"--help"}, Action::Help},
        Case{"ShortHelp", {"-h"}, Action::Help},
        Case{"Version", {"--version"}, Action::Version},
        // The first word that decides wins, as with getopt.
        Case{"VersionBeforeAMistake", {"--version", "--bogus"}, Action::Version},
        Case{"MistakeBeforeHelp", {"--bogus", "--help"}, Action::Refuse, "unknown option '--bogus'"},
        Case{"UnknownLong", {"--fullscreen"}, Action::Refuse, "unknown option '--fullscreen'"},
        Case{"UnknownShort", {"-x"}, Action::Refuse, "unknown option '-x'"},
        Case{"VersionWithAValue", {"--version=2"}, Action::Refuse, "unknown option '--version=2'"},
        Case{"File", {"board.txt"}, Action::Refuse, "unexpected argument 'board.txt': the game opens no files"},
        Case{"LoneDash", {"-"}, Action::Refuse, "unexpected argument '-': the game opens no files"},
        Case{"AfterDoubleDash", {"--", "--help"}, Action::Refuse,
             "unexpected argument '--help': the game opens no files"},
        Case{"DoubleDashAlone", {"--"}, Action::Play},
        // Qt's own options and their values are Qt's to read.
        Case{"Platform", {"-platform", "offscreen"}, Action::Play, "", true},
        Case{"PlatformTwoDashes", {"--platform", "xcb"}, Action::Play, "", true},
        Case{"PlatformValueLooksLikeHelp", {"-platform", "--help"}, Action::Play, "", true},
        Case{"PlatformWithoutValue", {"-platform"}, Action::Refuse, "option '-platform' needs a value"},
        Case{"Display", {"-display", ":1"}, Action::Play, "", false, true},
        Case{"DisplayWithoutValue", {"--display"}, Action::Refuse, "option '--display' needs a value"},
        Case{"StyleSeparate", {"-style", "Fusion"}, Action::Play},
        Case{"StyleJoined", {"-style=Fusion"}, Action::Play},
        Case{"QtFlags", {"-reverse", "--nograb", "-widgetcount"}, Action::Play},
        Case{"Geometry", {"-qwindowgeometry", "300x300+0+0", "-name", "peg"}, Action::Play},
        Case{"QtThenHelp", {"-reverse", "--help"}, Action::Help},
        Case{"QtThenMistake", {"-style", "Fusion", "--bogus"}, Action::Refuse, "unknown option '--bogus'"},
        Case{"PlatformJoinedIsNotQts", {"-platform=xcb"}, Action::Refuse, "unknown option '-platform=xcb'"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(VersionText, IsTheProjectsVersion) { EXPECT_EQ(VersionText(), std::string("kobant ") + Version + "\n"); }

TEST(UsageText, NamesTheProgramsOwnOptions)
{
    const std::string usage = UsageText();
    EXPECT_EQ(usage.rfind("Usage: kobant ", 0), 0u) << usage;
    EXPECT_NE(usage.find("--help"), std::string::npos);
    EXPECT_NE(usage.find("--version"), std::string::npos);
    EXPECT_NE(usage.find("-platform"), std::string::npos);
}

struct DisplayCase {
    const char* name;
    std::map<std::string, const char*> environment;
    bool platformChosen;
    bool displayChosen;
    bool hasDisplay;
};

void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.name; }

class HasDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(HasDisplayTest, SeesADisplayOrAPlatform)
{
    const DisplayCase& c = GetParam();
    CommandLine commandLine;
    commandLine.platformChosen = c.platformChosen;
    commandLine.displayChosen = c.displayChosen;
    const auto lookUp = [&c](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second;
    };
    EXPECT_EQ(HasDisplay(commandLine, lookUp), c.hasDisplay);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, HasDisplayTest,
    ::testing::Values(DisplayCase{"Nothing", {}, false, false, false},
                      DisplayCase{"X11", {{"DISPLAY", ":0"}}, false, false, true},
                      DisplayCase{"Wayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, false, false, true},
                      DisplayCase{"EmptyIsUnset", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, false, false, false},
                      DisplayCase{"PlatformVariable", {{"QT_QPA_PLATFORM", "offscreen"}}, false, false, true},
                      DisplayCase{"EmptyPlatformVariable", {{"QT_QPA_PLATFORM", ""}}, false, false, false},
                      DisplayCase{"PlatformOption", {}, true, false, true},
                      DisplayCase{"DisplayOption", {}, false, true, true},
                      DisplayCase{"UnrelatedVariables", {{"XDG_SESSION_TYPE", "x11"}, {"TERM", "xterm"}}, false,
                                  false, false}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kobant::app
