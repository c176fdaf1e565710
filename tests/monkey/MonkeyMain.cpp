// SPDX-License-Identifier: GPL-3.0-or-later
// The random-event test's entry point. Without options it registers the
// seeds that ctest runs; --seed=N --events=M [--shrink-seconds=S] runs one
// longer soak instead (scripts/soak.sh).

#include "MonkeyTest.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool Option(std::string_view argument, std::string_view name, long& value)
{
    if (argument.substr(0, name.size()) != name)
        return false;
    value = std::strtol(std::string(argument.substr(name.size())).c_str(), nullptr, 10);
    return true;
}

void Register(const kobant::monkey::MonkeyOptions& options, const char* suite)
{
    const std::string name = "Seed" + std::to_string(options.seed);
    ::testing::RegisterTest(suite, name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [options]() -> ::testing::Test* { return new kobant::monkey::MonkeyTest(options); });
}

// Qt's notes that say nothing about the program: the offscreen platform
// sizes no frames, and the player's pointer goes outside the window on purpose.
QtMessageHandler standardNotes = nullptr;

void QuietNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("occurs outside target window"))
        || message.contains(QStringLiteral("does not support propagateSizeHints")))
        return;
    if (standardNotes)
        standardNotes(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardNotes = qInstallMessageHandler(QuietNotes);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KOBANT"));
    ::testing::InitGoogleTest(&argc, argv);

    long seed = 0, events = 0, shrinkSeconds = 40;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        Option(argument, "--seed=", seed) || Option(argument, "--events=", events)
            || Option(argument, "--shrink-seconds=", shrinkSeconds);
    }
    if (seed > 0) {
        kobant::monkey::MonkeyOptions soak;
        soak.seed = static_cast<std::uint64_t>(seed);
        soak.events = events > 0 ? events : 1000000;
        soak.shrinkBudget = std::chrono::seconds(shrinkSeconds);
        Register(soak, "Soak");
    } else {
        // Eight seeds of 25 000 events: 200 000 in all, one ctest entry each.
        for (std::uint64_t s = 1; s <= 8; ++s)
            Register({s, 25000, std::chrono::seconds(shrinkSeconds)}, "Monkey");
    }
    return RUN_ALL_TESTS();
}
