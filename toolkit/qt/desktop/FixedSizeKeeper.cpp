// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixedSizeKeeper.h"

#include <QEvent>
#include <QWidget>

namespace kobant {
namespace {

// A window system that sizes every window itself (a tiling one) wins after
// these: no endless fight.
constexpr int MostTries = 3;

} // namespace

FixedSizeKeeper::FixedSizeKeeper(QWidget& window) : window_(window) { window.installEventFilter(this); }

bool FixedSizeKeeper::Strayed() const
{
    const QSize fixed = window_.minimumSize();
    return fixed == window_.maximumSize() && window_.size() != fixed
           && !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool FixedSizeKeeper::eventFilter(QObject* watched, QEvent* event)
{
    // Answered at once, before the window is painted at the size it was
    // given: sway answers every size the window shows with a configure of
    // that size, and two sizes shown would bounce between them.
    if (watched == &window_ && event->type() == QEvent::Resize && tries_ < MostTries && Strayed()) {
        ++tries_;
        window_.resize(window_.minimumSize());
    }
    return false;
}

} // namespace kobant
