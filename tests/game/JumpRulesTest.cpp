// SPDX-License-Identifier: GPL-3.0-or-later
// Which jumps are legal: within the board, two cells away in a straight or
// diagonal line, over a peg into an empty hole.

#include "GameFixture.h"
#include "game/JumpTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace kobant::testing {
namespace {

enum Entry { UpLeft, Up, UpRight, Left, Right, DownLeft, Down, DownRight };

class JumpRulesTest : public GameTest {
protected:
    void SetUp() override { StartBoard(5, 5); }

    int16 CanJump(int source, Entry entry)
    {
        const Jump jump = Jumps(game.settings.MaxPinWidth)[entry];
        return game.CanJump(static_cast<int16>(source), jump.offset, jump.rowStep);
    }
};

struct Example {
    int source;
    Entry entry;
    const char* board;
    int16 legal;
};

class WorkedExampleTest : public JumpRulesTest, public ::testing::WithParamInterface<Example> {};

TEST_P(WorkedExampleTest, OnTheDefaultBoard)
{
    Lay(GetParam().board);
    EXPECT_EQ(CanJump(GetParam().source, GetParam().entry), GetParam().legal);
}

std::ostream& operator<<(std::ostream& out, const Example& e)
{
    return out << "from " << e.source << " direction " << e.entry << " on " << e.board;
}

// Every landing cell below is an empty hole, so only where it lies decides.
INSTANTIATE_TEST_SUITE_P(
    Boards, WorkedExampleTest,
    ::testing::Values(Example{13, UpLeft, ".oooo ooooo ooooo ooooo ooooo", 1},
                      Example{3, Down, "ooooo ooooo oo.oo ooooo ooooo", 1},
                      Example{13, DownRight, "ooooo ooooo ooooo ooooo oooo.", 1},
                      Example{15, Left, "ooooo ooooo oo.oo ooooo ooooo", 1},
                      Example{21, UpRight, "ooooo ooooo oo.oo ooooo ooooo", 1},
                      // Wrapping from the end of one row into another.
                      Example{4, Right, "ooooo .oooo ooooo ooooo ooooo", 0},
                      Example{9, DownRight, "ooooo ooooo ooooo ooooo .oooo", 0},
                      Example{16, UpLeft, "ooo.o ooooo ooooo ooooo ooooo", 0},
                      Example{6, Left, "ooo.o ooooo ooooo ooooo ooooo", 0},
                      Example{10, UpRight, "o.ooo ooooo ooooo ooooo ooooo", 0},
                      // Off the top and the bottom edge.
                      Example{2, Left, ".oooo ooooo ooooo ooooo ooooo", 0},
                      Example{1, UpLeft, ".oooo ooooo ooooo ooooo ooooo", 0},
                      Example{22, Down, "ooooo ooooo ooooo ooooo o.ooo", 0},
                      Example{25, DownRight, "ooooo ooooo ooooo ooooo oooo.", 0}));

TEST_F(JumpRulesTest, OnlyAPegOrAMarkCanBeJumpedOver)
{
    const struct {
        CellTag over;
        int16 legal;
    } cases[] = {{CellTag::Set, 1}, {CellTag::Ok, 1}, {CellTag::Non, 0}};
    for (const auto& c : cases) {
        Lay(".oooo ooooo ooooo ooooo ooooo");
        form.pin().SetTag(7, c.over);
        EXPECT_EQ(CanJump(13, UpLeft), c.legal) << TagText(c.over);
    }
}

TEST_F(JumpRulesTest, OnlyAnEmptyUnmarkedHoleCanBeLandedOn)
{
    const struct {
        CellTag landing;
        int16 legal;
    } cases[] = {{CellTag::Non, 1}, {CellTag::Set, 0}, {CellTag::Ok, 0}};
    for (const auto& c : cases) {
        Lay("ooooo ooooo ooooo ooooo ooooo");
        form.pin().SetTag(1, c.landing);
        EXPECT_EQ(CanJump(13, UpLeft), c.legal) << TagText(c.landing);
    }
}

TEST_F(JumpRulesTest, TheSourceStateIsNotTested)
{
    Lay("..ooo ooooo ooooo ooooo ooooo");
    EXPECT_EQ(CanJump(3, Left), 0);  // jumped-over cell 2 is empty
    Lay(".oooo ooooo ooooo ooooo ooooo");
    for (CellTag source : {CellTag::Set, CellTag::Ok, CellTag::Non}) {
        form.pin().SetTag(3, source);
        EXPECT_EQ(CanJump(3, Left), 1) << TagText(source);
    }
}

TEST_F(JumpRulesTest, AHiddenSourceJumpedOverOrLandingCellMakesTheJumpIllegal)
{
    for (int hidden : {13, 7, 1}) {
        Lay(".oooo ooooo ooooo ooooo ooooo");
        for (int i = 1; i <= 25; ++i)
            form.pin().SetVisible(static_cast<int16>(i), i != hidden);
        EXPECT_EQ(CanJump(13, UpLeft), 0) << hidden;
    }
}

TEST_F(JumpRulesTest, AskingChangesNothing)
{
    Lay(".o.o. ooooo o.o.o ooooo .o.o.");
    const std::string tags = Tags(), pictures = Pictures();
    for (int source = 1; source <= 25; ++source)
        for (int entry = UpLeft; entry <= DownRight; ++entry)
            CanJump(source, static_cast<Entry>(entry));
    EXPECT_EQ(Tags(), tags);
    EXPECT_EQ(Pictures(), pictures);
}

TEST_F(JumpRulesTest, OnThreeColumnsTheEdgeColumnsJumpInwardAndTheMiddleOnlyUpAndDown)
{
    StartBoard(3, 5);
    auto legal = [this](int source) {
        std::string entries;
        for (int entry = UpLeft; entry <= DownRight; ++entry) {
            const Jump jump = Jumps(3)[entry];
            const int landing = source + jump.offset;
            if (landing < 1 || landing > 15)
                continue;
            Lay("ooo ooo ooo ooo ooo");
            form.pin().SetTag(static_cast<int16>(landing), CellTag::Non);
            if (CanJump(source, static_cast<Entry>(entry)) == 1)
                entries += static_cast<char>('1' + entry);
        }
        return entries;
    };
    EXPECT_EQ(legal(7), "23578");  // column 1
    EXPECT_EQ(legal(9), "12467");  // column 3
    EXPECT_EQ(legal(8), "27");     // column 2
}

// Each jump against plain geometry: the landing cell is two rows and/or two
// columns away in the jump's direction and on the board.
struct Shape {
    int width, height, gapPx, border;
    float twipsPerPixel;
};

std::ostream& operator<<(std::ostream& out, const Shape& s)
{
    return out << s.width << " x " << s.height << ", gap " << s.gapPx << ", border " << s.border << ", "
               << s.twipsPerPixel << " twips per pixel";
}

class JumpGeometryTest : public GameTest, public ::testing::WithParamInterface<Shape> {
protected:
    JumpGeometryTest() : GameTest(GetParam().twipsPerPixel) {}

    void ExpectEveryJumpMatchesGeometry()
    {
        const Shape& s = GetParam();
        game.settings.PinMg = static_cast<int16>(s.gapPx);
        game.settings.PinBorder = static_cast<int16>(s.border);
        StartBoard(s.width, s.height);
        const int rowSteps[8] = {-2, -2, -2, 0, 0, 2, 2, 2};
        const int columnSteps[8] = {-2, 0, 2, -2, 2, -2, 0, 2};
        const int n = s.width * s.height;
        ImageArray& pin = form.pin();
        for (int source = 1; source <= n; ++source) {
            const int row = (source - 1) / s.width, column = (source - 1) % s.width;
            for (int entry = 0; entry < 8; ++entry) {
                const int toRow = row + rowSteps[entry], toColumn = column + columnSteps[entry];
                const bool onBoard = toRow >= 0 && toRow < s.height && toColumn >= 0 && toColumn < s.width;
                const Jump jump = Jumps(static_cast<int16>(s.width))[entry];
                const int landing = source + jump.offset;
                for (int i = 1; i <= n; ++i)
                    pin.SetTag(static_cast<int16>(i), i == landing ? CellTag::Non : CellTag::Set);
                EXPECT_EQ(game.CanJump(static_cast<int16>(source), jump.offset, jump.rowStep), onBoard ? 1 : 0)
                    << "from " << source << ", direction " << entry;
            }
        }
    }
};

TEST_P(JumpGeometryTest, ALandingCellIsTwoCellsAwayInTheJumpsDirection) { ExpectEveryJumpMatchesGeometry(); }

INSTANTIATE_TEST_SUITE_P(
    Shapes, JumpGeometryTest,
    ::testing::Values(Shape{5, 5, 5, 0, 15}, Shape{1, 6, 5, 0, 15}, Shape{2, 6, 5, 0, 15}, Shape{3, 4, 5, 0, 15},
                      Shape{4, 1, 5, 0, 15}, Shape{6, 2, 5, 0, 15}, Shape{2, 2, 5, 0, 15}, Shape{7, 3, 5, 0, 15},
                      Shape{5, 5, 0, 0, 15}, Shape{5, 5, 5, 1, 15}, Shape{6, 6, 9, 1, 12}, Shape{5, 5, 3, 0, 7.5f},
                      Shape{9, 9, 5, 0, 10}));

// 100, 110 and 168 dots per inch give twips per pixel that are not whole, so
// cell sizes and positions are not whole twips either. A legal jump must
// stay legal there.
class FractionalTwipsJumpGeometryTest : public JumpGeometryTest {};

TEST_P(FractionalTwipsJumpGeometryTest, ALandingCellIsTwoCellsAwayInTheJumpsDirection)
{
    ExpectEveryJumpMatchesGeometry();
}

INSTANTIATE_TEST_SUITE_P(Screens, FractionalTwipsJumpGeometryTest,
                         ::testing::Values(Shape{5, 5, 5, 0, 14.4f}, Shape{5, 5, 5, 0, 1440.0f / 110},
                                           Shape{5, 5, 5, 1, 1440.0f / 168}));

} // namespace
} // namespace kobant::testing
