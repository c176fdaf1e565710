// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormTimer.h"

namespace kobant {

FormTimer::FormTimer(int intervalMs, std::function<void()> onTick, QObject* parent)
    : QObject(parent), onTick_(std::move(onTick))
{
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { onTick_(); });
}

void FormTimer::Tick()
{
    if (timer_.isActive())
        onTick_();
}

void FormTimer::SetEnabled(bool enabled)
{
    // Restarting a running timer would hold the clock back while the player
    // picks up pegs in quick succession.
    if (enabled && !timer_.isActive())
        timer_.start();
    else if (!enabled)
        timer_.stop();
}

} // namespace kobant
