// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

// readSettings on three arbitrary texts (the input split at its first two newlines): it returns
// or raises OverflowError, and each field is the text's number rounded to an Int16.
#include "drill/drill_engine.h"
#include "fuzz/fuzz_input.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// toInt16's contract as properties: an Int16 exactly when -32768.5 <= value < 32767.5 (a half
// at either end goes to its even neighbour, -32768 and 32768), and then the integer within a
// half of the value, at a tie the even one.
void requireInt16Contract(double value, std::optional<int> result) {
    const bool inRange = value >= -32768.5 && value < 32767.5; // false for NaN
    fuzz::require(result.has_value() == inRange, "toInt16 overflows exactly outside its range");
    if (!result)
        return;
    // Exact: the two lie within a half of each other (Sterbenz), or the result is 0.
    const double distance = std::fabs(value - *result);
    fuzz::require(distance <= 0.5, "toInt16 gives the nearest integer");
    if (distance == 0.5)
        fuzz::require(*result % 2 == 0, "toInt16 rounds a half to the even integer");
}

std::optional<int> actualInt16(double value) {
    try {
        return drill::toInt16(value);
    } catch (const drill::OverflowError&) {
        return std::nullopt;
    } catch (...) {
        fuzz::require(false, "toInt16 raises nothing but OverflowError");
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Nothing here reads a fraction or the clock: one engine serves every input.
    static const drill::DrillEngine engine([] { return 0.0f; }, [] { return std::uint64_t{0}; });

    const auto texts = fuzz::splitTexts({reinterpret_cast<const char*>(data), size}, 3);
    std::array<std::optional<int>, 3> expected;
    bool anyOverflows = false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const double value = drill::parseNumber(texts[i].view());
        expected[i] = actualInt16(value);
        requireInt16Contract(value, expected[i]);
        anyOverflows = anyOverflows || !expected[i];
    }

    std::optional<drill::DrillSettings> settings;
    try {
        settings = engine.readSettings(texts[0].view(), texts[1].view(), texts[2].view());
    } catch (const drill::OverflowError&) {
        fuzz::require(anyOverflows, "readSettings overflows only for a text without an Int16");
        return 0;
    } catch (...) {
        fuzz::require(false, "readSettings raises nothing but OverflowError");
    }
    fuzz::require(!anyOverflows, "readSettings overflows for a text without an Int16");
    fuzz::require(settings->readingMin == *expected[0], "readingMin is the first text's number");
    fuzz::require(settings->readingMax == *expected[1], "readingMax is the second text's number");
    fuzz::require(settings->tolerance == *expected[2], "tolerance is the third text's number");
    return 0;
}
