// SPDX-License-Identifier: GPL-3.0-or-later
// The oracle's comparisons: a new board against the grid, each change of the
// pegs against the reference board, what every sound program keeps, and
// the full prediction.

#include "GameOracle.h"

#include <algorithm>

namespace kobant::model {
namespace {

bool IsPeg(const CellView& cell) { return cell.tag == CellTag::Set; }

std::string TagName(CellTag tag)
{
    switch (tag) {
    case CellTag::Set: return "\"set\"";
    case CellTag::Non: return "\"non\"";
    case CellTag::Ok: return "\"ok\"";
    case CellTag::Blank: return "no state";
    }
    return "?";
}

bool RecordHeld(const GameFields& f) { return f.UndoFrom != 0 || f.UndoMid != 0 || f.UndoTo != 0; }

} // namespace

void GameOracle::SetBoardFrom(const Snapshot& observed, ReferenceBoard& board) const
{
    const Settings& s = expected_.settings;
    board = ReferenceBoard(s.MaxPinWidth, s.MaxPinHeight, 1);
    for (int i = 1; i <= observed.Cells() && i <= board.Cells(); ++i)
        board.SetPeg(i, IsPeg(observed.Cell(i)));
}

bool GameOracle::CheckNewBoard(const Snapshot& observed, Faults& faults)
{
    const Settings& s = expected_.settings;
    const int cells = s.MaxPinWidth * s.MaxPinHeight;
    if (observed.Cells() != cells) {
        faults.Add("the new board has ", observed.Cells(), " cells, not ", s.MaxPinWidth, " x ", s.MaxPinHeight);
        return false;
    }
    if (holeOpen_) {
        int holes = 0;
        for (int i = 1; i <= cells; ++i)
            if (observed.Cell(i).tag != CellTag::Set) {
                ++holes;
                expectedHole_ = i;
            }
        if (holes != 1) {
            faults.Add("the new board has ", holes, " holes, not one");
            return false;
        }
        expected_.board = ReferenceBoard(s.MaxPinWidth, s.MaxPinHeight, expectedHole_);
        std::fill(expected_.looks.begin() + 1, expected_.looks.end(), Look::Pin);
        expected_.looks[static_cast<std::size_t>(expectedHole_)] = Look::Non;
        holeOpen_ = false;
    }
    // Rows and columns lie a whole cell and one gap apart, exactly: the jump
    // rules compare positions for equality.
    const double gap = GapTwips(s, measures_);
    if (observed.fields.PinMgTwips != gap)
        faults.Add("PinMgTwips is ", observed.fields.PinMgTwips, ", not ", gap);
    const int border = s.PinBorder == 1 ? 2 : 0;
    const double width = (measures_.cellWidthPx + border) * static_cast<double>(measures_.twipsPerPixelX);
    const double height = (measures_.cellHeightPx + border) * static_cast<double>(measures_.twipsPerPixelY);
    for (int i = 1; i <= cells; ++i) {
        const CellView& cell = observed.Cell(i);
        const int row = (i - 1) / s.MaxPinWidth, column = (i - 1) % s.MaxPinWidth;
        const double left = gap + (gap + width) * column;
        const double top = gap + (gap + height) * row + measures_.stripTwips;
        if (cell.width != width || cell.height != height || cell.left != left || cell.top != top) {
            faults.Add("cell ", i, " lies at ", cell.left, ", ", cell.top, " size ", cell.width, " x ", cell.height,
                       "; the grid puts it at ", left, ", ", top, " size ", width, " x ", height);
            return false;
        }
    }
    return true;
}

void GameOracle::CheckTransition(const Snapshot& observed, Faults& faults)
{
    if (observed.Cells() != seen_.Cells()) {
        faults.Add("the board changed from ", seen_.Cells(), " to ", observed.Cells(), " cells without a new game");
        return;
    }
    std::vector<int> gained, lost;
    for (int i = 1; i <= seen_.Cells(); ++i) {
        const bool now = IsPeg(observed.Cell(i));
        if (now != seen_.Peg(i))
            (now ? gained : lost).push_back(i);
    }
    if (gained.empty() && lost.empty())
        return;
    const GameFields& before = last_.fields;
    const GameFields& after = observed.fields;
    const bool ended = !observed.Cell(1).enabled && last_.Cell(1).enabled;
    if (gained.size() == 1 && lost.size() == 2) {
        const int to = gained[0];
        const int from = seen_.Between(lost[0], to) == lost[1] ? lost[0] : lost[1];
        const int over = from == lost[0] ? lost[1] : lost[0];
        if (seen_.Between(from, to) != over || !seen_.Legal(from, to)) {
            faults.Add("the game jumped from ", lost[0], " or ", lost[1], " to ", to,
                       ", which is no legal jump on the board before it");
            return;
        }
        const bool recorded = after.UndoFrom == from && after.UndoMid == over && after.UndoTo == to;
        if (!recorded && !(ended && !RecordHeld(after)))
            faults.Add("the jump ", from, " over ", over, " to ", to, " is recorded as ", after.UndoFrom, " ",
                       after.UndoMid, " ", after.UndoTo);
        seen_.Jump(from, to);
        ++jumps_;
        return;
    }
    if (gained.size() == 2 && lost.size() == 1) {
        const bool isRecord = lost[0] == before.UndoTo
                              && ((gained[0] == before.UndoFrom && gained[1] == before.UndoMid)
                                  || (gained[1] == before.UndoFrom && gained[0] == before.UndoMid));
        if (!isRecord || RecordHeld(after))
            faults.Add("pegs came back at ", gained[0], " and ", gained[1], " and went from ", lost[0],
                       ", which is not the take-back of the record ", before.UndoFrom, " ", before.UndoMid, " ",
                       before.UndoTo, " (record now ", after.UndoFrom, " ", after.UndoMid, " ", after.UndoTo, ")");
        for (int cell : gained)
            seen_.SetPeg(cell, true);
        seen_.SetPeg(lost[0], false);
        return;
    }
    faults.Add("the pegs changed by ", static_cast<int>(gained.size()) - static_cast<int>(lost.size()), " (",
               gained.size(), " gained, ", lost.size(), " lost): neither one jump nor one take-back");
    SetBoardFrom(observed, seen_);
}

void GameOracle::CheckInvariants(const Snapshot& o, bool justEnded, Faults& faults) const
{
    const Settings& s = o.settings;
    const int cells = o.Cells();
    if (cells != s.MaxPinWidth * s.MaxPinHeight)
        faults.Add("the board has ", cells, " cells for settings ", s.MaxPinWidth, " x ", s.MaxPinHeight);
    if (!o.cells.empty() && (o.Cell(0).visible || o.Cell(0).tag != CellTag::Blank))
        faults.Add("the template pin(0) is shown or has a state");
    const GameFields& f = o.fields;
    const bool dragging = o.dragWatch;
    const bool pinInRange = f.DragPin >= 1 && f.DragPin <= cells;
    if (dragging && (!pinInRange || o.Cell(f.DragPin).tag != CellTag::Set || o.Cell(f.DragPin).look != Look::CurPin))
        faults.Add("a drag goes on from cell ", f.DragPin, ", which does not hold a lifted peg");
    const std::vector<int> landings = dragging && pinInRange ? seen_.Landings(f.DragPin) : std::vector<int>{};
    bool enabled = cells == 0 || o.Cell(1).enabled;
    for (int i = 1; i <= cells; ++i) {
        const CellView& cell = o.Cell(i);
        if (!cell.visible)
            faults.Add("cell ", i, " is hidden");
        if (cell.enabled != enabled) {
            faults.Add("cell ", i, " is ", cell.enabled ? "enabled" : "disabled", " but cell 1 is not");
            enabled = true;
        }
        const bool lifted = dragging && i == f.DragPin;
        switch (cell.tag) {
        case CellTag::Set:
            if (cell.look != (lifted ? Look::CurPin : Look::Pin))
                faults.Add("cell ", i, " holds a peg but shows ", LookName(cell.look));
            break;
        case CellTag::Non:
            if (cell.look != Look::Non)
                faults.Add("cell ", i, " is a hole but shows ", LookName(cell.look));
            break;
        case CellTag::Ok:
            if (cell.look != Look::Non && cell.look != Look::Ok)
                faults.Add("cell ", i, " is \"ok\" but shows ", LookName(cell.look));
            if (!dragging)
                faults.Add("cell ", i, " is \"ok\" with no drag going on");
            else if (!std::binary_search(landings.begin(), landings.end(), i))
                faults.Add("cell ", i, " is \"ok\" but no legal jump from cell ", f.DragPin, " lands there");
            break;
        case CellTag::Blank: faults.Add("cell ", i, " has no state"); break;
        }
    }
    const bool record = RecordHeld(o.fields);
    if (record && (f.UndoFrom == 0 || f.UndoMid == 0 || f.UndoTo == 0))
        faults.Add("the take-back record is partly set: ", f.UndoFrom, " ", f.UndoMid, " ", f.UndoTo);
    if (record != o.undoEnabled)
        faults.Add("take-back is ", o.undoEnabled ? "enabled" : "disabled", " while the record is ",
                   record ? "held" : "empty");
    if (record && f.UndoFrom >= 1 && f.UndoTo <= cells && f.UndoFrom <= cells && f.UndoMid >= 1 && f.UndoMid <= cells
        && f.UndoTo >= 1) {
        if (seen_.Between(f.UndoFrom, f.UndoTo) != f.UndoMid || o.Cell(f.UndoTo).tag != CellTag::Set
            || o.Cell(f.UndoFrom).tag == CellTag::Set || o.Cell(f.UndoMid).tag == CellTag::Set)
            faults.Add("the take-back record ", f.UndoFrom, " ", f.UndoMid, " ", f.UndoTo,
                       " names no jump that the board shows");
    }
    if (!enabled) {
        if (o.dragWatch || o.clock || record)
            faults.Add("the game is over but a timer runs or a record is held");
        if (justEnded && seen_.AnyJump())
            faults.Add("the game ended with a jump left");
    }
    if (o.caption != std::to_string(f.TimeCnt) || f.TimeCnt < 0 || f.TimeCnt > MaxSeconds)
        faults.Add("the clock shows \"", o.caption, "\" for TimeCnt ", f.TimeCnt);
    int ends = 0;
    for (const Message& message : o.messages) {
        if (message.style == WarningStyle && message.text == InvalidSizeText)
            continue;
        ++ends;
        const std::string text = GameEndText(seen_.Pegs(), o.caption);
        if (!justEnded || message.text != text || message.style != InformationStyle)
            faults.Add("the message \"", message.text, "\" (style ", message.style, ") does not tell this board's end: \"",
                       text, "\"");
    }
    if (justEnded && ends != 1)
        faults.Add("the game ended with ", ends, " messages");
}

void GameOracle::CheckPredicted(const Snapshot& o, Faults& faults) const
{
    const Expected& e = expected_;
    if (!(o.settings == e.settings))
        faults.Add("the settings are ", o.settings.MaxPinWidth, " x ", o.settings.MaxPinHeight, " gap ",
                   o.settings.PinMg, " border ", o.settings.PinBorder, " rnd ", o.settings.StartRndFlag,
                   "; they should be ", e.settings.MaxPinWidth, " x ", e.settings.MaxPinHeight, " gap ",
                   e.settings.PinMg, " border ", e.settings.PinBorder, " rnd ", e.settings.StartRndFlag);
    if (o.Cells() != e.board.Cells()) {
        faults.Add("the board has ", o.Cells(), " cells, not ", e.board.Cells());
        return;
    }
    for (int i = 1; i <= o.Cells(); ++i) {
        const CellView& cell = o.Cell(i);
        const auto k = static_cast<std::size_t>(i);
        const CellTag tag = e.board.Peg(i) ? CellTag::Set : e.marks[k] ? CellTag::Ok : CellTag::Non;
        if (cell.tag != tag || cell.look != e.looks[k])
            faults.Add("cell ", i, " is ", TagName(cell.tag), " showing ", LookName(cell.look), "; it should be ",
                       TagName(tag), " showing ", LookName(e.looks[k]));
        if (cell.enabled != e.enabled)
            faults.Add("cell ", i, " should be ", e.enabled ? "enabled" : "disabled");
    }
    const GameFields& f = o.fields;
    if (f.DragPin != e.dragPin)
        faults.Add("DragPin is ", f.DragPin, ", not ", e.dragPin);
    if (f.UndoFrom != e.undoFrom || f.UndoMid != e.undoMid || f.UndoTo != e.undoTo)
        faults.Add("the take-back record is ", f.UndoFrom, " ", f.UndoMid, " ", f.UndoTo, ", not ", e.undoFrom, " ",
                   e.undoMid, " ", e.undoTo);
    if (o.undoEnabled != e.undoEnabled)
        faults.Add("take-back should be ", e.undoEnabled ? "enabled" : "disabled");
    if (o.dragWatch != e.dragWatch)
        faults.Add("the drag watch should be ", e.dragWatch ? "on" : "off");
    if (o.clock != e.clock)
        faults.Add("the clock should be ", e.clock ? "running" : "stopped");
    if (f.TimeCnt != e.time || o.caption != e.caption)
        faults.Add("the clock is at ", f.TimeCnt, " showing \"", o.caption, "\"; it should be at ", e.time);
    if (o.messages != e.messages) {
        faults.Add(o.messages.size(), " messages were shown, ", e.messages.size(), " expected");
        for (const Message& m : o.messages)
            faults.Add("  shown: \"", m.text, "\" style ", m.style);
        for (const Message& m : e.messages)
            faults.Add("  expected: \"", m.text, "\" style ", m.style);
    }
}

void GameOracle::TakeUp(const Snapshot& o)
{
    Expected& e = expected_;
    e.board = seen_;
    const auto size = static_cast<std::size_t>(o.Cells()) + 1;
    e.marks.assign(size, 0);
    e.looks.assign(size, Look::None);
    for (int i = 1; i <= o.Cells(); ++i) {
        e.marks[static_cast<std::size_t>(i)] = o.Cell(i).tag == CellTag::Ok ? 1 : 0;
        e.looks[static_cast<std::size_t>(i)] = o.Cell(i).look;
    }
    e.enabled = o.Cells() == 0 || o.Cell(1).enabled;
    e.dragWatch = o.dragWatch;
    e.clock = o.clock;
    e.dragPin = o.fields.DragPin;
    e.time = o.fields.TimeCnt;
    e.caption = o.caption;
    e.undoFrom = o.fields.UndoFrom;
    e.undoMid = o.fields.UndoMid;
    e.undoTo = o.fields.UndoTo;
    e.undoEnabled = o.undoEnabled;
}

void GameOracle::Check(const Snapshot& observed, Faults& faults)
{
    bool justEnded = false;
    if (newBoard_) {
        CheckNewBoard(observed, faults);
        SetBoardFrom(observed, seen_);
    } else {
        justEnded = observed.Cells() > 0 && last_.Cells() > 0 && !observed.Cell(1).enabled && last_.Cell(1).enabled;
        CheckTransition(observed, faults);
    }
    CheckInvariants(observed, justEnded, faults);
    ++checks_;
    CheckPredicted(observed, faults);
    if (justEnded)
        ++gamesEnded_;
    if (faults.Any())
        TakeUp(observed);  // go on from what the game did
    expected_.messages.clear();
    newBoard_ = false;
    last_ = observed;
    last_.messages.clear();
}

} // namespace kobant::model
