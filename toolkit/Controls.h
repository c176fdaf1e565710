// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The few controls the game switches and writes, as the toolkit offers them.

#include <string>

namespace kobant {

class Timer {
public:
    virtual ~Timer() = default;
    // Enabling a running timer keeps its current interval going.
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

class Label {
public:
    virtual ~Label() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;
};

class MenuItem {
public:
    virtual ~MenuItem() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
};

} // namespace kobant
