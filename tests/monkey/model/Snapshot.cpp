// SPDX-License-Identifier: GPL-3.0-or-later
#include "Snapshot.h"

#include "tests/support/BoardText.h"

namespace kobant::model {
namespace {

Look LookOf(const Picture* picture, const CellPictures& pictures)
{
    if (!picture)
        return Look::None;
    if (picture == pictures.pinIcon)
        return Look::Pin;
    if (picture == pictures.nonIcon)
        return Look::Non;
    if (picture == pictures.okIcon)
        return Look::Ok;
    if (picture == pictures.curPinIcon)
        return Look::CurPin;
    if (picture == pictures.pindragIcon)
        return Look::Drag;
    return Look::Foreign;
}

} // namespace

const char* LookName(Look look)
{
    switch (look) {
    case Look::None: return "no picture";
    case Look::Pin: return "pinIcon";
    case Look::Non: return "nonIcon";
    case Look::Ok: return "okIcon";
    case Look::CurPin: return "curPinIcon";
    case Look::Drag: return "pindragIcon";
    case Look::Foreign: return "a picture of no holder";
    }
    return "?";
}

Snapshot Capture(const SnapshotSources& sources)
{
    Snapshot shot;
    const int last = sources.pin.UBound();
    shot.cells.resize(static_cast<std::size_t>(last) + 1);
    for (int i = 0; i <= last; ++i) {
        const Cell* cell = sources.pin.TryGet(static_cast<int16>(i));
        if (!cell)
            continue;  // reads as a hidden cell with no state
        CellView& view = shot.cells[static_cast<std::size_t>(i)];
        view.tag = cell->Tag;
        view.look = LookOf(cell->picture, sources.pictures);
        view.enabled = cell->Enabled;
        view.visible = cell->Visible;
        view.left = cell->Left;
        view.top = cell->Top;
        view.width = cell->Width;
        view.height = cell->Height;
    }
    shot.fields = sources.game.fields();
    shot.settings = sources.game.settings;
    shot.dragWatch = sources.dragWatch;
    shot.clock = sources.clock;
    shot.undoEnabled = sources.undoEnabled;
    shot.caption = sources.caption;
    shot.messages = sources.messages;
    return shot;
}

std::string BoardText(const Snapshot& snapshot)
{
    using testing::Shows;
    const auto shows = [](Look look) {
        return look == Look::Pin      ? Shows::Peg
               : look == Look::Non    ? Shows::Hole
               : look == Look::Ok     ? Shows::Raised
               : look == Look::CurPin ? Shows::Sunken
                                      : Shows::Other;
    };
    return testing::BoardText(snapshot.settings.MaxPinWidth, snapshot.Cells(), [&](int i) {
        const CellView& cell = snapshot.Cell(i);
        return testing::CellLetter(cell.tag, shows(cell.look));
    });
}

} // namespace kobant::model
