// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImageArray.h"

#include <stdexcept>

namespace kobant {

ImageArray::ImageArray(float twipsPerPixelX, float twipsPerPixelY)
    : twipsPerPixelX_(twipsPerPixelX), twipsPerPixelY_(twipsPerPixelY)
{
    Cell pattern;
    pattern.Loaded = true;
    cells_.push_back(pattern);
}

std::size_t ImageArray::Checked(int16 index) const
{
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= cells_.size() || !cells_[i].Loaded)
        throw std::out_of_range("image array element not loaded");
    return i;
}

void ImageArray::Load(int16 index)
{
    if (index <= 0)
        throw std::invalid_argument("image array element already loaded");
    const auto i = static_cast<std::size_t>(index);
    if (i < cells_.size() && cells_[i].Loaded)
        throw std::invalid_argument("image array element already loaded");
    if (i >= cells_.size())
        cells_.resize(i + 1);
    Cell& cell = cells_[i];
    cell = cells_[0];
    cell.Visible = false;
    cell.Enabled = true;
    if (observer_)
        observer_->ArrayChanged();
}

void ImageArray::Unload(int16 index)
{
    if (index == 0)
        throw std::invalid_argument("the template cannot be unloaded");
    cells_[Checked(index)] = Cell{};
    // Unloaded elements at the top end no longer count for the upper bound.
    while (cells_.size() > 1 && !cells_.back().Loaded)
        cells_.pop_back();
    if (observer_)
        observer_->ArrayChanged();
}

void ImageArray::FitToPicture(Cell& cell) const
{
    if (!cell.picture)
        return;
    const int border = cell.BorderStyle == 1 ? 2 : 0;
    cell.Width = static_cast<float>(cell.picture->WidthPx + border) * twipsPerPixelX_;
    cell.Height = static_cast<float>(cell.picture->HeightPx + border) * twipsPerPixelY_;
}

void ImageArray::Changed(int16 index) const
{
    if (observer_ && cells_[static_cast<std::size_t>(index)].Visible)
        observer_->CellChanged(index);
}

void ImageArray::SetTag(int16 index, CellTag tag)
{
    Cell& cell = cells_[Checked(index)];
    if (cell.Tag == tag)
        return;
    cell.Tag = tag;
    if (observer_ && cell.Visible)
        observer_->TagChanged(index);
}

void ImageArray::Moved(int16 index) const
{
    if (observer_)
        observer_->CellMoved(index);
}

void ImageArray::SetPicture(int16 index, const Picture* picture)
{
    Cell& cell = cells_[Checked(index)];
    if (cell.picture == picture)
        return;
    const bool resized = !picture || !cell.picture || picture->WidthPx != cell.picture->WidthPx
                         || picture->HeightPx != cell.picture->HeightPx;
    if (resized)
        Changed(index);
    cell.picture = picture;
    FitToPicture(cell);
    if (resized)
        Moved(index);
    Changed(index);
}

void ImageArray::SetVisible(int16 index, bool visible)
{
    Cell& cell = cells_[Checked(index)];
    if (cell.Visible == visible)
        return;
    if (cell.Visible)
        Changed(index);
    cell.Visible = visible;
    Changed(index);
}

template <typename Change>
void ImageArray::Reshape(int16 index, Change change)
{
    Cell& cell = cells_[Checked(index)];
    Changed(index);  // the old place
    change(cell);
    Moved(index);
    Changed(index);
}

void ImageArray::SetBorderStyle(int16 index, int16 style)
{
    Reshape(index, [&](Cell& cell) {
        cell.BorderStyle = style;
        FitToPicture(cell);
    });
}

void ImageArray::SetLeft(int16 index, float left)
{
    Reshape(index, [&](Cell& cell) { cell.Left = left; });
}

void ImageArray::SetTop(int16 index, float top)
{
    Reshape(index, [&](Cell& cell) { cell.Top = top; });
}

void ImageArray::SetSize(int16 index, float width, float height)
{
    if (cells_[Checked(index)].picture)
        return;
    Reshape(index, [&](Cell& cell) {
        cell.Width = width;
        cell.Height = height;
    });
}

void ImageArray::Drag(int16 index)
{
    Checked(index);
    if (observer_)
        observer_->DragBegun(index);
}

} // namespace kobant
