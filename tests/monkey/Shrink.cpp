// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shrink.h"

#include "MonkeyRun.h"

namespace kobant::monkey {

Replayed Replay(const std::vector<MonkeyEvent>& events)
{
    MonkeyRun run;
    Replayed result;
    if (!run.StartedWell()) {
        result = {true, 0, run.FaultText(), run.Category()};
        return result;
    }
    for (std::size_t i = 0; i < events.size(); ++i)
        if (!run.Step(events[i]))
            return {true, i, run.FaultText(), run.Category()};
    return result;
}

Shrunk Shrink(std::vector<MonkeyEvent> events, const std::string& category, std::chrono::seconds budget)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + budget;
    Shrunk shrunk;
    shrunk.last = Replay(events);
    ++shrunk.replays;
    if (!shrunk.last.failed)
        return {events, shrunk.last, shrunk.replays};  // it did not fail again: nothing to shorten
    events.resize(shrunk.last.at + 1);
    // A candidate that still fails the same way, cut after its failure, takes the events' place.
    const auto kept = [&](std::vector<MonkeyEvent>& candidate) {
        const Replayed replay = Replay(candidate);
        ++shrunk.replays;
        if (!replay.failed || replay.category != category)
            return false;
        candidate.resize(replay.at + 1);
        events = std::move(candidate);
        shrunk.last = replay;
        return true;
    };
    std::size_t chunk = events.size() / 2;
    while (chunk >= 1 && Clock::now() < deadline) {
        bool shortened = false;
        for (std::size_t start = 0; start < events.size() && Clock::now() < deadline;) {
            std::vector<MonkeyEvent> candidate(events.begin(), events.begin() + static_cast<long>(start));
            const std::size_t end = std::min(events.size(), start + chunk);
            candidate.insert(candidate.end(), events.begin() + static_cast<long>(end), events.end());
            if (kept(candidate))
                shortened = true;
            else
                start += chunk;
        }
        if (!shortened)
            chunk /= 2;
        else
            chunk = std::min(chunk, std::max<std::size_t>(1, events.size() / 2));
    }
    // Then keys held down: typed once, if that still fails.
    for (std::size_t i = 0; i < events.size() && Clock::now() < deadline; ++i) {
        if (events[i].kind != Kind::Key || events[i].count == 1)
            continue;
        std::vector<MonkeyEvent> candidate = events;
        candidate[i].count = 1;
        kept(candidate);
    }
    shrunk.events = std::move(events);
    return shrunk;
}

} // namespace kobant::monkey
