// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's style for a menu bar, but that the title the keys are
// on is drawn as when its menu is open, while the bar holds the keyboard
// (Alt, or a menu closed by Escape): some styles draw it like any other, and
// nothing shows where the keys went.

#include <QProxyStyle>

namespace kobant {

class MenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace kobant
