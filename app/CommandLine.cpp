// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "Version.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kobant::app {
namespace {

// The options QGuiApplication, QApplication and the xcb platform read
// themselves, with one dash or two, as Qt 6 does.
constexpr std::array<std::string_view, 16> QtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowicon", "icon", "qwindowtitle", "title", "session", "style", "stylesheet", "display",
    "name", "visual"};
constexpr std::array<std::string_view, 8> QtFlags{"reverse", "testability", "widgetcount", "qdevel",
                                                  "qdebug", "nograb", "dograb", "sync"};
// Qt reads these only in the form -option=value.
constexpr std::array<std::string_view, 3> QtJoinedOptions{"style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

template <std::size_t N>
bool StartsWithOneOf(std::string_view name, const std::array<std::string_view, N>& prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [name](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; });
}

CommandLine Refuse(std::string why)
{
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.refusal = std::move(why);
    return refused;
}

} // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine read;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            read.action = CommandLine::Action::Help;
            return read;
        }
        if (argument == "--version") {
            read.action = CommandLine::Action::Version;
            return read;
        }
        if (argument == "--") {
            if (i + 1 < arguments.size())
                return Refuse("unexpected argument '" + arguments[i + 1] + "': the game opens no files");
            break;
        }
        if (argument.size() < 2 || argument[0] != '-')
            return Refuse("unexpected argument '" + argument + "': the game opens no files");
        std::string_view name(argument);
        name.remove_prefix(name.substr(0, 2) == "--" ? 2 : 1);
        if (IsOneOf(name, QtOptionsWithValue)) {
            if (i + 1 == arguments.size())
                return Refuse("option '" + argument + "' needs a value");
            read.platformChosen = read.platformChosen || name == "platform";
            read.displayChosen = read.displayChosen || name == "display";
            ++i;
        } else if (!IsOneOf(name, QtFlags) && !StartsWithOneOf(name, QtJoinedOptions)) {
            return Refuse("unknown option '" + argument + "'");
        }
    }
    return read;
}

std::string UsageText()
{
    return "Usage: kobant [OPTION]...\n"
           "A peg-solitaire game: jump pegs over each other until one is left.\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n"
           "\n"
           "Qt's own options work too, among them -platform NAME, -display DISPLAY,\n"
           "-style STYLE, -qwindowgeometry GEOMETRY and -name NAME.\n"
           "See kobant(6).\n";
}

std::string VersionText() { return std::string("kobant ") + Version + "\n"; }

bool HasDisplay(const CommandLine& commandLine, const Environment& environment)
{
    const auto isSet = [&environment](const char* name) {
        const char* value = environment(name);
        return value != nullptr && *value != '\0';
    };
    return commandLine.platformChosen || commandLine.displayChosen || isSet("QT_QPA_PLATFORM") || isSet("DISPLAY")
           || isSet("WAYLAND_DISPLAY");
}

} // namespace kobant::app
