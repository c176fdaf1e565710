// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A repeating timer as the game switches it: on, off, and a tick handler.

#include "toolkit/Controls.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace kobant {

class FormTimer : public QObject, public Timer {
    Q_OBJECT
public:
    FormTimer(int intervalMs, std::function<void()> onTick, QObject* parent = nullptr);

    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return timer_.isActive(); }
    int Interval() const { return timer_.interval(); }
    // Milliseconds to the next tick; -1 while stopped.
    int RemainingMs() const { return timer_.remainingTime(); }
    // A tick now, as the running timer would give it: tests drive the
    // handler rather than wait for it. Nothing while stopped.
    void Tick();

private:
    QTimer timer_;
    std::function<void()> onTick_;
};

} // namespace kobant
