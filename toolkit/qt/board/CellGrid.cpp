// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellGrid.h"

#include <algorithm>

namespace kobant {

QRect CellGrid::BucketsOver(const QRect& area) const
{
    const QRect part = area.translated(-bounds_.topLeft());
    return QRect(QPoint(part.left() / BucketPx, part.top() / BucketPx),
                 QPoint(part.right() / BucketPx, part.bottom() / BucketPx));
}

void CellGrid::Build()
{
    const int16 last = cells_.last();
    bounds_ = QRect();
    for (int16 i = 1; i <= last; ++i)
        bounds_ |= cells_.place(i);
    const QRect all = bounds_.isEmpty() ? QRect() : BucketsOver(bounds_);
    columns_ = all.width();
    const std::size_t buckets = static_cast<std::size_t>(all.width()) * all.height();
    // Two passes over the cells: count each bucket's members, then place them.
    const auto eachBucketOf = [this](int16 cell, auto&& visit) {
        const QRect rect = cells_.place(cell);
        if (rect.isEmpty())
            return;
        const QRect over = BucketsOver(rect);
        for (int row = over.top(); row <= over.bottom(); ++row)
            for (int column = over.left(); column <= over.right(); ++column)
                visit(static_cast<std::size_t>(row) * columns_ + column);
    };
    starts_.assign(buckets + 1, 0);
    for (int16 i = 1; i <= last; ++i)
        eachBucketOf(i, [this](std::size_t bucket) { ++starts_[bucket + 1]; });
    for (std::size_t b = 0; b < buckets; ++b)
        starts_[b + 1] += starts_[b];
    members_.assign(static_cast<std::size_t>(starts_[buckets]), 0);
    std::vector<int> filled(starts_.begin(), starts_.end() - 1);
    for (int16 i = 1; i <= last; ++i)
        eachBucketOf(i, [&](std::size_t bucket) { members_[static_cast<std::size_t>(filled[bucket]++)] = i; });
    built_ = true;
}

int16 CellGrid::CellAt(QPoint point)
{
    if (!built_)
        Build();
    if (!bounds_.contains(point))
        return 0;
    const QRect over = BucketsOver(QRect(point, point));
    const std::size_t bucket = static_cast<std::size_t>(over.top()) * columns_ + over.left();
    for (int m = starts_[bucket + 1] - 1; m >= starts_[bucket]; --m) {
        const int16 cell = members_[static_cast<std::size_t>(m)];
        if (cells_.shown(cell) && cells_.place(cell).contains(point))
            return cell;
    }
    return 0;
}

const std::vector<int16>& CellGrid::CellsIn(const QRect& area)
{
    if (!built_)
        Build();
    found_.clear();
    const QRect part = area & bounds_;
    if (part.isEmpty())
        return found_;
    const QRect over = BucketsOver(part);
    for (int row = over.top(); row <= over.bottom(); ++row) {
        for (int column = over.left(); column <= over.right(); ++column) {
            const std::size_t bucket = static_cast<std::size_t>(row) * columns_ + column;
            for (int m = starts_[bucket]; m < starts_[bucket + 1]; ++m) {
                const int16 cell = members_[static_cast<std::size_t>(m)];
                if (cells_.shown(cell) && cells_.place(cell).intersects(part))
                    found_.push_back(cell);
            }
        }
    }
    // A cell that spans buckets is found in each.
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    return found_;
}

} // namespace kobant
