// SPDX-License-Identifier: GPL-3.0-or-later
// A move repaints the cells whose pictures changed, not the whole board.

#include "MainWindowFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>

namespace kobant::gui {
namespace {

// Collects what the board is asked to paint.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& board) : board_(board) { board_.installEventFilter(this); }
    ~PaintRecorder() override { board_.removeEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &board_ && event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QWidget& board_;
};

class RepaintRegionTest : public MainWindowTest {
protected:
    QRegion CellsRegion(std::initializer_list<int16> cells) const
    {
        QRegion region;
        for (int16 cell : cells)
            region += window.board()->CellRect(cell);
        return region;
    }

    // Lets every pending paint happen.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(RepaintRegionTest, ATakeBackRepaintsItsThreeCellsOnly)
{
    Jump(13, 1);
    Settle();
    PaintRecorder recorder(*window.board());
    menuUndo()->trigger();
    Settle();
    EXPECT_EQ(recorder.painted, CellsRegion({1, 7, 13}));
}

TEST_F(RepaintRegionTest, ARefusedPickUpRepaintsNothing)
{
    Settle();
    PaintRecorder recorder(*window.board());
    game().pin_MouseDown(1, 1, 0, 0, 0);  // the hole: nothing is lifted
    Settle();
    EXPECT_TRUE(recorder.painted.isEmpty());
}

// On the largest board a pick-up marks a landing hole and lifts one peg:
// only the lifted peg's cell changes its look, so only it is painted.
TEST_F(RepaintRegionTest, APickUpOnTheLargestBoardRepaintsTheLiftedCellOnly)
{
    NewBoard(180, 180);
    Settle();
    PaintRecorder recorder(*window.board());
    PickUp(3);  // it may jump to the hole in cell 1
    ASSERT_EQ(pin()[1].Tag, CellTag::Ok);
    Settle();
    EXPECT_EQ(recorder.painted, CellsRegion({3}));
}

TEST_F(RepaintRegionTest, ANewGameRepaintsTheWholeBoard)
{
    Jump(13, 1);
    Settle();
    PaintRecorder recorder(*window.board());
    window.menuStart()->trigger();
    Settle();
    EXPECT_EQ(recorder.painted, QRegion(window.board()->rect()));
}

} // namespace
} // namespace kobant::gui
