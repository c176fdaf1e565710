// SPDX-License-Identifier: GPL-3.0-or-later
// Drags whose release never reaches the board: the window was minimised or
// hidden with the button held, or a menu took the release. The drag watch's
// first tick with the buttons up puts the peg back, and nothing of the drag
// is left: no lifted peg on the pointer, no drag in the board.

#include "CaseNames.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>

#include <functional>

namespace kobant::gui {
namespace {

constexpr const char* Hovering = "^oooo ooooo oo@oo ooooo ooooo";
constexpr const char* PutBack = ".oooo ooooo ooooo ooooo ooooo";

class LostReleaseTest;

struct LossCase {
    const char* name;
    // Takes the release away from the board; the button is up afterwards.
    std::function<void(LostReleaseTest&)> loseRelease;
    // Brings the window back where the case took it away.
    std::function<void(LostReleaseTest&)> restore;
};

class LostReleaseTest : public MainWindowTest, public ::testing::WithParamInterface<LossCase> {
public:
    WindowMouse& Mouse() { return mouse; }
    frmMain& Window() { return window; }
};

TEST_P(LostReleaseTest, FirstTickWithTheButtonsUpPutsThePegBackAndEndsTheDrag)
{
    PickUp(13);
    mouse.Move(CellPoint(1));
    ASSERT_EQ(BoardText(), Hovering);

    GetParam().loseRelease(*this);
    game().dTimer_Timer();
    EXPECT_EQ(BoardText(), PutBack);
    EXPECT_FALSE(window.dTimer().Enabled()) << "the drag watch stops";
    EXPECT_FALSE(window.board()->Dragging());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the pointer still carries the lifted peg";

    GetParam().restore(*this);
    EXPECT_EQ(BoardText(), PutBack);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Jump(3, 1);
    EXPECT_EQ(BoardText(), "o..oo ooooo ooooo ooooo ooooo") << "the next move goes as usual";
}

void NoRestore(LostReleaseTest&) {}

void BackToNormal(LostReleaseTest& test)
{
    test.Window().showNormal();
    test.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&test.Window()));
}

INSTANTIATE_TEST_SUITE_P(
    PegDrag, LostReleaseTest,
    ::testing::Values(
        // The release goes to whatever is under the pointer once the window has gone.
        LossCase{"WindowMinimised", [](LostReleaseTest& test) { test.Window().showMinimized(); }, BackToNormal},
        LossCase{"WindowHidden", [](LostReleaseTest& test) { test.Window().hide(); }, BackToNormal},
        // Alt+G opens the game menu mid-drag; the menu takes the release, Escape closes it.
        LossCase{"MenuTookTheRelease",
                 [](LostReleaseTest& test) {
                     QTest::keyClick(test.Window().windowHandle(), Qt::Key_G, Qt::AltModifier);
                     QWidget* menu = QApplication::activePopupWidget();
                     ASSERT_NE(menu, nullptr) << "Alt+G opened no menu";
                     test.Mouse().Release(test.Window().mapFromGlobal(menu->mapToGlobal(QPoint(-20, -20))));
                     QTest::keyClick(menu, Qt::Key_Escape);
                     EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
                 },
                 NoRestore}),
    ByCaseName());

// The pointer carries the lifted peg wherever it goes, so the picture is
// never cut at the board's edge; screenshots do not show it, so ask Qt.
TEST_F(MainWindowTest, PointerCarriesTheLiftedPegOverTheBoardTheStripAndOutside)
{
    const QImage lifted = QPixmap(QStringLiteral(":/pictures/pindrag.xpm")).toImage();
    PickUp(1 + 5 * 2);  // cell 11, at the left edge
    const QPoint places[] = {CellPoint(11) + QPoint(-14, 0), CellPoint(1), StripPoint(),
                             QPoint(window.width() + 40, 60), QPoint(60, -30)};
    for (const QPoint at : places) {
        mouse.Move(at);
        const QCursor* pointer = QGuiApplication::overrideCursor();
        ASSERT_NE(pointer, nullptr) << "at " << at.x() << "," << at.y();
        EXPECT_EQ(pointer->shape(), Qt::BitmapCursor) << "at " << at.x() << "," << at.y();
        EXPECT_EQ(pointer->pixmap().toImage().convertToFormat(lifted.format()), lifted)
            << "at " << at.x() << "," << at.y();
        EXPECT_EQ(pointer->hotSpot(), QPoint(16, 16));
    }
    DropOn(11);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace kobant::gui
