// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving the settings dialog without OK, and the dialog as the menu opens
// it: modal, over a game that goes on.

#include "CaseNames.h"
#include "ModalSettings.h"
#include "SettingsDialogFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <functional>

namespace kobant::gui {
namespace {

class CancelTest;

struct CancelCase {
    const char* name;
    void (CancelTest::*cancel)();
};

class CancelTest : public SettingsDialogTest, public ::testing::WithParamInterface<CancelCase> {
public:
    void ClickCancel() { Click(*dialog->btnCancel()); }
    void PressEscape() { Key(Qt::Key_Escape, QStringLiteral("\x1b")); }
    void CloseBox() { dialog->windowHandle()->close(); }
};

TEST_P(CancelTest, ChangesNothingAndTheGameGoesOn)
{
    dialog.reset();
    Jump(13, 1);
    game().CntTimer_Timer();
    Open();
    Fill("9", "8", "7");
    Click(*dialog->chkBorder());
    Click(*dialog->chkRnd());
    dialog->txtY()->setFocus();

    (this->*GetParam().cancel)();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(game().settings, Settings{});
    EXPECT_EQ(BoardText(), "ooooo o.ooo oo.oo ooooo ooooo");
    EXPECT_EQ(TakeBack(), "13 1 7 enabled");
    EXPECT_TRUE(window.CntTimer().Enabled());
    EXPECT_GE(fields().TimeCnt, 1) << "the clock was not reset";
    EXPECT_TRUE(messages.shown.empty());

    Open();
    EXPECT_EQ(dialog->txtX()->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog->txtY()->text(), QStringLiteral("5"));
    EXPECT_EQ(dialog->txtPinMg()->text(), QStringLiteral("5"));
    EXPECT_FALSE(dialog->chkBorder()->isChecked());
    EXPECT_FALSE(dialog->chkRnd()->isChecked());
    dialog.reset();
    Jump(3, 13);
    EXPECT_EQ(TakeBack(), "3 13 8 enabled");
}

INSTANTIATE_TEST_SUITE_P(
    SettingsDialog, CancelTest,
    ::testing::Values(CancelCase{"CancelButton", &CancelTest::ClickCancel}, CancelCase{"Escape", &CancelTest::PressEscape},
                      CancelCase{"CloseBox", &CancelTest::CloseBox}),
    ByCaseName());

// The menu's own opening, with its modal loop; the dialog is acted on from
// inside that loop.
class ModalSettingsTest : public MainWindowTest {
protected:
    void OpenFromTheMenu(const std::function<void(frmOption&)>& act)
    {
        EXPECT_TRUE(ActOnModalSettings([this] { ChooseFromGameMenu(Qt::Key_O); }, act)) << "no dialog came up";
    }
};

TEST_F(ModalSettingsTest, MainWindowTakesNoInputWhileTheDialogIsOpen)
{
    Jump(13, 1);
    bool clockRan = false, dragStarted = true;
    OpenFromTheMenu([&](frmOption& shown) {
        clockRan = window.CntTimer().Enabled();
        mouse.Press(CellPoint(3));
        dragStarted = window.dTimer().Enabled() || window.board()->Dragging();
        mouse.Release(CellPoint(3));
        mouse.Click(mouse.Centre(*window.btnStart()));
        QTest::keyClick(shown.windowHandle(), Qt::Key_Escape);
    });
    EXPECT_TRUE(clockRan) << "opening the dialog does not stop the clock";
    EXPECT_FALSE(dragStarted);
    EXPECT_EQ(BoardText(), "ooooo o.ooo oo.oo ooooo ooooo") << "neither a pick-up nor the start button";
    EXPECT_EQ(TakeBack(), "13 1 7 enabled");
}

TEST_F(ModalSettingsTest, OkFromTheMenuStartsTheNewBoard)
{
    OpenFromTheMenu([](frmOption& shown) {
        shown.txtX()->setText(QStringLiteral("6"));
        QTest::keyClick(shown.windowHandle(), Qt::Key_Return);
    });
    EXPECT_EQ(BoardText(), ".ooooo oooooo oooooo oooooo oooooo");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace kobant::gui
