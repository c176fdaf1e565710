// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog over the real main window, constructed and shown as
// menuOption_Click does but without its modal loop, so a test drives it.

#include "MainWindowFixture.h"
#include "windows/frmOption.h"

#include <QApplication>
#include <QPushButton>
#include <QString>

#include <memory>

namespace kobant::gui {

class SettingsDialogTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (!HasFatalFailure())
            Open();
    }

    // Every opening loads the dialog afresh.
    void Open()
    {
        dialog = std::make_unique<frmOption>(window);
        dialogMouse = std::make_unique<WindowMouse>(*dialog);
        dialog->show();
        // isActiveWindow() holds already while the main window is active.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog.get(); }));
    }

    void Fill(const char* width, const char* height, const char* gap)
    {
        dialog->txtX()->setText(QString::fromUtf8(width));
        dialog->txtY()->setText(QString::fromUtf8(height));
        dialog->txtPinMg()->setText(QString::fromUtf8(gap));
    }

    void Click(const QWidget& control) { dialogMouse->Click(dialogMouse->Centre(control)); }
    void ClickOK() { Click(*dialog->btnOK()); }

    // A key as the keyboard gives it, through the dialog's window.
    void Key(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::sendKeyEvent(QTest::Click, dialog->windowHandle(), key, text, modifiers);
    }

    std::unique_ptr<frmOption> dialog;
    std::unique_ptr<WindowMouse> dialogMouse;
};

} // namespace kobant::gui
