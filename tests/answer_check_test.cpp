// SPDX-FileCopyrightText: 2026 Qelvoran developers
// SPDX-License-Identifier: MIT

#include "drill/answer_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drill {
namespace {

const Colour buttonFace = SystemColour::ButtonFace;
const Colour blue = Rgb{0, 0, 255};
const Colour red = Rgb{255, 0, 0};
const Colour black = Rgb{0, 0, 0};

struct CheckCase {
    const char* label;
    Exercise exercise;
    ProblemTexts shown;
    std::string typed;
    bool correct;
    std::string resultLine;
};

const ProblemTexts station{"1234", "0567", "5915", "0667", "6"};
const ProblemTexts descending{"0567", "1234", "5915", "-0667", "-3"};
const ProblemTexts level{"1234", "1234", "5921", "0000", "0"};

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
    for (const auto& c : cases) {
        const Verdict v = checkAnswer(c.exercise, c.typed, c.shown, firstStaffConstant);
        EXPECT_EQ(v.correct, c.correct) << c.label;
        EXPECT_EQ(v.resultLine, c.resultLine) << c.label;
        EXPECT_EQ(v.background, c.correct ? buttonFace : red) << c.label;
        EXPECT_EQ(v.foreground, c.correct ? blue : black) << c.label;
    }
}

TEST(CheckAnswer, ScratchTextIsTheExpectedAnswerInPlainForm) {
    EXPECT_EQ(checkAnswer(Exercise::HeightDifference, "", station, 4687).scratchText, "667");
    EXPECT_EQ(checkAnswer(Exercise::HeightDifference, "", descending, 4687).scratchText, "-667");
    EXPECT_EQ(checkAnswer(Exercise::BlackRedCheck, "", descending, 4687).scratchText, "-3");
    EXPECT_EQ(checkAnswer(Exercise::BlackRedCheck, "", level, 4687).scratchText, "0");
}

TEST(CheckAnswer, BeforeTheFirstProblemTheDesignCaptionsReadAsZero) {
    const ProblemTexts design{"", "", "", "Label3", "Label7"};
    const Verdict v = checkAnswer(Exercise::HeightDifference, "", design, 4687);
    EXPECT_TRUE(v.correct);
    EXPECT_EQ(v.scratchText, "0");
    EXPECT_EQ(v.resultLine, " - =   正确");
    EXPECT_EQ(checkAnswer(Exercise::BlackRedCheck, "0", design, 0).resultLine, "+0 - =0   正确");
}

TEST(CheckAnswer, KPrintedIsTheCurrentOneButTheExpectedValueIsTheShownOne) {
    const Verdict v = checkAnswer(Exercise::BlackRedCheck, "6", station, 4787);
    EXPECT_TRUE(v.correct);
    EXPECT_EQ(v.resultLine, "1234+4787 - 5915=6   正确");
}

// FSI and PDI, the isolate around an answer that could reorder the rest of the line.
const std::string fsi = "\u2068";
const std::string pdi = "\u2069";

struct AnswerCase {
    const char* label;
    std::string typed;
    std::string shownAs; // the answer as the result line holds it
};

std::string isolated(const std::string& typed) { return fsi + typed + pdi; }

TEST(CheckAnswer, IsolatesAnAnswerOnlyWhenItCouldReorderTheLine) {
    const std::vector<AnswerCase> cases = {
        // Bidirectional marks, embeddings, overrides and isolates.
        {"left-to-right mark", "\u200E667", isolated("\u200E667")},
        {"right-to-left mark", "667\u200F", isolated("667\u200F")},
        {"Arabic letter mark", "\u061C667", isolated("\u061C667")},
        {"left-to-right embedding", "\u202A667", isolated("\u202A667")},
        {"right-to-left embedding", "\u202B667", isolated("\u202B667")},
        {"pop directional formatting", "\u202C667", isolated("\u202C667")},
        {"left-to-right override", "\u202D667", isolated("\u202D667")},
        {"right-to-left override", "\u202E2306", isolated("\u202E2306")},
        {"left-to-right isolate", "\u2066667", fsi + "\u2066667" + pdi + pdi},
        {"right-to-left isolate left open", "\u2067\u202E6", fsi + "\u2067\u202E6" + pdi + pdi},
        {"first strong isolate", "\u2068667", fsi + "\u2068667" + pdi + pdi},
        {"pop directional isolate", "\u2069\u202E6", fsi + fsi + "\u2069\u202E6" + pdi + pdi},
        {"balanced isolate",
         "\u2067"
         "6\u2069",
         fsi + fsi +
             "\u2067"
             "6\u2069" +
             pdi + pdi + pdi},
        // Other format characters (general category Cf), from the first to the last.
        {"soft hyphen", "6\u00AD67", isolated("6\u00AD67")},
        {"zero width space", "\u200B667", isolated("\u200B667")},
        {"zero width non-joiner", "\u200C667", isolated("\u200C667")},
        {"zero width joiner", "\u200D667", isolated("\u200D667")},
        {"word joiner", "\u2060667", isolated("\u2060667")},
        {"invisible plus", "\u2064667", isolated("\u2064667")},
        {"nominal digit shapes", "\u206F667", isolated("\u206F667")},
        {"byte order mark", "\uFEFF667", isolated("\uFEFF667")},
        {"interlinear annotation", "\uFFF9667", isolated("\uFFF9667")},
        {"Kaithi number sign", "\U000110BD667", isolated("\U000110BD667")},
        {"Egyptian hieroglyph format", "\U0001343F667", isolated("\U0001343F667")},
        {"language tag", "\U000E0001667", isolated("\U000E0001667")},
        {"cancel tag", "667\U000E007F", isolated("667\U000E007F")},
        // Right-to-left letters and digits turn the line as well.
        {"Hebrew letter", "\u05D0667", isolated("\u05D0667")},
        {"Arabic letter", "\u0627667", isolated("\u0627667")},
        {"Arabic-Indic digits", "\u0666\u0666\u0667", isolated("\u0666\u0666\u0667")},
        {"Hebrew presentation form", "\uFB1D", isolated("\uFB1D")},
        {"Arabic presentation form", "\uFE70", isolated("\uFE70")},
        {"Cypriot syllable", "\U00010800", isolated("\U00010800")},
        {"Adlam letter", "\U0001E900", isolated("\U0001E900")},

        // Ordinary answers go in byte for byte.
        {"digits", "667", "667"},
        {"sign and letters", "-667ab", "-667ab"},
        {"nothing", "", ""},
        {"Chinese numerals", "六六七", "六六七"},
        {"full-width digits", "\uFF16\uFF16\uFF17", "\uFF16\uFF16\uFF17"},
        {"accented Latin", "667\u00E9", "667\u00E9"},
        {"emoji", "\U0001F600", "\U0001F600"},
        // Neighbours of the characters above.
        {"narrow no-break space", "\u202F667", "\u202F667"},
        {"unassigned between invisible plus and LRI", "\u2065667", "\u2065667"},
        {"superscript zero", "\u2070", "\u2070"},
        {"Armenian dram sign", "\u058F", "\u058F"},
        {"Devanagari sign", "\u0900", "\u0900"},
        {"before the Hebrew presentation forms", "\uFB1C", "\uFB1C"},
        {"object replacement character", "\uFFFC", "\uFFFC"},
        {"before the language tag", "\U000E0000", "\U000E0000"},
        {"after the cancel tag", "\U000E0080", "\U000E0080"},
        // Bytes that are no UTF-8 direct nothing, even where they look like a direction mark.
        {"overlong right-to-left override",
         "\xF0\x82\x80\xAE"
         "6",
         "\xF0\x82\x80\xAE"
         "6"},
        {"cut right-to-left override", "6\xE2\x80", "6\xE2\x80"},
        {"stray continuation byte",
         "\xAE"
         "6",
         "\xAE"
         "6"},
        {"surrogate",
         "\xED\xA0\x80"
         "6",
         "\xED\xA0\x80"
         "6"},
        {"beyond U+10FFFF",
         "\xF4\x90\x80\x80"
         "6",
         "\xF4\x90\x80\x80"
         "6"},
    };
    for (const auto& c : cases) {
        const Verdict v =
            checkAnswer(Exercise::HeightDifference, c.typed, station, firstStaffConstant);
        EXPECT_EQ(v.resultLine, "1234 - 0567=" + c.shownAs + "   " + v.verdictText) << c.label;
        // Checked on the answer as typed, whatever it is shown in.
        EXPECT_EQ(v.correct, parseNumber(c.typed) == 667) << c.label;
    }
    const Verdict black = checkAnswer(Exercise::BlackRedCheck, "\u202E6", station, 4687);
    EXPECT_EQ(black.resultLine, "1234+4687 - 5915=" + isolated("\u202E6") + "   错误，应等于6");
}

} // namespace
} // namespace drill
