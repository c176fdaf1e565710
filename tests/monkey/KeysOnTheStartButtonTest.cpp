// SPDX-License-Identifier: GPL-3.0-or-later
// Found by the random player. Tab takes the focus to the start button, and
// the keys typed there are the button's, not the board's. But a key the
// button leaves (Enter, Escape, a repeat of Space) goes on to the strip,
// and the strip hands its keys to the board: Enter lifts or drops the peg
// under a cursor that is not even drawn, Escape lets go of the peg the keys
// hold, and the cursor turns up though no key of the board was typed.

#include "KeyboardInput.h"
#include "QuietGameTimers.h"
#include "tests/support/BoardText.h"
#include "toolkit/qt/controls/FormTimer.h"
#include "toolkit/qt/controls/MessageBox.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kobant::monkey {
namespace {

class StartButtonFocusTest : public ::testing::Test {
protected:
    StartButtonFocusTest()
    {
        SetMessageBoxHook([](const std::string&, int16) {});
        window.show();
    }
    ~StartButtonFocusTest() override { SetMessageBoxHook({}); }
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(&window)); }

    void Key(Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }
    void TabToTheStartButton()
    {
        Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), window.btnStart());
    }

    // The board; then whether the keys hold the peg and whether the cursor
    // is shown.
    std::string Seen() const
    {
        std::string text = kobant::testing::BoardText(window.pin(), window.game().settings.MaxPinWidth,
                                                      window.Pictures());
        text += window.board()->DraggingByKeys() ? ", held by the keys" : ", not held";
        text += window.board()->Cursor().Shown() ? ", cursor shown" : ", cursor hidden";
        return text;
    }

    frmMain window;
    QuietGameTimers quiet{window.CntTimer(), window.dTimer(), sizeof(FormTimer)};
};

struct KeyCase {
    const char* name;
    int before; // 0 nothing, 1 the cursor down onto the peg of cell 6, 2 and that peg picked up
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeysOnTheStartButtonTest : public StartButtonFocusTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeysOnTheStartButtonTest, NeverReachTheBoard)
{
    const KeyCase& c = GetParam();
    if (c.before >= 1)
        Key(Qt::Key_Down);
    if (c.before >= 2)
        Key(Qt::Key_Space);
    const std::string before = Seen();
    TabToTheStartButton();
    QTest::keyClick(window.windowHandle(), c.key, c.modifiers);
    window.game().dTimer_Timer();
    EXPECT_EQ(Seen(), before);
    EXPECT_EQ(QApplication::focusWidget(), window.btnStart());
}

INSTANTIATE_TEST_SUITE_P(StartButton, KeysOnTheStartButtonTest,
                         ::testing::Values(
                             // The random player's seeds 1 to 8, shrunk, e.g. seed 1: key Down; key Tab; key Return.
                             KeyCase{"ReturnLiftsNoPeg", 1, Qt::Key_Return, {}},
                             // Seed 5: key Down; key Tab; key keypad Enter.
                             KeyCase{"KeypadEnterLiftsNoPeg", 1, Qt::Key_Enter, Qt::KeypadModifier},
                             // Seed 2: key Down; key keypad Enter; key Tab; key keypad Enter.
                             KeyCase{"KeypadEnterDropsNoPeg", 2, Qt::Key_Enter, Qt::KeypadModifier},
                             // Seed 3: key Down; key Return; key Tab; key Escape.
                             KeyCase{"EscapeLetsGoOfNoPeg", 2, Qt::Key_Escape, {}},
                             // Seed 2: key Tab; key keypad Enter.
                             KeyCase{"EnterShowsNoCursor", 0, Qt::Key_Enter, Qt::KeypadModifier}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Seed 3: key Tab; key Space, held for 2 presses.
TEST_F(StartButtonFocusTest, HeldSpaceClicksTheButtonOnceAndShowsNoCursor)
{
    int clicks = 0;
    QObject::connect(window.btnStart(), &QPushButton::clicked, [&clicks] { ++clicks; });
    TabToTheStartButton();
    HoldKey(window.windowHandle(), Qt::Key_Space, {}, QStringLiteral(" "), 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(QApplication::focusWidget(), window.frm()) << "the start button hands the focus to the strip";
    EXPECT_FALSE(window.board()->Cursor().Shown()) << "no key of the board was typed";
}

} // namespace
} // namespace kobant::monkey
