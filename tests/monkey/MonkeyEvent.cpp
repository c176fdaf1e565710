// SPDX-License-Identifier: GPL-3.0-or-later
#include "MonkeyEvent.h"

#include <sstream>

namespace kobant::monkey {
namespace {

const char* ButtonName(model::Button button)
{
    switch (button) {
    case model::Button::Left: return "left";
    case model::Button::Right: return "right";
    case model::Button::Middle: return "middle";
    }
    return "?";
}

std::string PlaceText(const Place& p)
{
    std::ostringstream out;
    switch (p.where) {
    case Where::Cell: out << "cell " << p.cell << " at " << p.fx << "%," << p.fy << "%"; break;
    case Where::Gap: out << "the gap " << (p.side == 0 ? "right of" : "below") << " cell " << p.cell; break;
    case Where::Strip: out << "the toolbar strip at " << p.fx << "%," << p.fy << "%"; break;
    case Where::Outside:
        out << "outside the window, " << p.fx << "px beyond the " << (p.side == 0 ? "left" : p.side == 1 ? "right" : p.side == 2 ? "bottom" : "top")
            << " edge";
        break;
    }
    return out.str();
}

const char* KeyText(KeyName key)
{
    switch (key) {
    case KeyName::Up: return "Up";
    case KeyName::Down: return "Down";
    case KeyName::Left: return "Left";
    case KeyName::Right: return "Right";
    case KeyName::Space: return "Space";
    case KeyName::Return: return "Return";
    case KeyName::Enter: return "keypad Enter";
    case KeyName::Escape: return "Escape";
    case KeyName::Tab:
    case KeyName::Backtab: return "Tab";
    }
    return "?";
}

std::string BoxText(const char* name, const BoxInput& box)
{
    return std::string(name) + (box.typed ? " typed \"" : " set to \"") + box.text + "\"";
}

} // namespace

std::string Describe(const MonkeyEvent& e)
{
    std::ostringstream out;
    const std::string keys = std::string(e.shift ? "+shift" : "") + (e.control ? "+ctrl" : "") + (e.alt ? "+alt" : "");
    switch (e.kind) {
    case Kind::Key:
        out << "key " << (e.shift ? "Shift+" : "") << (e.control ? "Ctrl+" : "") << (e.alt ? "Alt+" : "")
            << (e.keypad ? "keypad " : "") << KeyText(e.key);
        if (e.count > 1)
            out << ", held for " << e.count << " presses";
        break;
    case Kind::Press: out << "press " << ButtonName(e.button) << keys << " on " << PlaceText(e.place); break;
    case Kind::Move: out << "move to " << PlaceText(e.place); break;
    case Kind::Release: out << "release " << ButtonName(e.button) << " over " << PlaceText(e.place); break;
    case Kind::DragTick: out << "dTimer tick"; break;
    case Kind::ClockTick: out << "CntTimer tick"; break;
    case Kind::ClockBurst: out << e.count << " CntTimer ticks"; break;
    case Kind::StartButton: out << "click the start button"; break;
    case Kind::StartCommand: out << "choose 開始(&S)"; break;
    case Kind::TakeBack: out << "choose 一手もどす(&U)"; break;
    case Kind::Options:
        out << "settings: " << BoxText("width", e.options.width) << ", " << BoxText("height", e.options.height) << ", "
            << BoxText("gap", e.options.gap) << (e.options.border ? ", border" : "") << (e.options.random ? ", random hole" : "")
            << (e.options.ok ? ", OK" : ", cancel");
        break;
    }
    return out.str();
}

} // namespace kobant::monkey
