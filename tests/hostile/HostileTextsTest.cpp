// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of text each number box of the settings dialog can be given,
// by every route it can arrive: either OK takes it and the new board plays,
// or OK refuses it with the warning and nothing changes.

#include "BoxInput.h"
#include "SettingsFixture.h"

#include <QPushButton>
#include <QTest>

#include <cctype>
#include <cmath>
#include <string>
#include <tuple>

namespace kobant::hostile {
namespace {

struct HostileText {
    const char* label;
    std::string input;     // UTF-8
    const char* typed;     // what the box holds after typing it over the selected "5"
    const char* pasted;    // after pasting it over the selected "5"
    const char* set;       // after a program sets it (three characters at most)
    double setReadsAs;     // the number OK reads from that
};

const std::string LongDigits = [] {
    std::string text;
    for (int i = 0; i < 500; ++i)
        text += "1234567890";
    return text;
}();

const HostileText Texts[] = {
    {"empty", "", "5", "", "", 0},
    {"backspace", "\b", "", "5", "\b", 0},
    {"zero", "0", "0", "0", "0", 0},
    {"three zeros", "000", "000", "000", "000", 0},
    {"leading zeros", "007", "007", "007", "007", 7},
    {"many leading zeros", "0000007", "000", "000", "000", 0},
    {"largest", "999", "999", "999", "999", 999},
    {"four digits", "1000", "100", "100", "100", 100},
    {"five digits", "99999", "999", "999", "999", 999},
    {"very long", LongDigits, "123", "123", "123", 123},
    {"letters", "abc", "5", "5", "abc", 0},
    {"letter first", "a7", "7", "5", "a7", 0},
    {"letters after", "12abc", "12", "5", "12a", 12},
    {"minus", "-5", "5", "5", "-5", -5},
    {"minus zero", "-0", "0", "5", "-0", 0},
    {"plus", "+5", "5", "5", "+5", 5},
    {"leading blank", " 7", "7", "5", " 7", 7},
    {"trailing blank", "7 ", "7", "5", "7 ", 7},
    {"a half, rounds down to even", "2.5", "25", "5", "2.5", 2.5},
    {"a half, rounds up to even", "3.5", "35", "5", "3.5", 3.5},
    {"a half of one", "0.5", "05", "5", "0.5", 0.5},
    {"point first", ".5", "5", "5", ".5", 0.5},
    {"comma", "1,5", "15", "5", "1,5", 1},
    {"exponent", "1e2", "12", "5", "1e2", 100},
    {"capital exponent", "1E3", "13", "5", "1E3", 1000},
    {"huge exponent", "9e9", "99", "5", "9e9", 9e9},
    {"hexadecimal", "&H10", "10", "5", "&H1", 0},
    {"C hexadecimal", "0x1F", "01", "5", "0x1", 0},
    {"full-width digit", "５", "5", "5", "５", 0},
    {"full-width digits", "５５５５", "5", "5", "５５５", 0},
};

enum class Box { Width, Height, Gap };

const char* BoxName(Box box)
{
    return box == Box::Width ? "width" : box == Box::Height ? "height" : "gap";
}

FormTextBox& BoxOf(frmOption& dialog, Box box)
{
    return *(box == Box::Width ? dialog.txtX() : box == Box::Height ? dialog.txtY() : dialog.txtPinMg());
}

double Reads(const QString& digits) { return digits.isEmpty() ? 0 : digits.toDouble(); }

// What OK should make of the number, the other boxes holding 5; for a
// refusal, the box that gets the focus back.
struct Outcome {
    bool accepted;
    Settings settings;
    Box focus;
};

Outcome Expected(Box box, double value)
{
    Settings s;
    const double rounded = std::nearbyint(value);
    const bool fits = std::fabs(rounded) <= 32767;
    if (box == Box::Gap) {
        s.PinMg = fits ? static_cast<int16>(rounded) : 0;
        const bool takes = fits && rounded >= 0 && rounded * 15 <= 16383;
        return {takes, s, Box::Gap};
    }
    if (!(value > 0))
        return {false, s, box};  // the first two tests of OK
    const bool takes = fits && rounded >= 1 && rounded * 5 + 2 * (box == Box::Width ? rounded : 5) + 2 <= 32767;
    (box == Box::Width ? s.MaxPinWidth : s.MaxPinHeight) = takes ? static_cast<int16>(rounded) : 5;
    return {takes, s, Box::Width};
}

class HostileTextsTest : public SettingsFixture, public ::testing::WithParamInterface<std::tuple<Route, Box>> {};

TEST_P(HostileTextsTest, OkTakesWhatTheBoxReadsAsOrRefusesAndChangesNothing)
{
    // Not a structured binding: clang before 16 cannot capture one in the lambda below.
    const Route route = std::get<0>(GetParam());
    const Box box = std::get<1>(GetParam());
    ASSERT_EQ(window.pin().TwipsPerPixelX(), 15) << "the expectations assume 96 dots per inch";
    for (const HostileText& t : Texts) {
        SCOPED_TRACE(std::string(BoxName(box)) + " box, \"" + t.label + "\" " + RouteName(route));
        PlayALittle();
        const GameState before = State();
        messages.clear();
        QString held;
        const QWidget* focusAfterOk = nullptr;
        const QWidget* boxes[3] = {};  // compared, never used: the dialog is gone by then
        bool closed = false;
        InDialog([&](frmOption& dialog) {
            Enter(BoxOf(dialog, box), QString::fromStdString(t.input), route);
            held = BoxOf(dialog, box).text();
            QTest::mouseClick(dialog.btnOK(), Qt::LeftButton);
            closed = !dialog.isVisible();
            focusAfterOk = dialog.focusWidget();
            for (Box b : {Box::Width, Box::Height, Box::Gap})
                boxes[static_cast<int>(b)] = &BoxOf(dialog, b);
        });
        double value = 0;
        switch (route) {
        case Route::Typed:
            EXPECT_EQ(held, QString::fromUtf8(t.typed));
            value = Reads(held);
            break;
        case Route::MenuPaste:
            EXPECT_EQ(held, QString::fromUtf8(t.pasted));
            value = Reads(held);
            break;
        case Route::CtrlV:
            // The key filter may drop Ctrl+V's control character; if it pastes, it pastes as the menu does.
            EXPECT_TRUE(held == QStringLiteral("5") || held == QString::fromUtf8(t.pasted)) << held.toStdString();
            value = Reads(held);
            break;
        case Route::SetByProgram:
            EXPECT_EQ(held, QString::fromUtf8(t.set));
            value = t.setReadsAs;
            break;
        }
        const Outcome outcome = Expected(box, value);
        if (outcome.accepted) {
            EXPECT_TRUE(closed) << "OK did not take \"" << held.toStdString() << "\"";
            EXPECT_TRUE(messages.empty()) << messages.front().text;
            const GameState after = State();
            EXPECT_EQ(after.settings, outcome.settings) << DescribeState(after);
            EXPECT_EQ(window.pin().UBound(), outcome.settings.MaxPinWidth * outcome.settings.MaxPinHeight);
            EXPECT_EQ(after.board.find_first_not_of("o ", 1), std::string::npos) << "not a new board";
            EXPECT_EQ(after.seconds, "0");
            EXPECT_FALSE(after.undoEnabled);
            ExpectTheBoardPlays();
        } else {
            EXPECT_FALSE(closed) << "OK took \"" << held.toStdString() << "\"";
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, "面の大きさの値が不正です");
            EXPECT_EQ(messages[0].style, 48);
            EXPECT_EQ(focusAfterOk, boxes[static_cast<int>(outcome.focus)])
                << "the focus should be back in the " << BoxName(outcome.focus) << " box";
            EXPECT_EQ(State(), before) << DescribeState(State()) << "\nwas " << DescribeState(before);
        }
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Route, Box>>& info)
{
    std::string name = std::string(RouteName(std::get<0>(info.param))) + " into " + BoxName(std::get<1>(info.param));
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRouteAndBox, HostileTextsTest,
                         ::testing::Combine(::testing::Values(Route::Typed, Route::MenuPaste, Route::CtrlV,
                                                              Route::SetByProgram),
                                            ::testing::Values(Box::Width, Box::Height, Box::Gap)),
                         CaseName);

} // namespace
} // namespace kobant::hostile
