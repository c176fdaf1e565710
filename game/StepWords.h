// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told of each step of a game, in whole sentences
// (UTF-8). Cells come named the way the board names them to readers.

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

inline std::string NewGame(int rows, int columns, const std::string& hole)
{
    return "新しいゲームを始めました。" + std::to_string(rows) + " 行 " + std::to_string(columns) + " 列、穴は " + hole;
}

inline std::string Seconds(const std::string& caption) { return "経過時間 " + caption + " 秒"; }

} // namespace kobant::StepWords
