// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonkeyTest.h"

#include "EventGenerator.h"
#include "MonkeyRun.h"
#include "Shrink.h"

#include <iostream>
#include <map>
#include <memory>
#include <sstream>

namespace kobant::monkey {
namespace {

std::string Listing(const std::vector<MonkeyEvent>& events)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < events.size(); ++i)
        out << "    " << i + 1 << ". " << Describe(events[i]) << "\n";
    return out.str();
}

// One kind of fault: how often it showed, and the first run that showed it.
struct Finding {
    int seen = 0;
    long firstAt = 0;  // event number within the whole run
    std::string faults;
    std::string stray;
    std::vector<MonkeyEvent> events;  // since the window was opened
};

constexpr std::size_t MaxKinds = 6;

} // namespace

void MonkeyTest::TestBody()
{
    EventGenerator player(options_.seed);
    std::map<std::string, Finding> findings;
    std::vector<MonkeyEvent> played;
    long jumps = 0, ends = 0, newGames = 0, refused = 0, windows = 1, checks = 0;
    long keys = 0, keyLifts = 0, keyJumps = 0, keyEnds = 0;
    int largest = 0;
    auto run = std::make_unique<MonkeyRun>();
    ASSERT_TRUE(run->StartedWell()) << run->FaultText();
    const auto tally = [&] {
        jumps += run->Oracle().Jumps();
        ends += run->Oracle().GamesEnded();
        checks += run->Oracle().Checks();
        newGames += run->Counts().newGames;
        refused += run->Counts().refusedSettings;
        largest = std::max(largest, run->Counts().largestBoard);
        keys += run->Counts().keys;
        keyLifts += run->Counts().keyLifts;
        keyJumps += run->Counts().keyJumps;
        keyEnds += run->Counts().keyEnds;
    };
    for (long i = 1; i <= options_.events; ++i) {
        played.push_back(player.Next(run->View()));
        if (run->Step(played.back()))
            continue;
        Finding& finding = findings[run->Category()];
        if (finding.seen++ == 0)
            finding = {1, i, run->FaultText(), run->StrayOutput(), played};
        // A faulty window proves nothing more: go on in a fresh one.
        tally();
        run.reset();  // one window at a time: each takes the message box hook
        run = std::make_unique<MonkeyRun>();
        played.clear();
        ++windows;
        if (findings.size() >= MaxKinds)
            break;
    }
    tally();
    run.reset();
    std::cout << "seed " << options_.seed << ": " << options_.events << " events in " << windows << " windows, "
              << jumps << " jumps, " << ends << " games played to the end, " << newGames << " new games, " << refused
              << " settings refused, largest board " << largest << " cells; " << keys << " key presses, " << keyLifts
              << " pegs picked up, " << keyJumps << " jumps and " << keyEnds << " game ends by the keys; " << checks
              << " checks\n";
    if (findings.empty())
        return;

    std::ostringstream report;
    report << "seed " << options_.seed << ": " << findings.size() << " kind(s) of fault:\n";
    const auto budget = options_.shrinkBudget / static_cast<int>(findings.size());
    int number = 0;
    for (const auto& [category, finding] : findings) {
        report << "fault " << ++number << ", seen " << finding.seen << " time(s), first after event "
               << finding.firstAt << ":\n"
               << finding.faults;
        const Shrunk shrunk = Shrink(finding.events, category, budget);
        if (shrunk.last.failed)
            report << "  the shortest sequence found (" << shrunk.events.size() << " events from a new window, "
                   << shrunk.replays << " replays) that still fails:\n"
                   << Listing(shrunk.events) << "  and fails with:\n"
                   << shrunk.last.faults;
        else
            report << "  a replay did not fail again (a random starting hole?); the events from a new window:\n"
                   << Listing(finding.events);
        if (!finding.stray.empty())
            report << "  other output on standard error:\n" << finding.stray;
    }
    ADD_FAILURE() << report.str();
}

} // namespace kobant::monkey
