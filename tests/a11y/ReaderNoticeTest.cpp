// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of each step beyond the cells themselves:
// the notices, in the order readers get them, with the main window played by
// the keys as a blind player plays it.

#include "toolkit/qt/controls/MessageBox.h"
#include "windows/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kobant {
namespace {

// Notices told and message boxes shown, in order: "box: TEXT" for a box.
std::vector<std::string>& Told()
{
    static std::vector<std::string> told;
    return told;
}

// Whether the board's cells taking the focus are heard too, as "focus: NAME".
bool& HearCellFocus()
{
    static bool hear = false;
    return hear;
}

void Listen(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
        Told().push_back(iface->text(QAccessible::Name).toStdString());
    if (HearCellFocus() && event->type() == QAccessible::Focus && iface && iface->role() == QAccessible::Cell)
        Told().push_back("focus: " + iface->text(QAccessible::Name).toStdString());
}

// A reader busy elsewhere: it asks for the first notice's words `firstMs`
// after it is shown, and for every later one's `laterMs` after.
void ReadNoticesLate(int firstMs, int laterMs)
{
    static int first = 0, later = 0, shown = 0;
    first = firstMs, later = laterMs, shown = 0;
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (event->type() != QAccessible::ObjectShow || !iface || iface->role() != QAccessible::Notification)
            return;
        const QAccessible::Id id = QAccessible::uniqueId(iface);
        QTimer::singleShot(shown++ == 0 ? first : later, [id] {
            if (QAccessibleInterface* notice = QAccessible::accessibleInterface(id))
                Told().push_back("read: " + notice->text(QAccessible::Name).toStdString());
        });
    });
}

class ReaderNotices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
            << "no accessibility bus: Qt sends no events";
        previous_ = QAccessible::installUpdateHandler(Listen);
        SetMessageBoxHook([](const std::string& text, int16) { Told().push_back("box: " + text); });
        frm.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
        QCoreApplication::processEvents();
        Told().clear();
    }
    void TearDown() override
    {
        HearCellFocus() = false;
        SetMessageBoxHook({});
        QAccessible::installUpdateHandler(previous_);
    }

    void Keys(std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys)
            QTest::keyClick(frm.windowHandle(), key);
    }
    // Every notice a step brings: some wait a turn of the event loop for the
    // focus notices, themselves sent a turn after the focus moves.
    static void Settle()
    {
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    }
    // To cell 13 from cell 1.
    void ToTheMiddle() { Keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}); }
    // A 3 × 1 board's one jump, 3 over 2 into 1, which ends the game, heard
    // by a reader that reads each notice late (ReadNoticesLate).
    void PlayTheOneJumpOfThreeByOne(int firstMs, int laterMs)
    {
        frm.game().settings.MaxPinWidth = 3;
        frm.game().settings.MaxPinHeight = 1;
        ASSERT_TRUE(frm.StartGame());
        QCoreApplication::processEvents();
        ReadNoticesLate(firstMs, laterMs);
        Told().clear();
        Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Left, Qt::Key_Return});
    }
    std::string TheBoardSays() const
    {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(frm.board())->focusChild();
        return cell ? (cell->text(QAccessible::Name) + QStringLiteral(": ") + cell->text(QAccessible::Description))
                          .toStdString()
                    : std::string();
    }

    frmMain frm;
    QAccessible::UpdateHandler previous_ = nullptr;
};

using Told_ = std::vector<std::string>;

TEST_F(ReaderNotices, APickUpAJumpAndItsTakeBack)
{
    ToTheMiddle();
    Keys({Qt::Key_Space});
    EXPECT_EQ(Told(), Told_{"行 3 列 3 のピンを持ち上げました"});
    EXPECT_EQ(TheBoardSays(), "行 3 列 3: ピンを持ち上げた穴") << "the lifted cell shows a hole";
    Keys({Qt::Key_Left, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up});
    EXPECT_EQ(TheBoardSays(), "行 1 列 1: 着地できる穴");
    Keys({Qt::Key_Return});
    frm.menuUndo().action()->trigger();
    EXPECT_EQ(Told(), (Told_{"行 3 列 3 のピンを持ち上げました", "行 1 列 1 に着地しました。行 2 列 2 のピンを取りました",
                             "一手もどしました。行 1 列 1 のピンを 行 3 列 3 に戻し、行 2 列 2 にピンを戻しました"}));
    Told().clear();
    frm.menuUndo().action()->trigger();
    EXPECT_EQ(Told(), Told_{}) << "nothing to take back, nothing told";
}

TEST_F(ReaderNotices, APegPutBack)
{
    struct Case {
        const char* name;
        std::initializer_list<Qt::Key> keys;
        const char* told;
    };
    const Case cases[] = {
        {"Escape", {Qt::Key_Escape}, "ピンを 行 3 列 3 に戻しました"},
        {"dropped on a peg", {Qt::Key_Right, Qt::Key_Return}, "行 3 列 4 には着地できません。ピンを 行 3 列 3 に戻しました"},
        {"dropped where it was", {Qt::Key_Return}, "ピンを 行 3 列 3 に戻しました"},
    };
    ToTheMiddle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Keys({Qt::Key_Space});
        Told().clear();
        Keys(c.keys);
        // Escape lets go off the cells; the drag watch puts the peg back.
        frm.dTimer().Tick();
        EXPECT_EQ(Told(), Told_{c.told});
        if (frm.board()->Cursor().Index() != 13)
            Keys({Qt::Key_Left});
    }
}

TEST_F(ReaderNotices, ANewGameAfterTheBoardIsTold)
{
    for (auto start : {+[](frmMain& window) { window.menuStart()->trigger(); },
                       +[](frmMain& window) { window.btnStart()->click(); }}) {
        Told().clear();
        start(frm);
        EXPECT_EQ(Told(), Told_{}) << "not before the new board's own notices";
        Settle();
        EXPECT_EQ(Told(), Told_{"新しいゲームを始めました。5 行 5 列、穴は 行 1 列 1"});
    }
}

TEST_F(ReaderNotices, ANewGameIsToldAfterTheCursorsCellFromTheMenuAndTheButtonAlike)
{
    struct Case {
        const char* name;
        void (*start)(frmMain&);
    };
    const Case cases[] = {{"menu", [](frmMain& window) { window.menuStart()->trigger(); }},
                          {"button", [](frmMain& window) { window.btnStart()->click(); }}};
    HearCellFocus() = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Told().clear();
        c.start(frm);
        Settle();
        ASSERT_FALSE(Told().empty());
        EXPECT_EQ(Told().back(), "新しいゲームを始めました。5 行 5 列、穴は 行 1 列 1") << "after every cell's focus";
        EXPECT_EQ(std::count(Told().begin(), Told().end(), "focus: 行 1 列 1"), Told().size() - 1);
        EXPECT_GE(Told().size(), 2u) << "the cursor's cell is told first";
    }
}

TEST_F(ReaderNotices, TheLastJumpIsToldBeforeTheEndMessage)
{
    frm.game().settings.MaxPinWidth = 3;
    frm.game().settings.MaxPinHeight = 1;
    ASSERT_TRUE(frm.StartGame());
    Settle();
    Told().clear();
    Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Left, Qt::Key_Return});
    ASSERT_EQ(Told().size(), 3u);
    EXPECT_EQ(Told()[1], "行 1 列 1 に着地しました。行 1 列 2 のピンを取りました");
    EXPECT_EQ(Told()[2].rfind("box: おめでとうございます", 0), 0u) << Told()[2];
}

// Where the first of Told() to begin with `start` stands; Told().size() if none.
std::ptrdiff_t At(const std::string& start)
{
    const auto found = std::find_if(Told().begin(), Told().end(),
                                    [&](const std::string& told) { return told.rfind(start, 0) == 0; });
    return found - Told().begin();
}

const std::string ReadPickUp = "read: 行 1 列 3 のピンを持ち上げました";
const std::string ReadJump = "read: 行 1 列 1 に着地しました。行 1 列 2 のピンを取りました";

// Orca 48 handles a window's arrival ahead of the notices queued before it:
// the end message waits until a reader has asked for the last jump's words.
TEST_F(ReaderNotices, TheEndMessageWaitsForAReaderToTakeTheLastJump)
{
    PlayTheOneJumpOfThreeByOne(50, 50);
    ASSERT_TRUE(QTest::qWaitFor([] { return At("box: ") < std::ssize(Told()) && At(ReadJump) < std::ssize(Told()); }, 5000));
    EXPECT_LT(At(ReadJump), At("box: おめでとうございます"));
}

// A reader that reads the pick-up's notice late, while the end message
// waits: that read is no read of the last jump, and the wait goes on.
TEST_F(ReaderNotices, AnEarlierNoticeReadLateDoesNotEndTheWait)
{
    PlayTheOneJumpOfThreeByOne(200, 400);
    ASSERT_TRUE(QTest::qWaitFor([] { return At("box: ") < std::ssize(Told()) && At(ReadJump) < std::ssize(Told()); }, 5000));
    ASSERT_LT(At(ReadPickUp), std::ssize(Told()));
    EXPECT_LT(At(ReadPickUp), At(ReadJump));
    EXPECT_LT(At(ReadJump), At("box: おめでとうございます"));
}

TEST_F(ReaderNotices, TTellsTheSecondsAndTheClockTellsNothing)
{
    frm.CntTimer().SetEnabled(true);
    for (int i = 0; i < 3; ++i)
        frm.CntTimer().Tick();
    EXPECT_EQ(Told(), Told_{});
    Keys({Qt::Key_T});
    EXPECT_EQ(Told(), Told_{"経過時間 3 秒"});
}

TEST_F(ReaderNotices, NoticesAreNoPartOfTheWindowsTree)
{
    ToTheMiddle();
    Keys({Qt::Key_Space});
    ASSERT_EQ(Told().size(), 1u);
    // Whatever a reader walks from the window down, a notice is not there.
    std::vector<QAccessibleInterface*> open{QAccessible::queryAccessibleInterface(&frm)};
    while (!open.empty()) {
        QAccessibleInterface* node = open.back();
        open.pop_back();
        ASSERT_NE(node->role(), QAccessible::Notification);
        if (node->role() == QAccessible::Table)
            continue;  // the cells
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* child = node->child(i))
                open.push_back(child);
    }
}

} // namespace
} // namespace kobant
