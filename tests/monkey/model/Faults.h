// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a check found wrong, as lines a person can read.

#include <sstream>
#include <string>
#include <vector>

namespace kobant::model {

class Faults {
public:
    template <typename... Parts>
    void Add(const Parts&... parts)
    {
        if (lines_.size() >= MaxLines)
            return;  // the first few tell the story
        std::ostringstream line;
        (line << ... << parts);
        lines_.push_back(line.str());
    }
    bool Any() const { return !lines_.empty(); }
    const std::vector<std::string>& Lines() const { return lines_; }
    std::string Text() const;
    void Clear() { lines_.clear(); }

private:
    static constexpr std::size_t MaxLines = 12;
    std::vector<std::string> lines_;
};

inline std::string Faults::Text() const
{
    std::string text;
    for (const std::string& line : lines_)
        text += "  " + line + "\n";
    return text;
}

} // namespace kobant::model
