// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives the keyboard back when the menu bar is done with it. Qt's menu bar
// takes the focus while it is walked by the keys (Alt, or a menu's access
// key) and hands it back as it leaves; after some ways of opening and
// closing its menus it hands it back to itself, and the window's keys go
// dead there. Whenever the bar holds the focus without being walked, or a
// command of it has run, the focus goes back to the widget that had it
// before the bar took it, or else to the home widget.
//
// With a screen reader on, Qt hands every key to the reader first and
// delivers it again, to the window it was meant for, once the reader lets it
// pass. On a busy machine the Alt of Alt+G comes back after its G has opened
// the menu, and the open menu takes it for an Alt pressed in it and closes:
// an Alt delivered again to a window other than the open menu's is dropped.
//
// It draws the bar in MenuBarStyle, so that the title the keys are on shows.

#include <QObject>
#include <QPointer>

class QMenuBar;
class QWidget;

namespace kobant {

class MenuBarKeys : public QObject {
public:
    MenuBarKeys(QMenuBar& bar, QWidget& home);

    // After a command: the keys go back unless something else took them.
    void GiveBack();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FocusMoved(QWidget* from, QWidget* to);
    void CheckSoon();
    void Check();
    bool HoldsFocus() const;
    static bool LateAltForAMenu(const QObject* watched, const QEvent& event);

    QMenuBar& bar_;
    QPointer<QWidget> home_;
    QPointer<QWidget> before_;
};

} // namespace kobant
