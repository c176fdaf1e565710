// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the cells lie, bucketed by place, so that finding the cell under the
// pointer and the cells a repaint touches costs the same on a board of 25
// cells as on one of 32 400.

#include "toolkit/Int16.h"

#include <QRect>

#include <functional>
#include <vector>

namespace kobant {

class CellGrid {
public:
    struct Cells {
        std::function<int16()> last;             // the highest cell number
        std::function<QRect(int16)> place;       // where a loaded cell lies; empty for none
        std::function<bool(int16)> shown;        // whether it is drawn now
    };
    explicit CellGrid(Cells cells) : cells_(std::move(cells)) {}

    // Cells came, went or moved: the buckets are built again when next asked.
    void Invalidate() { built_ = false; }

    // The highest-numbered cell shown at the point, 0 for none: the cell
    // loaded last lies on top.
    int16 CellAt(QPoint point);
    // Every cell shown that meets the rectangle, lowest number first.
    const std::vector<int16>& CellsIn(const QRect& area);

private:
    void Build();
    QRect BucketsOver(const QRect& area) const;  // in bucket columns and rows

    static constexpr int BucketPx = 64;
    Cells cells_;
    bool built_ = false;
    QRect bounds_;
    int columns_ = 0;
    // Bucket b holds members_[starts_[b]] ... members_[starts_[b + 1] - 1],
    // cells in ascending order: one allocation, however many buckets.
    std::vector<int> starts_;
    std::vector<int16> members_;
    std::vector<int16> found_;
};

} // namespace kobant
