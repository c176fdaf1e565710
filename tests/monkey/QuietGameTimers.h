// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the main window's two timers from ticking by themselves, so that a
// run depends on its events alone: the test calls their handlers instead.

#include <QObject>

namespace kobant::monkey {

class QuietGameTimers : public QObject {
public:
    // Each timer: the object that owns the QTimer among its members.
    QuietGameTimers(const QObject& first, const QObject& second, std::size_t ownerSize);
    ~QuietGameTimers() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Inside(const QObject* object, const QObject& owner) const;

    const QObject& first_;
    const QObject& second_;
    std::size_t ownerSize_;
};

} // namespace kobant::monkey
