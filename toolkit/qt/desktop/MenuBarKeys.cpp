// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuBarKeys.h"

#include "MenuBarStyle.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

namespace kobant {

MenuBarKeys::MenuBarKeys(QMenuBar& bar, QWidget& home) : QObject(&bar), bar_(bar), home_(&home)
{
    // The bar's window owns the style, and outlives the bar.
    auto* style = new MenuBarStyle;
    style->setParent(bar_.window());
    bar_.setStyle(style);
    bar_.installEventFilter(this);
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &MenuBarKeys::FocusMoved);
}

void MenuBarKeys::FocusMoved(QWidget* from, QWidget* to)
{
    if (to == &bar_ && from && from != &bar_ && from->window() == bar_.window())
        before_ = from;
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (LateAltForAMenu(watched, *event))
        return true;
    if (watched != &bar_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        CheckSoon();
        break;
    case QEvent::ActionAdded:
        // A menu closing may leave the bar with the focus and nothing to walk.
        if (auto* added = static_cast<QActionEvent*>(event)->action(); added && added->menu())
            connect(added->menu(), &QMenu::aboutToHide, this, &MenuBarKeys::CheckSoon, Qt::UniqueConnection);
        break;
    default: break;
    }
    return false;
}

bool MenuBarKeys::LateAltForAMenu(const QObject* watched, const QEvent& event)
{
    if ((event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease) || event.spontaneous()
        || !watched->isWindowType())
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    if (key != Qt::Key_Alt && key != Qt::Key_Meta)
        return false;
    // An open menu has the keyboard to itself: a key meant for another
    // window was typed before the menu opened.
    const QWidget* menu = QApplication::activePopupWidget();
    return menu && watched != menu->windowHandle();
}

// Once the bar has done all it does with the event at hand.
void MenuBarKeys::CheckSoon() { QTimer::singleShot(0, this, &MenuBarKeys::Check); }

void MenuBarKeys::Check()
{
    // A bar that is walked shows its current title; an open menu has the keys.
    if (bar_.activeAction() || QApplication::activePopupWidget())
        return;
    GiveBack();
}

bool MenuBarKeys::HoldsFocus() const
{
    const QWidget* focus = bar_.window()->focusWidget();
    return focus == nullptr || focus == &bar_;
}

void MenuBarKeys::GiveBack()
{
    if (!HoldsFocus())
        return;
    QWidget* target = before_ && before_->isVisible() && before_->isEnabled() ? before_.data() : home_.data();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

} // namespace kobant
