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

#include <gtest/gtest.h>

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

void Listen(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification)
        Told().push_back(iface->text(QAccessible::Name).toStdString());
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
        SetMessageBoxHook({});
        QAccessible::installUpdateHandler(previous_);
    }

    void Keys(std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys)
            QTest::keyClick(frm.windowHandle(), key);
    }
    // To cell 13 from cell 1.
    void ToTheMiddle() { Keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}); }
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
        QCoreApplication::processEvents();
        EXPECT_EQ(Told(), Told_{"新しいゲームを始めました。5 行 5 列、穴は 行 1 列 1"});
    }
}

TEST_F(ReaderNotices, TheLastJumpIsToldBeforeTheEndMessage)
{
    frm.game().settings.MaxPinWidth = 3;
    frm.game().settings.MaxPinHeight = 1;
    ASSERT_TRUE(frm.StartGame());
    QCoreApplication::processEvents();
    Told().clear();
    Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Left, Qt::Key_Return});
    ASSERT_EQ(Told().size(), 3u);
    EXPECT_EQ(Told()[1], "行 1 列 1 に着地しました。行 1 列 2 のピンを取りました");
    EXPECT_EQ(Told()[2].rfind("box: おめでとうございます", 0), 0u) << Told()[2];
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
