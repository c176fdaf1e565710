// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parameterised cases carry a name, which becomes the test's name.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kobant::gui {
namespace {

// Failures name the case instead of dumping its bytes. It lives in the
// unnamed namespace that holds each file's cases, where GoogleTest finds it.
template <typename Case>
    requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace

struct ByCaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

} // namespace kobant::gui
