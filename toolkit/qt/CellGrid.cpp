// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellGrid.h"

#include <algorithm>

namespace kobant {

void CellGrid::CellChanged(int16 index)
{
    if (!built_)
        return;
    const auto i = static_cast<std::size_t>(index);
    if (i >= placed_.size() || cells_.place(index) != placed_[i])
        built_ = false;
}

QRect CellGrid::BucketsOver(const QRect& area) const
{
    const QRect part = area.translated(-bounds_.topLeft());
    return QRect(QPoint(part.left() / BucketPx, part.top() / BucketPx),
                 QPoint(part.right() / BucketPx, part.bottom() / BucketPx));
}

void CellGrid::Build()
{
    const int16 last = cells_.last();
    placed_.assign(static_cast<std::size_t>(std::max<int16>(last, 0)) + 1, QRect());
    bounds_ = QRect();
    for (int16 i = 1; i <= last; ++i) {
        placed_[static_cast<std::size_t>(i)] = cells_.place(i);
        bounds_ |= placed_[static_cast<std::size_t>(i)];
    }
    const QRect all = bounds_.isEmpty() ? QRect() : BucketsOver(bounds_);
    columns_ = all.width();
    buckets_.assign(static_cast<std::size_t>(all.width()) * all.height(), {});
    for (int16 i = 1; i <= last; ++i) {
        const QRect& rect = placed_[static_cast<std::size_t>(i)];
        if (rect.isEmpty())
            continue;
        const QRect over = BucketsOver(rect);
        for (int row = over.top(); row <= over.bottom(); ++row)
            for (int column = over.left(); column <= over.right(); ++column)
                buckets_[static_cast<std::size_t>(row) * columns_ + column].push_back(i);
    }
    built_ = true;
}

int16 CellGrid::CellAt(QPoint point)
{
    if (!built_)
        Build();
    if (!bounds_.contains(point))
        return 0;
    const QRect bucket = BucketsOver(QRect(point, point));
    const std::vector<int16>& candidates = buckets_[static_cast<std::size_t>(bucket.top()) * columns_ + bucket.left()];
    for (auto cell = candidates.rbegin(); cell != candidates.rend(); ++cell) {
        if (placed_[static_cast<std::size_t>(*cell)].contains(point) && cells_.shown(*cell))
            return *cell;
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
            for (const int16 cell : buckets_[static_cast<std::size_t>(row) * columns_ + column]) {
                if (placed_[static_cast<std::size_t>(cell)].intersects(part) && cells_.shown(cell))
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
