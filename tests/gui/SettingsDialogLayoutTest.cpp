// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog as it opens: frame, place, controls, focus and tab order.

#include "CaseNames.h"
#include "SettingsDialogFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <functional>

namespace kobant::gui {
namespace {

TEST_F(SettingsDialogTest, FirstOpeningShowsTheDefaultsWithTheWidthSelected)
{
    EXPECT_EQ(dialog->txtX()->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog->txtY()->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog->txtPinMg()->text(), QStringLiteral("5"));
    EXPECT_FALSE(dialog->chkBorder()->isChecked());
    EXPECT_FALSE(dialog->chkRnd()->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), dialog->txtX());
    EXPECT_EQ(dialog->txtX()->selectedText(), QStringLiteral("5"));
}

TEST_F(SettingsDialogTest, DialogIsAFixedModalBoxBesideTheMainWindow)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("設定"));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->windowType(), Qt::Dialog);
    EXPECT_EQ(dialog->size(), QSize(319, 189));  // 4785 x 2835 twips
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog->windowIcon().isNull());
    EXPECT_EQ(dialog->frameGeometry().topLeft(), window.frameGeometry().topLeft() + QPoint(20, 20));
}

TEST_F(SettingsDialogTest, DialogFollowsTheMainWindowWhereverItStands)
{
    dialog.reset();
    window.move(130, 70);
    QApplication::processEvents();
    ASSERT_EQ(window.frameGeometry().topLeft(), QPoint(130, 70));
    Open();
    EXPECT_EQ(dialog->frameGeometry().topLeft(), window.frameGeometry().topLeft() + QPoint(20, 20));
}

struct ControlCase {
    const char* name;
    std::function<QWidget*(const frmOption&)> control;
    int left, top, width, height;  // twips
    const char* caption;           // nullptr for a text box
};

class SettingsControlTest : public SettingsDialogTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(SettingsControlTest, StandsInItsPlaceWithItsCaption)
{
    const ControlCase& c = GetParam();
    const auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    const QWidget* control = c.control(*dialog);
    EXPECT_EQ(control->geometry(), QRect(px(c.left), px(c.top), px(c.width), px(c.height)));
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        EXPECT_EQ(label->text(), QString::fromUtf8(c.caption));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
    } else {
        EXPECT_EQ(static_cast<const QLineEdit*>(control)->maxLength(), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SettingsDialog, SettingsControlTest,
    ::testing::Values(
        ControlCase{"txtX", [](const frmOption& d) { return d.txtX(); }, 525, 375, 690, 315, nullptr},
        ControlCase{"txtY", [](const frmOption& d) { return d.txtY(); }, 1575, 375, 690, 315, nullptr},
        ControlCase{"txtPinMg", [](const frmOption& d) { return d.txtPinMg(); }, 525, 1125, 690, 315, nullptr},
        ControlCase{"chkBorder", [](const frmOption& d) { return d.chkBorder(); }, 525, 1575, 3240, 315,
                    "アイコンに枠を付ける"},
        ControlCase{"chkRnd", [](const frmOption& d) { return d.chkRnd(); }, 525, 1950, 3240, 240,
                    "開始位置をランダムにする"},
        ControlCase{"btnOK", [](const frmOption& d) { return d.btnOK(); }, 1950, 2400, 1290, 315, "OK"},
        ControlCase{"btnCancel", [](const frmOption& d) { return d.btnCancel(); }, 3375, 2400, 1290, 315,
                    "キャンセル"},
        ControlCase{"Label1", [](const frmOption& d) { return d.Label1(); }, 1275, 450, 240, 240, "×"},
        ControlCase{"Label2", [](const frmOption& d) { return d.Label2(); }, 525, 150, 1665, 240, "面の大きさ :"},
        ControlCase{"Label3", [](const frmOption& d) { return d.Label3(); }, 525, 900, 1665, 240, "ピンの間隔 :"}),
    ByCaseName());

TEST_F(SettingsDialogTest, TabVisitsTheControlsInOrderSelectingEachBox)
{
    const std::vector<QWidget*> order{dialog->txtY(),  dialog->txtPinMg(), dialog->chkBorder(), dialog->chkRnd(),
                                      dialog->btnOK(), dialog->btnCancel(), dialog->txtX()};
    for (QWidget* expected : order) {
        Key(Qt::Key_Tab, QStringLiteral("\t"));
        ASSERT_EQ(QApplication::focusWidget(), expected) << expected->metaObject()->className();
        if (auto* box = qobject_cast<QLineEdit*>(expected)) {
            EXPECT_EQ(box->selectedText(), QStringLiteral("5"));
        }
    }
}

TEST_F(SettingsDialogTest, EachOpeningShowsTheSettingsTheWindowHolds)
{
    Fill("007", "3", "0");
    Click(*dialog->chkBorder());
    Click(*dialog->chkRnd());
    ClickOK();
    ASSERT_FALSE(dialog->isVisible());
    Open();
    EXPECT_EQ(dialog->txtX()->text(), QStringLiteral("7"));
    EXPECT_EQ(dialog->txtY()->text(), QStringLiteral("3"));
    EXPECT_EQ(dialog->txtPinMg()->text(), QStringLiteral("0"));
    EXPECT_TRUE(dialog->chkBorder()->isChecked());
    EXPECT_TRUE(dialog->chkRnd()->isChecked());
}

} // namespace
} // namespace kobant::gui
