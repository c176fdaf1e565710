// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image array `pin`: element 0 is the design's template, elements 1 and up
// are loaded from it at run time. Positions and sizes are single-precision
// twips; a cell takes its size from its picture and border.

#include "Int16.h"
#include "Picture.h"

#include <cstdint>
#include <vector>

namespace kobant {

// A cell's Tag. The array stores and copies it without knowing its values,
// which the program defines; CellTag{} is the template's empty Tag.
enum class CellTag : std::uint8_t;

struct Cell {
    CellTag Tag{};
    bool Visible = false;
    bool Enabled = true;
    bool Loaded = false;
    int16 BorderStyle = 0;  // 0 none, 1 a single line
    const Picture* picture = nullptr;
    const Picture* DragIcon = nullptr;
    float Left = 0, Top = 0, Width = 480, Height = 480;
};

// Told of every change that can alter what the array looks like.
class ImageArrayObserver {
public:
    virtual ~ImageArrayObserver() = default;
    // Called before and after a visible cell moves, and after any other change
    // to a cell's look.
    virtual void CellChanged(int16 index) = 0;
    // Elements were loaded or unloaded: the whole array may look different.
    virtual void ArrayChanged() = 0;
    virtual void DragBegun(int16 index) = 0;
    // A visible cell's Tag changed; what it looks like may not have.
    virtual void TagChanged(int16 /*index*/) {}
    // A cell, shown or not, has a new place or size.
    virtual void CellMoved(int16 /*index*/) {}
};

class ImageArray {
public:
    ImageArray(float twipsPerPixelX, float twipsPerPixelY);

    // Throws std::out_of_range for an element that is not loaded.
    const Cell& operator[](int16 index) const { return cells_[Checked(index)]; }
    // For loops that keep within 0 ... UBound() themselves. An element that
    // is not loaded reads as a hidden cell with no state.
    const Cell& Unchecked(int16 index) const { return cells_[static_cast<std::size_t>(index)]; }
    // nullptr for an element that is not loaded.
    const Cell* TryGet(int16 index) const
    {
        const auto i = static_cast<std::size_t>(index);
        return index >= 0 && i < cells_.size() && cells_[i].Loaded ? &cells_[i] : nullptr;
    }
    int16 UBound() const { return static_cast<int16>(cells_.size() - 1); }

    // Copies the template's current settings; the new element starts hidden.
    // Throws std::invalid_argument when the element is loaded already.
    void Load(int16 index);
    // Throws std::invalid_argument for the template, std::out_of_range for an
    // element not loaded.
    void Unload(int16 index);

    void SetTag(int16 index, CellTag tag);
    void SetEnabled(int16 index, bool enabled) { cells_[Checked(index)].Enabled = enabled; }
    void SetDragIcon(int16 index, const Picture* icon) { cells_[Checked(index)].DragIcon = icon; }
    void SetPicture(int16 index, const Picture* picture);
    void SetVisible(int16 index, bool visible);
    void SetBorderStyle(int16 index, int16 style);
    void SetLeft(int16 index, float left);
    void SetTop(int16 index, float top);
    void SetSize(int16 index, float width, float height);  // pictureless elements only
    void Drag(int16 index);

    void SetObserver(ImageArrayObserver* observer) { observer_ = observer; }
    float TwipsPerPixelX() const { return twipsPerPixelX_; }
    float TwipsPerPixelY() const { return twipsPerPixelY_; }

private:
    std::size_t Checked(int16 index) const;
    void FitToPicture(Cell& cell) const;
    void Changed(int16 index) const;
    void Moved(int16 index) const;
    // A change of place, size or border: both the old and the new rectangle change.
    template <typename Change>
    void Reshape(int16 index, Change change);

    std::vector<Cell> cells_;
    float twipsPerPixelX_;
    float twipsPerPixelY_;
    ImageArrayObserver* observer_ = nullptr;
};

} // namespace kobant
