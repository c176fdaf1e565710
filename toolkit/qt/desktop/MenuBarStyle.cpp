// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuBarStyle.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

namespace kobant {

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
        QStyleOptionMenuItem walked(*item);
        walked.state |= State_Sunken;
        QProxyStyle::drawControl(element, &walked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace kobant
