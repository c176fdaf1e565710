// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include "JumpRules.h"
#include "toolkit/Numbers.h"
#include "toolkit/SystemMetrics.h"

namespace kobant {

SettingsFault Game::CheckSettings(const Settings& candidate) const
{
    LayoutMeasures measures;
    measures.twipsPerPixelX = form_.TwipsPerPixelX();
    measures.twipsPerPixelY = form_.TwipsPerPixelY();
    measures.cellWidthPx = form_.Pictures().pinIcon->WidthPx;
    measures.cellHeightPx = form_.Pictures().pinIcon->HeightPx;
    measures.stripTwips = form_.frmHeight();
    return kobant::CheckSettings(candidate, measures);
}

bool Game::Start()
{
    if (CheckSettings(settings) != SettingsFault::None)
        return false;
    const float X = form_.TwipsPerPixelX();
    const float Y = form_.TwipsPerPixelY();
    fields_.PinMgTwips = CInt16(static_cast<float>(settings.PinMg) * X);
    boardWidth_ = settings.MaxPinWidth;

    form_.dTimer().SetEnabled(false);
    lifted_ = false;
    form_.CntTimer().SetEnabled(false);
    fields_.TimeCnt = 0;
    form_.lblTime().SetCaption("0");
    fields_.UndoTo = fields_.UndoFrom = fields_.UndoMid = 0;
    form_.menuUndo().SetEnabled(false);

    ImageArray& pin = form_.pin();
    const int oldCells = pin.UBound();
    for (int i = 1; i <= oldCells; ++i)
        pin.Unload(static_cast<int16>(i));
    pin.SetBorderStyle(0, settings.PinBorder);

    const Picture* pinIcon = form_.Pictures().pinIcon;
    const auto P = static_cast<float>(fields_.PinMgTwips);
    const float S = form_.frmHeight();
    int16 a = 1;
    const int rows = settings.MaxPinHeight;
    for (int i = 1; i <= rows; ++i) {
        const int columns = settings.MaxPinWidth;
        for (int j = 1; j <= columns; ++j) {
            pin.Load(a);
            pin.SetPicture(a, pinIcon);
            const float W = pin[a].Width;
            const float H = pin[a].Height;
            pin.SetLeft(a, P + (P + W) * static_cast<float>(j - 1));
            pin.SetTop(a, P + (P + H) * static_cast<float>(i - 1) + S);
            pin.SetTag(a, CellTag::Set);
            pin.SetVisible(a, true);
            a = Add16(a, 1);
        }
    }

    int16 hole = 1;
    if (settings.StartRndFlag == 1) {
        form_.Randomize();
        const float r = form_.Rnd();
        // In double precision N * r stays below N, so the hole stays on the board.
        hole = Floor16(static_cast<double>(pin.UBound()) * r + 1.0);
    }
    SetCell(hole, CellTag::Non, form_.Pictures().nonIcon);

    const Cell& last = pin[Sub16(a, 1)];
    const auto metric = [this](int16 index) { return static_cast<float>(form_.GetSystemMetrics(index)); };
    form_.SetWindowSize(last.Width + last.Left + P + 2 * metric(SM_CXDLGFRAME) * X,
                        last.Height + last.Top + P + metric(SM_CYCAPTION) * Y + metric(SM_CYMENU) * Y
                            + 2 * metric(SM_CYDLGFRAME) * Y);
    form_.Report(outcome::NewBoard{settings.MaxPinHeight, settings.MaxPinWidth, hole});
    return true;
}

void Game::SetCell(int16 index, CellTag tag, const Picture* picture)
{
    ImageArray& pin = form_.pin();
    pin.SetTag(index, tag);
    pin.SetPicture(index, picture);
}

int16 Game::CanJump(int16 cell, int16 offset, int16 rowStep) const
{
    return kobant::CanJump(form_.pin(), fields_.PinMgTwips, cell, offset, rowStep);
}

void Game::MarkJump(int16 cell, int16 offset, int16 rowStep)
{
    kobant::MarkJump(form_.pin(), fields_.PinMgTwips, cell, offset, rowStep);
}

void Game::ClearOkMarks() { kobant::ClearOkMarks(form_.pin(), form_.Pictures().nonIcon); }

int16 Game::CheckNoMove() const
{
    return kobant::CheckNoMove(form_.pin(), boardWidth_, fields_.PinMgTwips);
}

int16 Game::IsJumpDistance(int16 cell) const
{
    return kobant::IsJumpDistance(fields_.DragPin, cell, boardWidth_);
}

} // namespace kobant
