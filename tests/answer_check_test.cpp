// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "drill/answer_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drill {
namespace {

// The colours the cases expect for each verdict: a right answer gets the button-face background
// with blue text, and a wrong one gets a red background with black text.
const Colour buttonFace = SystemColour::ButtonFace;
const Colour blue = Rgb{0, 0, 255};
const Colour red = Rgb{255, 0, 0};
const Colour black = Rgb{0, 0, 0};

// One row of the table: the label texts on display, what was typed, and the expected verdict. The
// label only names the row in a failure message.
struct CheckCase {
    const char* label;
    Exercise exercise;
    ProblemTexts shown;
    std::string typed;
    bool correct;
    std::string resultLine;
};

// 1234 - 0567 gives 667, shown padded as 0667. With the first staff constant, 1234 + 4687 - 5915
// gives 6, which is the black/red difference shown.
const ProblemTexts station{.firstBlack = "1234",
                           .secondBlack = "0567",
                           .redReading = "5915",
                           .heightDiff = "0667",
                           .blackRedDiff = "6"};
// Swapping the black readings makes the height difference negative, with its minus sign before the
// padding zeros.
const ProblemTexts descending{.firstBlack = "0567",
                              .secondBlack = "1234",
                              .redReading = "5915",
                              .heightDiff = "-0667",
                              .blackRedDiff = "-3"};
// Equal black readings give a difference of zero. The rows below show that an empty answer or
// "USER" matches it.
const ProblemTexts level{.firstBlack = "1234",
                         .secondBlack = "1234",
                         .redReading = "5921",
                         .heightDiff = "0000",
                         .blackRedDiff = "0"};

// The typed text goes into the line unchanged but is judged by its numeric reading: "+667",
// "667ab" and "667.0" all match 667, while "667.5" and "1e999" do not. A wrong verdict appends the
// expected text exactly as displayed, padding included.
TEST(CheckAnswer, ComposesTheResultLineByteForByte) {
    const std::vector<CheckCase> cases = {
        {"height difference right", Exercise::HeightDifference, station, "667", true,
         "1234 - 0567=667   正确"},
        {"height difference wrong", Exercise::HeightDifference, station, "600", false,
         "1234 - 0567=600   错误，应等于0667"},
        {"black/red right", Exercise::BlackRedCheck, station, "6", true,
         "1234+4687 - 5915=6   正确"},
        {"black/red wrong", Exercise::BlackRedCheck, station, "5", false,
         "1234+4687 - 5915=5   错误，应等于6"},
        {"typed text kept as typed", Exercise::HeightDifference, station, "0667", true,
         "1234 - 0567=0667   正确"},
        {"plus sign", Exercise::HeightDifference, station, "+667", true, "1234 - 0567=+667   正确"},
        {"trailing letters", Exercise::HeightDifference, station, "667ab", true,
         "1234 - 0567=667ab   正确"},
        {"fraction zero", Exercise::HeightDifference, station, "667.0", true,
         "1234 - 0567=667.0   正确"},
        {"comparison is exact", Exercise::HeightDifference, station, "667.5", false,
         "1234 - 0567=667.5   错误，应等于0667"},
        {"empty answer to a zero difference", Exercise::HeightDifference, level, "", true,
         "1234 - 1234=   正确"},
        {"empty answer to a nonzero difference", Exercise::HeightDifference, station, "", false,
         "1234 - 0567=   错误，应等于0667"},
        {"negative difference right", Exercise::HeightDifference, descending, "-667", true,
         "0567 - 1234=-667   正确"},
        {"negative difference wrong", Exercise::HeightDifference, descending, "-600", false,
         "0567 - 1234=-600   错误，应等于-0667"},
        {"negative black/red", Exercise::BlackRedCheck, descending, "-3", true,
         "0567+4687 - 5915=-3   正确"},
        {"USER reads as zero", Exercise::BlackRedCheck, level, "USER", true,
         "1234+4687 - 5921=USER   正确"},
        {"beyond a double", Exercise::HeightDifference, station, "1e999", false,
         "1234 - 0567=1e999   错误，应等于0667"},
    };
    // Each field is checked on its own, so one failing row still reports all of its mismatches,
    // tagged with its label.
    for (const auto& c : cases) {
        const Verdict v = checkAnswer(c.exercise, c.typed, c.shown, firstStaffConstant);
        EXPECT_EQ(v.correct, c.correct) << c.label;
        EXPECT_EQ(v.resultLine, c.resultLine) << c.label;
        EXPECT_EQ(v.background, c.correct ? buttonFace : red) << c.label;
        EXPECT_EQ(v.foreground, c.correct ? blue : black) << c.label;
    }
}

// The scratch text drops the display padding: "0667" becomes "667" and "-0667" becomes "-667".
TEST(CheckAnswer, ScratchTextIsTheExpectedAnswerInPlainForm) {
    EXPECT_EQ(checkAnswer(Exercise::HeightDifference, "", station, 4687).scratchText, "667");
    EXPECT_EQ(checkAnswer(Exercise::HeightDifference, "", descending, 4687).scratchText, "-667");
    EXPECT_EQ(checkAnswer(Exercise::BlackRedCheck, "", descending, 4687).scratchText, "-3");
    EXPECT_EQ(checkAnswer(Exercise::BlackRedCheck, "", level, 4687).scratchText, "0");
}

// Before the first problem, the expected labels still hold their design captions, which are their
// own names, and these read as zero. So an empty answer is right, and the empty readings print as
// nothing around the operators.
TEST(CheckAnswer, BeforeTheFirstProblemTheDesignCaptionsReadAsZero) {
    const ProblemTexts design{.firstBlack = "",
                              .secondBlack = "",
                              .redReading = "",
                              .heightDiff = "Label3",
                              .blackRedDiff = "Label7"};
    const Verdict v = checkAnswer(Exercise::HeightDifference, "", design, 4687);
    EXPECT_TRUE(v.correct);
    EXPECT_EQ(v.scratchText, "0");
    EXPECT_EQ(v.resultLine, " - =   正确");
    // With K = 0 and the answer "0", the black/red line prints K as 0 between the empty readings.
    EXPECT_EQ(checkAnswer(Exercise::BlackRedCheck, "0", design, 0).resultLine, "+0 - =0   正确");
}

// The expected value comes from the shown difference 6 and is not recomputed. With K = 4787, 1234
// + 4787 - 5915 would be 106, yet "6" is still right, while the line prints 4787.
TEST(CheckAnswer, KPrintedIsTheCurrentOneButTheExpectedValueIsTheShownOne) {
    const Verdict v = checkAnswer(Exercise::BlackRedCheck, "6", station, 4787);
    EXPECT_TRUE(v.correct);
    EXPECT_EQ(v.resultLine, "1234+4787 - 5915=6   正确");
}

// The quote changes only the text placed in the line; correctness is judged on the typed text
// itself.
TEST(CheckAnswer, QuotesTheAnswerAsTheQuoteGivesItButChecksItAsTyped) {
    // A quote that brackets the answer stands in for the window's direction isolation.
    const AnswerQuote bracket = [](std::string_view typed) {
        return "[" + std::string(typed) + "]";
    };
    const Verdict right = checkAnswer(Exercise::HeightDifference, "667", station, 4687, bracket);
    EXPECT_TRUE(right.correct);
    EXPECT_EQ(right.resultLine, "1234 - 0567=[667]   正确");
    // The right-to-left override before the 6 stops the answer from reading as 6, so it is wrong.
    // The quote still wraps it, override and all.
    const Verdict wrong = checkAnswer(Exercise::BlackRedCheck, "\u202E6", station, 4687, bracket);
    EXPECT_FALSE(wrong.correct);
    EXPECT_EQ(wrong.resultLine, "1234+4687 - 5915=[\u202E6]   错误，应等于6");
    // Without a quote, any bytes go in as typed, even those that are no UTF-8.
    EXPECT_EQ(checkAnswer(Exercise::HeightDifference, "6\xE2\x80", station, 4687).resultLine,
              "1234 - 0567=6\xE2\x80   错误，应等于0667");
}

} // namespace
} // namespace drill
