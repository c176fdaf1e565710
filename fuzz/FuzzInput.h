// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fuzzer's bytes, read front to back; once they run out every read is 0,
// so any byte string is a complete input.

#include <cstddef>
#include <cstdint>

namespace kobant::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool More() const { return at_ < size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::int16_t Int16()
    {
        const auto high = static_cast<unsigned>(Byte());
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(high << 8 | Byte()));
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace kobant::fuzz
