// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game reaches of its main window and of the window system. The
// toolkit implements it over Qt; tests implement it with plain fakes.

#include "CellTag.h"
#include "Outcome.h"
#include "toolkit/Controls.h"
#include "toolkit/ImageArray.h"
#include "toolkit/Int16.h"
#include "toolkit/Picture.h"

#include <string>

namespace kobant {

// The pictures of the hidden holders that cells show by reference.
struct CellPictures {
    const Picture* pinIcon = nullptr;      // a peg
    const Picture* nonIcon = nullptr;      // an empty hole
    const Picture* okIcon = nullptr;       // a hole in a raised frame
    const Picture* curPinIcon = nullptr;   // a hole in a sunken frame
    const Picture* pindragIcon = nullptr;  // the lifted peg
};

class MainForm {
public:
    virtual ~MainForm() = default;

    virtual ImageArray& pin() = 0;
    virtual Timer& dTimer() = 0;
    virtual Timer& CntTimer() = 0;
    virtual Label& lblTime() = 0;
    virtual MenuItem& menuUndo() = 0;
    virtual const CellPictures& Pictures() const = 0;

    // Height of the toolbar strip, twips.
    virtual float frmHeight() const = 0;
    // The window's outer size, frame included, twips.
    virtual void SetWindowSize(float width, float height) = 0;

    virtual float TwipsPerPixelX() const = 0;
    virtual float TwipsPerPixelY() const = 0;
    virtual int16 GetSystemMetrics(int16 index) const = 0;
    virtual int16 GetAsyncKeyState(int16 key) = 0;

    // What a handler did, as soon as it is done. The end's report returns
    // once the player has closed its message.
    virtual void Report(const Outcome& what) = 0;

    virtual void Randomize() = 0;
    virtual float Rnd() = 0;
};

} // namespace kobant
