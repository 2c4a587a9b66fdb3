// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "drill/drill_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace drill {
namespace {

// The largest float below 1.0, the top of the [0, 1) range a fraction can take; with it a draw
// reaches the top of its range, e.g. 15 + floor(largestBelowOne × 2986) = 15 + 2985 = 3000.
const float largestBelowOne = std::nextafter(1.0f, 0.0f);

// An engine whose random source hands out the given fractions in order.
DrillEngine scriptedEngine(std::vector<float> fractions, Int16 staffConstant = firstStaffConstant) {
    // The deque is held through a shared_ptr so the lambda copied into the engine, and any copy of
    // that engine, pop from the same queue. Each problem takes three fractions in order: r1 for
    // the first reading, r2 for the second, r3 for the black/red difference.
    auto queue = std::make_shared<std::deque<float>>(fractions.begin(), fractions.end());
    DrillEngine engine(
        [queue] {
            const float r = queue->front();
            queue->pop_front();
            return r;
        },
        nullptr);
    // The staff constant K enters only the red reading, red = first + K − blackRedDiff; under
    // firstStaffConstant the first case gives 15 + 4687 − (−6) = 4708.
    engine.setStaffConstant(staffConstant);
    return engine;
}

// One scripted draw: the settings, the three fractions, the staff constant and the five texts the
// draw must format to.
struct FormulaCase {
    const char* label;
    DrillSettings settings;
    std::vector<float> fractions; // r1, r2, r3
    Int16 staffConstant;
    ProblemTexts expected;
};

// The cases fit reading = min + floor(r × (max − min + 1)) and blackRedDiff = tol − floor(r3 ×
// (2·tol + 1)). With 15..3000, r2 = 0.5 gives 15 + floor(0.5 × 2986) = 1508; with tol 6, r3 just
// below 1 gives 6 − 12 = −6, and 0.5 gives 6 − 6 = 0.
TEST(GenerateProblem, FollowsTheFormulasForChosenFractions) {
    // Inverted ranges make the span negative: 10..5 spans −4, so r = 0.5 gives 10 + floor(−2) = 8
    // and r just below 1 gives 10 + floor(−3.9999) = 6, while 10..9 spans 0 and always gives 10.
    // Tolerance −3 gives 2·tol + 1 = −5, so r3 just below 1 yields −3 − (−5) = 2. Readings are
    // padded to four digits but five are kept, the height difference keeps four digits after its
    // minus ("-0001"), and the black/red difference is never padded.
    const std::vector<FormulaCase> cases = {
        {"lowest first, middle second, top of the tolerance",
         {15, 3000, 6},
         {0.0f, 0.5f, largestBelowOne},
         firstStaffConstant,
         {.firstBlack = "0015",
          .secondBlack = "1508",
          .redReading = "4708",
          .heightDiff = "-1493",
          .blackRedDiff = "-6"}},
        {"highest first, lowest second, bottom of the tolerance",
         {15, 3000, 6},
         {largestBelowOne, 0.0f, 0.0f},
         firstStaffConstant,
         {.firstBlack = "3000",
          .secondBlack = "0015",
          .redReading = "7681",
          .heightDiff = "2985",
          .blackRedDiff = "6"}},
        {"the other staff",
         {15, 3000, 6},
         {0.5f, 0.5f, 0.5f},
         secondStaffConstant,
         {.firstBlack = "1508",
          .secondBlack = "1508",
          .redReading = "6295",
          .heightDiff = "0000",
          .blackRedDiff = "0"}},
        {"degenerate range",
         {500, 500, 6},
         {0.3f, largestBelowOne, 0.0f},
         firstStaffConstant,
         {.firstBlack = "0500",
          .secondBlack = "0500",
          .redReading = "5181",
          .heightDiff = "0000",
          .blackRedDiff = "6"}},
        {"inverted range, lowest fraction gives min",
         {10, 5, 6},
         {0.0f, largestBelowOne, 0.0f},
         firstStaffConstant,
         {.firstBlack = "0010",
          .secondBlack = "0006",
          .redReading = "4691",
          .heightDiff = "0004",
          .blackRedDiff = "6"}},
        {"inverted range, middle fraction",
         {10, 5, 0},
         {0.5f, 0.25f, 0.5f},
         firstStaffConstant,
         {.firstBlack = "0008",
          .secondBlack = "0009",
          .redReading = "4695",
          .heightDiff = "-0001",
          .blackRedDiff = "0"}},
        {"inverted by one always gives min",
         {10, 9, 0},
         {largestBelowOne, 0.5f, 0.0f},
         firstStaffConstant,
         {.firstBlack = "0010",
          .secondBlack = "0010",
          .redReading = "4697",
          .heightDiff = "0000",
          .blackRedDiff = "0"}},
        {"tolerance zero",
         {15, 3000, 0},
         {0.0f, 0.0f, largestBelowOne},
         firstStaffConstant,
         {.firstBlack = "0015",
          .secondBlack = "0015",
          .redReading = "4702",
          .heightDiff = "0000",
          .blackRedDiff = "0"}},
        {"negative tolerance, lowest fraction",
         {15, 15, -3},
         {0.0f, 0.0f, 0.0f},
         firstStaffConstant,
         {.firstBlack = "0015",
          .secondBlack = "0015",
          .redReading = "4705",
          .heightDiff = "0000",
          .blackRedDiff = "-3"}},
        {"negative tolerance, largest fraction",
         {15, 15, -3},
         {0.0f, 0.0f, largestBelowOne},
         firstStaffConstant,
         {.firstBlack = "0015",
          .secondBlack = "0015",
          .redReading = "4700",
          .heightDiff = "0000",
          .blackRedDiff = "2"}},
        {"five-digit reading",
         {12345, 12345, 0},
         {0.0f, 0.0f, 0.0f},
         firstStaffConstant,
         {.firstBlack = "12345",
          .secondBlack = "12345",
          .redReading = "17032",
          .heightDiff = "0000",
          .blackRedDiff = "0"}},
        {"widest span at the top",
         {0, 32766, 0},
         {largestBelowOne, 0.0f, 0.0f},
         0,
         {.firstBlack = "32766",
          .secondBlack = "0000",
          .redReading = "32766",
          .heightDiff = "32766",
          .blackRedDiff = "0"}},
    };
    // A fresh engine for each case, so fractions left over from one case cannot feed the next; the
    // label names the failing case.
    for (const auto& c : cases) {
        DrillEngine engine = scriptedEngine(c.fractions, c.staffConstant);
        // problemTexts is static and only formats the Problem that generateProblem returned.
        const ProblemTexts texts = DrillEngine::problemTexts(engine.generateProblem(c.settings));
        EXPECT_EQ(texts.firstBlack, c.expected.firstBlack) << c.label;
        EXPECT_EQ(texts.secondBlack, c.expected.secondBlack) << c.label;
        EXPECT_EQ(texts.redReading, c.expected.redReading) << c.label;
        EXPECT_EQ(texts.heightDiff, c.expected.heightDiff) << c.label;
        EXPECT_EQ(texts.blackRedDiff, c.expected.blackRedDiff) << c.label;
    }
}

// Each text is read as a 16-bit integer: blank and non-numeric text read as 0, "2.5" truncates to
// 2, and values past 16 bits throw OverflowError instead of wrapping, e.g. "4e4" = 40000.
TEST(ReadSettings, ReadsEachTextAsAnInt16) {
    const DrillEngine engine;
    const DrillSettings design = engine.readSettings("15", "3000", "6");
    EXPECT_EQ(design.readingMin, 15);
    EXPECT_EQ(design.readingMax, 3000);
    EXPECT_EQ(design.tolerance, 6);

    const DrillSettings blank = engine.readSettings("", "x", "2.5");
    EXPECT_EQ(blank.readingMin, 0);
    EXPECT_EQ(blank.readingMax, 0);
    EXPECT_EQ(blank.tolerance, 2);

    EXPECT_THROW(engine.readSettings("4e4", "3000", "6"), OverflowError);
    EXPECT_THROW(engine.readSettings("15", "9e99", "6"), OverflowError);
    EXPECT_THROW(engine.readSettings("15", "3000", "-1e9"), OverflowError);
}

// Every setting here reads within 16 bits, so each throw comes from generateProblem, at a
// different step: −30000..30000 spans 60001 readings, 30000 + K passes 32767 in the red reading,
// and 2 × 16384 = 32768 for the tolerance span.
TEST(GenerateProblem, RaisesOverflowWhereA16BitLimitIsPassed) {
    struct OverflowCase {
        const char* label;
        const char* min;
        const char* max;
        const char* tolerance;
    };
    const std::vector<OverflowCase> cases = {
        {"span", "-3e4", "3e4", "6"},
        {"red reading past 32767", "3e4", "3e4", "6"},
        {"twice the tolerance", "15", "3000", "16384"},
    };
    for (const auto& c : cases) {
        // The fractions do not matter here; each case overflows whichever reading is drawn.
        DrillEngine engine = scriptedEngine({0.5f, 0.5f, 0.5f});
        const DrillSettings settings = engine.readSettings(c.min, c.max, c.tolerance);
        EXPECT_THROW(engine.generateProblem(settings), OverflowError) << c.label;
    }
}

// Each reading equally likely, with a reseed before every problem as the window does: with the
// real clock, and with a clock stuck at one reading, where reseeding must not bias the draw.
TEST(GenerateProblem, RealSourceDrawsEveryReadingOfTheRangeAndNothingElse) {
    // Both engines get no scripted source, so they draw from their own generator; only the clock
    // that reseeding reads differs.
    const std::vector<std::pair<const char*, DrillEngine::Clock>> clocks = {
        {"real clock", nullptr},
        {"stuck clock", [] { return std::uint64_t{1'700'000'000'000'000'000}; }},
    };
    for (const auto& [label, clock] : clocks) {
        DrillEngine engine(nullptr, clock);
        engine.setStaffConstant(secondStaffConstant);
        const DrillSettings settings{15, 24, 6};
        // Both readings of every problem are counted, 2 × 20000 = 40000 counts over the ten
        // readings 15..24.
        std::map<int, int> counts;
        const int draws = 20000;
        for (int i = 0; i < draws; ++i) {
            engine.reseed();
            const Problem p = engine.generateProblem(settings);
            ++counts[p.firstBlack];
            ++counts[p.secondBlack];
            // The difference stays within ±tolerance, and the red reading equals first + K −
            // blackRedDiff on every draw.
            ASSERT_GE(p.blackRedDiff, -6) << label;
            ASSERT_LE(p.blackRedDiff, 6) << label;
            ASSERT_EQ(p.redReading - p.firstBlack - secondStaffConstant, -p.blackRedDiff) << label;
        }
        // Ten keys with 15 lowest and 24 highest means no reading fell outside 15..24 and none of
        // the ten was missed.
        ASSERT_EQ(counts.size(), 10u) << label;
        EXPECT_EQ(counts.begin()->first, 15) << label;
        EXPECT_EQ(counts.rbegin()->first, 24) << label;
        // 4000 expected per value; 3600 and 4400 are more than six standard deviations away.
        for (const auto& [reading, count] : counts) {
            EXPECT_GT(count, 3600) << label << ", reading " << reading;
            EXPECT_LT(count, 4400) << label << ", reading " << reading;
        }
    }
}

// The clock returns one value every time, so both reseeds read the same tick; the four draws after
// each must still differ.
TEST(Reseed, WithinOneClockTickStillGivesFreshDraws) {
    DrillEngine engine(nullptr, [] { return std::uint64_t{1'700'000'000'000'000'000}; });
    engine.setStaffConstant(firstStaffConstant);
    // 0..20000 holds 20001 readings, so four equal draws in a row by chance are negligible.
    const DrillSettings wide{0, 20000, 6};
    std::vector<Int16> first;
    std::vector<Int16> second;
    engine.reseed();
    for (int i = 0; i < 4; ++i)
        first.push_back(engine.generateProblem(wide).firstBlack);
    engine.reseed();
    for (int i = 0; i < 4; ++i)
        second.push_back(engine.generateProblem(wide).firstBlack);
    EXPECT_NE(first, second);
}

// The clock's reading decides where the draws go on: two copies of one engine, reseeded at
// different readings, draw different problems.
TEST(Reseed, TheClockReadingSteersTheDraws) {
    auto reading = std::make_shared<std::uint64_t>(0);
    DrillEngine first(nullptr, [reading] { return *reading; });
    first.setStaffConstant(firstStaffConstant);
    // The copy is taken before any reseed, so both engines start in one state; the lambda's shared
    // reading makes both read one counter.
    DrillEngine second = first;
    const DrillSettings wide{0, 20000, 6};
    *reading = 1'700'000'000'000'000'000;
    first.reseed();
    *reading += 1;
    // The second engine reseeds one tick later, the only difference between the two.
    second.reseed();
    std::vector<Int16> fromFirst;
    std::vector<Int16> fromSecond;
    for (int i = 0; i < 4; ++i) {
        fromFirst.push_back(first.generateProblem(wide).firstBlack);
        fromSecond.push_back(second.generateProblem(wide).firstBlack);
    }
    EXPECT_NE(fromFirst, fromSecond);
}

TEST(ProblemTexts, KeepsFourDigitsExceptForTheBlackRedDifference) {
    // The Problem fields are first reading, second reading, red reading, height difference and
    // black/red difference, in that order.
    const ProblemTexts texts = DrillEngine::problemTexts({1234, 567, 5915, 667, 6});
    EXPECT_EQ(texts.firstBlack, "1234");
    EXPECT_EQ(texts.secondBlack, "0567");
    EXPECT_EQ(texts.redReading, "5915");
    EXPECT_EQ(texts.heightDiff, "0667");
    EXPECT_EQ(texts.blackRedDiff, "6");
}

} // namespace
} // namespace drill
