// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears while the keys play: the accessible focus
// follows the cell cursor, every cell whose state or picture changes sends a
// notice, and the seconds send none as they tick.

#include "windows/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kobant {
namespace {

struct Notice {
    QAccessible::Event type;
    QObject* object;
    int child;
};

std::vector<Notice>& Heard()
{
    static std::vector<Notice> heard;
    return heard;
}

void Listen(QAccessibleEvent* event) { Heard().push_back({event->type(), event->object(), event->child()}); }

class KeyboardAccessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt's bridge comes up once it has found the accessibility bus.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            << "no accessibility bus: Qt sends no events";
        previous_ = QAccessible::installUpdateHandler(Listen);
        frm.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
        QCoreApplication::processEvents();  // the first board's own notices
        Heard().clear();
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(previous_);
    }

    void Key(Qt::Key key) { QTest::keyClick(frm.windowHandle(), key); }
    QAccessibleInterface* Board() const { return QAccessible::queryAccessibleInterface(frm.board()); }
    // The cells, counted from 1, that changes were told of.
    std::set<int> CellsTold() const
    {
        std::set<int> cells;
        for (const Notice& notice : Heard()) {
            if (notice.object == frm.board() && notice.child >= 0 && notice.type != QAccessible::Focus)
                cells.insert(notice.child + 1);
        }
        return cells;
    }

    frmMain frm;
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(KeyboardAccessibility, FocusFollowsTheCursorCellByCell)
{
    struct Step {
        Qt::Key key;
        int cell;
        const char* name;
        const char* holds;
    };
    const Step steps[] = {{Qt::Key_Right, 2, "行 1 列 2", "ピン"},
                          {Qt::Key_Down, 7, "行 2 列 2", "ピン"},
                          {Qt::Key_Left, 6, "行 2 列 1", "ピン"},
                          {Qt::Key_Up, 1, "行 1 列 1", "穴"}};
    for (const Step& step : steps) {
        Heard().clear();
        Key(step.key);
        ASSERT_FALSE(Heard().empty());
        const Notice& last = Heard().back();
        EXPECT_EQ(last.type, QAccessible::Focus);
        EXPECT_EQ(last.object, frm.board());
        EXPECT_EQ(last.child + 1, step.cell);
        QAccessibleInterface* focused = Board()->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->text(QAccessible::Name), QString::fromUtf8(step.name));
        EXPECT_EQ(focused->text(QAccessible::Description), QString::fromUtf8(step.holds));
        EXPECT_TRUE(focused->state().focused);
        EXPECT_TRUE(focused->state().focusable);
        EXPECT_FALSE(Board()->child(step.cell == 1 ? 1 : 0)->state().focused) << "only the cursor's cell";
    }
}

TEST_F(KeyboardAccessibility, OneJumpTellsOfEveryCellItChanges)
{
    for (int i = 0; i < 2; ++i) {  // to cell 13
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
    }
    Heard().clear();
    Key(Qt::Key_Space);
    EXPECT_EQ(CellsTold(), (std::set<int>{1, 13})) << "the landing hole marked, the peg lifted";
    Heard().clear();
    for (int i = 0; i < 2; ++i) {
        Key(Qt::Key_Left);
        Key(Qt::Key_Up);
    }
    EXPECT_EQ(CellsTold(), (std::set<int>{1})) << "the raised frame over the landing hole";
    Heard().clear();
    Key(Qt::Key_Return);
    EXPECT_EQ(CellsTold(), (std::set<int>{1, 7, 13})) << "the three cells of the jump";
    Heard().clear();
    frm.menuUndo().action()->trigger();
    EXPECT_EQ(CellsTold(), (std::set<int>{1, 7, 13})) << "the three cells of the take-back";
}

// A reader may keep what it read of an object (Orca 48 keeps a description
// for 2 s): a cell that now holds something else must be a new object to it
// once the focus moves, yet tell its change on the object the reader holds.
TEST_F(KeyboardAccessibility, ACellThatChangedIsANewObjectOnceTheFocusMoves)
{
    for (int i = 0; i < 2; ++i) {  // to cell 13
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
    }
    const auto idOf = [this](int cell) { return QAccessible::uniqueId(Board()->child(cell - 1)); };
    const QAccessible::Id landing = idOf(1), lifted = idOf(13), untouched = idOf(2);
    Key(Qt::Key_Space);
    EXPECT_EQ(idOf(13), lifted) << "the focused cell tells its change on the object readers are on";
    EXPECT_EQ(idOf(1), landing) << "a change is told on the object readers hold";
    Key(Qt::Key_Left);
    EXPECT_NE(idOf(13), lifted) << "the lifted cell, once the focus has moved on";
    EXPECT_NE(idOf(1), landing) << "the hole marked for landing";
    EXPECT_EQ(QAccessible::accessibleInterface(landing), nullptr) << "the old object is gone, not left to mislead";
    EXPECT_EQ(Board()->child(0)->text(QAccessible::Description), QStringLiteral("着地できる穴"));
    EXPECT_EQ(Board()->child(12)->text(QAccessible::Description), QStringLiteral("ピンを持ち上げた穴"));
    EXPECT_EQ(idOf(2), untouched) << "a cell that did not change keeps its object";
    const QAccessible::Id left = idOf(12);
    Key(Qt::Key_Right);
    EXPECT_EQ(idOf(12), left) << "leaving an unchanged cell renews nothing";
    EXPECT_EQ(Board()->focusChild(), Board()->child(12));
    EXPECT_TRUE(Board()->child(12)->state().focused);
}

TEST_F(KeyboardAccessibility, APutBackTellsOfTheLiftedPegAndTheUnmarkedHole)
{
    for (int i = 0; i < 2; ++i) {
        Key(Qt::Key_Right);
        Key(Qt::Key_Down);
    }
    Key(Qt::Key_Space);
    Heard().clear();
    Key(Qt::Key_Escape);
    frm.game().dTimer_Timer();
    EXPECT_EQ(CellsTold(), (std::set<int>{1, 13}));
}

TEST_F(KeyboardAccessibility, TheSecondsTickWithoutANotice)
{
    const frmMain& view = frm;
    frm.CntTimer().SetEnabled(true);
    for (int i = 0; i < 3; ++i)
        frm.game().CntTimer_Timer();
    for (const Notice& notice : Heard())
        EXPECT_NE(notice.object, view.lblTime().label()) << "notice " << notice.type;
    // The count is still there to be read.
    QAccessibleInterface* seconds = QAccessible::queryAccessibleInterface(view.lblTime().label());
    EXPECT_EQ(seconds->text(QAccessible::Name), QStringLiteral("経過秒数"));
    EXPECT_EQ(seconds->text(QAccessible::Description), QStringLiteral("3"));
}

} // namespace
} // namespace kobant
