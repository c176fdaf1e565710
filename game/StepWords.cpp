// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepWords.h"

#include "BoardWords.h"

namespace kobant::StepWords {
namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

std::string NewGame(int rows, int columns, const std::string& hole)
{
    return "新しいゲームを始めました。" + BoardWords::Size(rows, columns) + "、穴は " + hole;
}

std::string Of(const Outcome& what, const CellNamer& cellName)
{
    return std::visit(
        Overloaded{
            [&](const outcome::PickedUp& s) { return PickedUp(cellName(s.at)); },
            [&](const outcome::Jumped& s) { return Jumped(cellName(s.to), cellName(s.over)); },
            // Let go on its own cell, the peg is simply back.
            [&](const outcome::Refused& s) {
                return s.at == s.backTo ? PutBack(cellName(s.backTo)) : Refused(cellName(s.at), cellName(s.backTo));
            },
            [&](const outcome::PutBack& s) { return PutBack(cellName(s.to)); },
            [&](const outcome::TakenBack& s) { return TakenBack(cellName(s.from), cellName(s.over), cellName(s.to)); },
            [&](const outcome::NewBoard& s) { return NewGame(s.rows, s.columns, cellName(s.hole)); },
            [](const outcome::Ended&) { return std::string(); },
        },
        what);
}

} // namespace kobant::StepWords
