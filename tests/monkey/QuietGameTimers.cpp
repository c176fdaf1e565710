// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuietGameTimers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdint>

namespace kobant::monkey {

QuietGameTimers::QuietGameTimers(const QObject& first, const QObject& second, std::size_t ownerSize)
    : first_(first), second_(second), ownerSize_(ownerSize)
{
    QCoreApplication::instance()->installEventFilter(this);
}

QuietGameTimers::~QuietGameTimers() { QCoreApplication::instance()->removeEventFilter(this); }

bool QuietGameTimers::Inside(const QObject* object, const QObject& owner) const
{
    // The QTimer is a member, not a child: it lies within its owner's storage.
    const auto at = reinterpret_cast<std::uintptr_t>(object);
    const auto begin = reinterpret_cast<std::uintptr_t>(&owner);
    return at >= begin && at < begin + ownerSize_;
}

bool QuietGameTimers::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched)
        && (Inside(watched, first_) || Inside(watched, second_)))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace kobant::monkey
