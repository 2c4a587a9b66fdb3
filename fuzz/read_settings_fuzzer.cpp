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

// toInt16's contract from the standard library: in the default rounding mode nearbyint
// rounds half to even. Empty when the value has no Int16.
std::optional<int> referenceInt16(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<int>(rounded);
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
        expected[i] = referenceInt16(value);
        fuzz::require(actualInt16(value) == expected[i], "toInt16 rounds half to even, in range");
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
