// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds a window of fixed size to that size when the window system gives it
// another. Sway tells a floating window the size it had until it has taken
// the window's new one (a window focused again after its dialog closes is
// told so), and Qt's Wayland platform follows that size past the window's own
// minimum and maximum: the window would keep the old board's size.

#include <QObject>

class QWidget;

namespace kobant {

class FixedSizeKeeper : private QObject {
public:
    explicit FixedSizeKeeper(QWidget& window);
    // The window has a new fixed size: the window system gets a few tries
    // more to take it.
    void Renew() { tries_ = 0; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool Strayed() const;

    QWidget& window_;
    int tries_ = 0;
};

} // namespace kobant
