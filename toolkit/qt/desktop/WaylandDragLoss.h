// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drag the compositor took from the window, on Wayland: it deactivated
// the window while a button was held (its overview, a window switch). It
// still hands the window the release, wherever the pointer then is, so
// that release is no drop. A press on a window the compositor has not yet
// activated is no take: only a window that was active during the drag and
// no longer is. Plain C++; the caller asks the window system and knows
// whether it is Wayland.

namespace kobant {

class WaylandDragLoss {
public:
    // A drag begins in a window that is active or not; what the last one
    // saw is forgotten.
    void DragBegun(bool windowActive) { activeInDrag_ = windowActive; }

    // Whether the drag was taken, the window being active or not now.
    bool Taken(bool windowActive)
    {
        if (windowActive) {
            activeInDrag_ = true;
            return false;
        }
        return activeInDrag_;
    }

private:
    bool activeInDrag_ = false;
};

} // namespace kobant
