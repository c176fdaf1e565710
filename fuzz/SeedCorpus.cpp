// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a few inputs that reach far into a game, for the fuzzer to start
// from: a won game, a stuck one, take-backs, odd boards, the clock's end.

#include "FuzzOps.h"
#include "tests/support/SolvedGame.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using kobant::fuzz::Code;
using kobant::fuzz::Op;

void Jump(Bytes& b, int from, int to)
{
    // cell c is written as 1 + (c - 1): places count from 1
    const auto at = [](int cell) { return static_cast<std::uint8_t>(cell); };
    b.insert(b.end(), {Code(Op::Press), 0, at(from), Code(Op::Move), at(to), Code(Op::Release), 0, at(to)});
}

void Board(Bytes& b, int width, int height, int gap, bool random, int rnd)
{
    b.insert(b.end(), {Code(Op::Settings), static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(height),
                       static_cast<std::uint8_t>(gap), 0, static_cast<std::uint8_t>(random ? 1 : 0),
                       static_cast<std::uint8_t>(rnd)});
}

bool Write(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    Bytes won;
    for (const auto& [from, to] : kobant::testing::SolvedGame5x5)
        Jump(won, from, to);

    Bytes takeBacks;
    Jump(takeBacks, 3, 1);
    takeBacks.push_back(Code(Op::TakeBack));
    Jump(takeBacks, 3, 1);
    Jump(takeBacks, 5, 3);
    takeBacks.insert(takeBacks.end(), {Code(Op::Press), 0, 12, Code(Op::TakeBack), Code(Op::Release), 0, 2});

    Bytes boards;
    Board(boards, 3, 1, 0, false, 0);
    Jump(boards, 3, 1);
    Board(boards, 1, 7, 3, false, 0);
    Jump(boards, 3, 1);
    Board(boards, 4, 4, 9, true, 255);
    boards.insert(boards.end(), {Code(Op::Press), 1, 7, Code(Op::DragTick), Code(Op::Release), 1, 0, Code(Op::DragTick)});

    Bytes clock;
    Jump(clock, 3, 1);
    clock.insert(clock.end(), {Code(Op::ClockBurst), 0x80, 0x10, Code(Op::ClockTick)});
    Jump(clock, 5, 3);

    const bool ok = Write(dir + "/won-game", won) && Write(dir + "/take-backs", takeBacks)
                    && Write(dir + "/odd-boards", boards) && Write(dir + "/clock-end", clock);
    return ok ? 0 : 1;
}
