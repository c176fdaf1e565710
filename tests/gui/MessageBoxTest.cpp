// SPDX-License-Identifier: GPL-3.0-or-later
// The real message box, which every other test replaces: the application's
// title, the icon of its style, one OK button, and line breaks as lines.

#include "CaseNames.h"
#include "game/GameEndMessage.h"
#include "toolkit/qt/controls/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace kobant::gui {
namespace {

struct BoxCase {
    const char* name;
    int16 style;
    QMessageBox::Icon icon;
};

class MessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, ShowsTheTextUnderTheApplicationTitleWithOneOkButton)
{
    QWidget owner;
    owner.show();
    const std::string text = GameEndMessage(1, "42");
    bool seen = false;
    // Looks at the box while it waits for the player, then presses its button.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no modal box is open";
        seen = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("KOBANT"));
        EXPECT_EQ(box->icon(), GetParam().icon);
        EXPECT_FALSE(box->iconPixmap().isNull());
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
        EXPECT_EQ(box->text().split(QLatin1Char('\n')),
                  QStringList({QStringLiteral("おめでとうございます"), QString(), QStringLiteral("残り : \t1個"),
                               QStringLiteral("時間 : \t42秒")}));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->buttons().front()->click();
    });
    MsgBox(&owner, text, GetParam().style);
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the box is closed once MsgBox returns";
}

INSTANTIATE_TEST_SUITE_P(Toolkit, MessageBoxTest,
                         ::testing::Values(BoxCase{"Warning", 48, QMessageBox::Warning},
                                           BoxCase{"Information", 64, QMessageBox::Information}),
                         ByCaseName());

} // namespace
} // namespace kobant::gui
