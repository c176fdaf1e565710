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
    if (watched == &window_ && event->type() == QEvent::Resize && !pending_ && tries_ < MostTries && Strayed()) {
        // Asked again once the platform has finished applying the size it
        // was given, or it would apply it over the answer.
        pending_ = true;
        ++tries_;
        QMetaObject::invokeMethod(
            this, [this] { Restore(); }, Qt::QueuedConnection);
    }
    return false;
}

void FixedSizeKeeper::Restore()
{
    pending_ = false;
    if (Strayed())
        window_.resize(window_.minimumSize());
}

} // namespace kobant
