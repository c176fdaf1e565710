// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told of each step of a game, in whole sentences
// (UTF-8). Cells come named the way the board names them to readers.

#include "Outcome.h"

#include <functional>
#include <string>

namespace kobant::StepWords {

inline std::string PickedUp(const std::string& cell) { return cell + " のピンを持ち上げました"; }

inline std::string Jumped(const std::string& landing, const std::string& over)
{
    return landing + " に着地しました。" + over + " のピンを取りました";
}

inline std::string Refused(const std::string& cell, const std::string& from)
{
    return cell + " には着地できません。ピンを " + from + " に戻しました";
}

inline std::string PutBack(const std::string& from) { return "ピンを " + from + " に戻しました"; }

inline std::string TakenBack(const std::string& from, const std::string& over, const std::string& landing)
{
    return "一手もどしました。" + landing + " のピンを " + from + " に戻し、" + over + " にピンを戻しました";
}

std::string NewGame(int rows, int columns, const std::string& hole);

inline std::string Seconds(const std::string& caption) { return "経過時間 " + caption + " 秒"; }

using CellNamer = std::function<std::string(int16 index)>;

// The sentence a step is told in; empty for the end, whose message says it.
std::string Of(const Outcome& what, const CellNamer& cellName);

} // namespace kobant::StepWords
