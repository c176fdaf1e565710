// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardModel.h"

#include <algorithm>

namespace kobant::model {

void KeyboardModel::Used(bool mouseCarries)
{
    if (mouseCarries)
        shownKnown_ = false;
    else
        shown_ = true;
}

std::vector<CellEvent> KeyboardModel::Step(Arrow arrow, int width, int cells, bool mouseCarries)
{
    Used(mouseCarries);
    if (mouseCarries || width < 1)
        return {};
    const int row = (cursor_ - 1) / width, column = (cursor_ - 1) % width;
    const int rows = (cells + width - 1) / width;
    int to = cursor_;
    switch (arrow) {
    case Arrow::Up: to = row > 0 ? cursor_ - width : cursor_; break;
    case Arrow::Down: to = row < rows - 1 ? cursor_ + width : cursor_; break;
    case Arrow::Left: to = column > 0 ? cursor_ - 1 : cursor_; break;
    case Arrow::Right: to = column < width - 1 ? cursor_ + 1 : cursor_; break;
    }
    if (to == cursor_ || to > cells)
        return {};
    const int from = cursor_;
    cursor_ = to;
    if (!holding_)
        return {};
    return {{CellEvent::Kind::DragOver, from, 1}, {CellEvent::Kind::DragOver, to, 0}};
}

KeyboardModel::Activation KeyboardModel::Activate(bool autoRepeat, bool mouseCarries)
{
    Used(mouseCarries);
    // A key held down presses once.
    if (mouseCarries || autoRepeat)
        return {};
    if (holding_) {
        holding_ = false;
        return {Activation::Kind::Drop, cursor_};
    }
    return {Activation::Kind::MouseDown, cursor_};
}

std::vector<CellEvent> KeyboardModel::HoldBegun()
{
    holding_ = true;
    return {{CellEvent::Kind::DragOver, cursor_, 0}};
}

bool KeyboardModel::Escape()
{
    if (!holding_)
        return false;
    shown_ = true;
    holding_ = false;
    return true;
}

void KeyboardModel::BoardPressed()
{
    shown_ = false;
    shownKnown_ = true;
    holding_ = false;
}

void KeyboardModel::EndHold() { holding_ = false; }

void KeyboardModel::NewBoard(int oldWidth, int width, int cells)
{
    holding_ = false;
    if (oldWidth < 1 || width < 1 || cells < 1) {
        cursor_ = 1;
        return;
    }
    const int rows = (cells + width - 1) / width;
    const int row = std::min((cursor_ - 1) / oldWidth, rows - 1);
    const int column = std::min((cursor_ - 1) % oldWidth, width - 1);
    cursor_ = row * width + column + 1;
}

void KeyboardModel::Seen(bool shown)
{
    shown_ = shown;
    shownKnown_ = true;
}

} // namespace kobant::model
