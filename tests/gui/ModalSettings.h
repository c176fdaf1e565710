// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog as the menu opens it, in its own modal loop: the test
// acts on it from inside that loop.

#include "windows/frmOption.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace kobant::gui {

// Runs `open`, which brings the dialog up modally, and `act` on the dialog
// once it is active. A dialog still open afterwards is cancelled, so the loop
// always ends. Answers whether a dialog came up.
inline bool ActOnModalSettings(const std::function<void()>& open, const std::function<void(frmOption&)>& act)
{
    bool acted = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<frmOption*>(QApplication::activeModalWidget());
        if (!shown || QApplication::activeWindow() != shown)
            return;
        watch.stop();
        acted = true;
        act(*shown);
        if (shown->isVisible())
            shown->reject();
    });
    watch.start();
    open();
    return acted;
}

} // namespace kobant::gui
