// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuBarKeys.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace kobant {

MenuBarKeys::MenuBarKeys(QMenuBar& bar, QWidget& home) : QObject(&bar), bar_(bar), home_(&home)
{
    bar_.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &MenuBarKeys::FocusMoved);
}

void MenuBarKeys::FocusMoved(QWidget* from, QWidget* to)
{
    if (to == &bar_ && from && from != &bar_ && from->window() == bar_.window())
        before_ = from;
}

bool MenuBarKeys::eventFilter(QObject* /*watched*/, QEvent* event)
{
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
