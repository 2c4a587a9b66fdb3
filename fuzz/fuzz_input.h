// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace fuzz {

// Ends the run naming the property that broke; libFuzzer then saves the input as a crash.
inline void require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

// A copy of one text in a block of exactly its size, so that AddressSanitizer catches
// a read even one byte past its end.
class ExactText {
public:
    explicit ExactText(std::string_view text)
        : bytes_(std::make_unique<char[]>(text.size())), size_(text.size()) {
        std::copy(text.begin(), text.end(), bytes_.get());
    }
    std::string_view view() const { return {bytes_.get(), size_}; }

private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_;
};

// Splits the text at newlines into `count` texts; the last keeps the rest, newlines and all.
// Texts the input does not reach are empty.
inline std::vector<ExactText> splitTexts(std::string_view text, std::size_t count) {
    std::vector<ExactText> texts;
    texts.reserve(count);
    while (texts.size() + 1 < count) {
        const std::size_t newline = text.find('\n');
        if (newline == std::string_view::npos)
            break;
        texts.emplace_back(text.substr(0, newline));
        text.remove_prefix(newline + 1);
    }
    texts.emplace_back(text);
    while (texts.size() < count)
        texts.emplace_back(std::string_view{});
    return texts;
}

// Reads fixed-width fields from the front of the input; past its end every byte is 0.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Little-endian.
    std::int16_t int16() {
        const auto low = static_cast<std::uint16_t>(byte());
        const auto high = static_cast<std::uint16_t>(byte());
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
    }
    std::uint32_t uint24() {
        const std::uint32_t low = byte();
        const std::uint32_t middle = byte();
        const std::uint32_t high = byte();
        return low | middle << 8 | high << 16;
    }
    std::string_view rest() {
        const std::size_t from = pos_ < size_ ? pos_ : size_;
        pos_ = size_;
        return {reinterpret_cast<const char*>(data_) + from, size_ - from};
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

} // namespace fuzz
