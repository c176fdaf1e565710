// SPDX-License-Identifier: GPL-3.0-or-later
// The game's work per new board, per end-of-game test and per move, on the
// smallest and the largest square board.

#include "game/Game.h"
#include "tests/support/FakeMainForm.h"
#include "tests/support/SolvedGame.h"

#include <benchmark/benchmark.h>

namespace kobant::testing {
namespace {

struct Board {
    explicit Board(int side)
    {
        form.keepReports = false;
        game.settings.MaxPinWidth = static_cast<int16>(side);
        game.settings.MaxPinHeight = static_cast<int16>(side);
        if (!game.Start())
            throw std::runtime_error("board refused");
    }
    FakeMainForm form;
    Game game{form};
};

void BM_Start(benchmark::State& state)
{
    Board board(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(board.game.Start());
}
BENCHMARK(BM_Start)->Arg(5)->Arg(180)->Unit(benchmark::kMicrosecond);

// Every cell a peg: no landing cell anywhere, so every cell is examined.
void BM_CheckNoMoveWorst(benchmark::State& state)
{
    Board board(static_cast<int>(state.range(0)));
    board.form.pin().SetTag(1, CellTag::Set);
    for (auto _ : state)
        benchmark::DoNotOptimize(board.game.CheckNoMove());
}
BENCHMARK(BM_CheckNoMoveWorst)->Arg(5)->Arg(180)->Unit(benchmark::kMicrosecond);

// The new board: the third cell can jump into the hole at once.
void BM_CheckNoMoveBest(benchmark::State& state)
{
    Board board(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(board.game.CheckNoMove());
}
BENCHMARK(BM_CheckNoMoveBest)->Arg(5)->Arg(180)->Unit(benchmark::kMicrosecond);

// Pick-up with its marks, the drop, the cleared marks and the end test; the
// take-back that restores the board is not timed.
void BM_Move(benchmark::State& state)
{
    Board board(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        board.game.pin_MouseDown(3, 1, 0, 0, 0);
        board.game.pin_DragDrop(1, 0, 0);
        state.PauseTiming();
        board.game.menuUndo_Click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Move)->Arg(5)->Arg(180)->Unit(benchmark::kMicrosecond);

void BM_WholeGame5x5(benchmark::State& state)
{
    Board board(5);
    for (auto _ : state) {
        board.game.Start();
        for (const auto& [from, to] : SolvedGame5x5)
        {
            board.game.pin_MouseDown(from, 1, 0, 0, 0);
            board.game.pin_DragDrop(to, 0, 0);
        }
    }
    if (static_cast<benchmark::IterationCount>(board.form.ends) != state.iterations())
        state.SkipWithError("the game did not end with one peg");
}
BENCHMARK(BM_WholeGame5x5)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kobant::testing

BENCHMARK_MAIN();
