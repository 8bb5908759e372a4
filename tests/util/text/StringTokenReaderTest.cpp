/*
 * Checks a reader that splits its source into tokens on construction and then hands them out in
 * turn as text, int or float. The reads share one index into the token list, so each expectation
 * depends on the reads above it. The static parsers are driven separately through a table, and the
 * last test shows what a failed read leaves in the caller's variable.
 */
#include "util/text/StringTokenReader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vandoria {
namespace {

TEST(StringTokenReader, YieldsTokensThenEmptyForEver) {
    // Runs of mixed blanks count as one separator, and blanks at either end add no empty token.
    StringTokenReader r("  NUVIXB3PATH00 \t 2\r\n\n 1.5  -3  ");
    EXPECT_EQ(r.tokens, (std::vector<std::string>{"NUVIXB3PATH00", "2", "1.5", "-3"}));
    EXPECT_EQ(r.ReadNext(), "NUVIXB3PATH00");
    EXPECT_EQ(r.ReadInt(), 2);
    EXPECT_FLOAT_EQ(r.ReadFloat(), 1.5f);
    EXPECT_EQ(r.ReadInt(), -3);
    EXPECT_EQ(r.ReadNext(), "");
    EXPECT_EQ(r.ReadNext(), "");
    // The index rests at 4, the number of tokens: the two reads past the end did not move it.
    EXPECT_EQ(r.i, 4);
}

TEST(StringTokenReader, UnicodeBlanksSeparateAndOtherTextIsKept) {
    // U+00A0 and U+3000 are blanks; the letters around them stay whole.
    StringTokenReader r("año\xC2\xA0ni\xC3\xB1o\xE3\x80\x80x");
    EXPECT_EQ(r.tokens, (std::vector<std::string>{"año", "niño", "x"}));
}

TEST(StringTokenReader, EmptyAndBlankSourcesHaveNoTokens) {
    for (const char* src : {"", "   ", "\n\t\r"}) {
        StringTokenReader r(src);
        EXPECT_TRUE(r.tokens.empty()) << '"' << src << '"';
        EXPECT_EQ(r.ReadNext(), "");
    }
    StringTokenReader none;
    EXPECT_EQ(none.ReadNext(), "");
}

TEST(StringTokenReader, NumbersParseWholeTokensOnly) {
    struct Case {
        const char* text;
        bool intOk;
        int i;
        bool floatOk;
        float f;
    };
    // 2147483648 is one past the largest 32-bit int, so it fails as an int but parses as a float.
    // The smallest int is written as a subtraction because its digits alone do not fit an int
    // literal.
    const Case cases[] = {
        {"42", true, 42, true, 42.0f},
        {"+7", true, 7, true, 7.0f},
        {"-0.25", false, 0, true, -0.25f},
        {"1e3", false, 0, true, 1000.0f},
        {".5", false, 0, true, 0.5f},
        {"1,5", false, 0, false, 0.0f},  // the decimal point is "."
        {"12abc", false, 0, false, 0.0f},
        {"2147483648", false, 0, true, 2147483648.0f},
        {"-2147483648", true, -2147483647 - 1, true, -2147483648.0f},
        {"+-1", false, 0, false, 0.0f},
        {"nan", false, 0, false, 0.0f},
        {"", false, 0, false, 0.0f},
    };
    for (const auto& c : cases) {
        // No row expects 99, so a parser that reports success without writing its output is caught
        // below.
        int i = 99;
        float f = 99.0f;
        EXPECT_EQ(StringTokenReader::ParseInt(c.text, i), c.intOk) << c.text;
        EXPECT_EQ(StringTokenReader::ParseFloat(c.text, f), c.floatOk) << c.text;
        if (c.intOk) {
            EXPECT_EQ(i, c.i) << c.text;
        }
        if (c.floatOk) {
            EXPECT_FLOAT_EQ(f, c.f) << c.text;
        }
    }
}

// A failed number read still consumes its token and reports the failure, so a
// file reader can reject a bad file; past the end reads fail too.
TEST(StringTokenReader, FailedReadsConsumeAndReport) {
    StringTokenReader r("x 3");
    int v = 5;
    EXPECT_FALSE(r.TryReadInt(v));
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(r.TryReadInt(v));
    EXPECT_EQ(v, 3);
    float f = 1.0f;
    EXPECT_FALSE(r.TryReadFloat(f));
    // The plain reads cannot report a failure: past the end they give 0, just as a token "0"
    // would.
    EXPECT_EQ(r.ReadInt(), 0);
    EXPECT_EQ(r.ReadFloat(), 0.0f);
}

}  // namespace
}  // namespace vandoria
