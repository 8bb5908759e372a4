/*
 * Checks the reader that turns a curve text into strokes of sampled points. The text is a header
 * word, a stroke count and, for each stroke, a segment count followed by eight numbers per
 * segment: x and y of the four control points of a cubic. A stroke gets segments x resolution + 1
 * points, the last being the end of its last segment. The tests go from hand-written texts through
 * bad headers, malformed numbers and the locale to the shipped pattern files.
 */
#include "widgets/paths/BezierPath.h"

#include <locale>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class BezierPathTest : public testsupport::EngineTest {};

// One stroke of one segment with the control points (0, 0), (0, 1), (1, 1) and (1, 0).
constexpr const char* ONE_SEGMENT = "NUVIXB3PATH00 1 1 0 0 0 1 1 1 1 0";

TEST_F(BezierPathTest, OneSegmentSamplesTheCubicAndClosesOnItsLastPoint) {
    auto pattern = BezierPath::LoadCurve(ONE_SEGMENT, 10);
    ASSERT_TRUE(pattern);
    ASSERT_EQ(pattern->size(), 1u);
    const Stroke& s = (*pattern)[0];
    ASSERT_EQ(s.size(), 11u);
    EXPECT_EQ(s.front(), engine::Vector2(0, 0));
    EXPECT_EQ(s.back(), engine::Vector2(1, 0));
    // Sample 5 of 10 is the curve at t = 0.5, where the weights are 1/8, 3/8, 3/8 and 1/8: x = 3/8
    // + 1/8 = 0.5 and y = 3/8 + 3/8 = 0.75.
    EXPECT_NEAR(s[5].x, 0.5f, 1e-6f);
    EXPECT_NEAR(s[5].y, 0.75f, 1e-6f);
}

// A resolution of zero or below leaves each stroke only its closing point, so two strokes give
// sizes {1, 1}. A negative stroke count gives an empty pattern, which is a success and not an
// error.
TEST_F(BezierPathTest, StrokeSizesFollowSegmentsAndResolution) {
    struct Case {
        const char* text;
        int resolution;
        std::vector<size_t> sizes;
    } cases[] = {
        // An empty record adds nothing.
        {"NUVIXB3PATH00 2 0 1 0 0 0 1 1 1 1 0", 10, {11}},
        // Two segments: 2 x 10 + 1; then one more stroke.
        {"NUVIXB3PATH00 2 2 0 0 0 1 1 1 1 0 1 0 1 1 2 1 2 0 1 0 0 0 1 1 1 1 0", 10, {21, 11}},
        {"NUVIXB3PATH00 2 2 0 0 0 1 1 1 1 0 1 0 1 1 2 1 2 0 1 0 0 0 1 1 1 1 0", 0, {1, 1}},
        {"NUVIXB3PATH00 1 1 0 0 0 1 1 1 1 0", -3, {1}},
        {"NUVIXB3PATH00 0", 10, {}},
        {"NUVIXB3PATH00 -2 1", 10, {}},
        // White space of any kind; tokens past the last record are ignored.
        {"NUVIXB3PATH00\n\t1   1\r\n0 0\t0 1\n\n 1 1 1 0 trailing words", 4, {5}},
    };
    for (const auto& c : cases) {
        std::string error;
        auto pattern = BezierPath::LoadCurve(c.text, c.resolution, &error);
        ASSERT_TRUE(pattern) << c.text << ": " << error;
        std::vector<size_t> sizes;
        for (const auto& s : *pattern) sizes.push_back(s.size());
        EXPECT_EQ(sizes, c.sizes) << c.text;
    }
    // The one point left at resolution 0 is the end of the segment, (3, 4), and not its start at
    // (0, 0).
    auto zero = BezierPath::LoadCurve("NUVIXB3PATH00 1 1 0 0 0 1 1 1 3 4", 0);
    EXPECT_EQ((*zero)[0][0], engine::Vector2(3, 4));
}

// The header is compared exactly, including case. Two entries are logged, first the found and
// expected lengths, then both words: the lower-case header gives "13 13", the one short of a zero
// "12 13", and an empty text "0 13".
TEST_F(BezierPathTest, AWrongMagicIsLoggedAndGivesNothing) {
    struct Case {
        std::string text, token;
    } cases[] = {
        {"nuvixb3path00 1 1 0 0 0 1 1 1 1 0", "nuvixb3path00"},
        {"NUVIXB3PATH0 1 1 0 0 0 1 1 1 1 0", "NUVIXB3PATH0"},
        {"", ""},
    };
    for (const auto& c : cases) {
        engine::Debug::Capture log;
        EXPECT_FALSE(BezierPath::LoadCurve(c.text, 10)) << c.text;
        ASSERT_EQ(log.entries().size(), 2u) << c.text;
        EXPECT_EQ(log.entries()[0].message, std::to_string(c.token.size()) + " 13");
        EXPECT_EQ(log.entries()[1].message, "bad file begining (" + c.token + ",NUVIXB3PATH00)");
    }
}

// One bad record makes the whole load fail: the text with a good first stroke and a cut second one
// gives no pattern at all.
TEST_F(BezierPathTest, MalformedTextsFailWithAReasonAndNoPartialPattern) {
    for (const char* text : {
             "NUVIXB3PATH00",                                  // no count
             "NUVIXB3PATH00 x",                                // count not a number
             "NUVIXB3PATH00 1 -1 0 0",                         // negative segments
             "NUVIXB3PATH00 2 1 0 0 0 1 1 1 1 0 1 0 0 0 1 1",  // second record cut short
             "NUVIXB3PATH00 1 1 0 0 0,5 1 1 1 1 0",            // comma decimal
             "NUVIXB3PATH00 1 2147483647 0 0",                 // count beyond the text
             "NUVIXB3PATH00 1 1 0 0 0 1 1 1 1 nan",            // not a finite number
         }) {
        // A new string for each text makes sure that the reason found in it belongs to this text.
        std::string error;
        EXPECT_FALSE(BezierPath::LoadCurve(text, 10, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// A device whose number format writes "0,5" still reads the file's "0.5".
TEST_F(BezierPathTest, DotDecimalsReadTheSameUnderACommaLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the facet made with `new` and deletes it with its last copy, so there is no
    // delete here.
    const std::locale old = std::locale::global(std::locale(std::locale::classic(), new Comma));
    auto pattern = BezierPath::LoadCurve("NUVIXB3PATH00 1 1 0.25 0.5 0.25 0.5 0.25 0.5 0.25 0.5", 1);
    // The old locale is put back before the first assertion, since a failing ASSERT_TRUE leaves
    // the test at once and would let the comma locale reach later tests.
    std::locale::global(old);
    ASSERT_TRUE(pattern);
    // 0.25 and 0.5 have exact float values, so the comparison needs no tolerance.
    EXPECT_EQ((*pattern)[0][0], engine::Vector2(0.25f, 0.5f));
}

TEST_F(BezierPathTest, EveryShippedPathFileLoads) {
    struct Case {
        const char* path;
        size_t strokes;
    } cases[] = {
        {"Patterns/Letters/a_upper_cursive", 1},
        {"Patterns/Letters/f_upper_cursive", 2},
        {"Patterns/Letters/a_lower", 2},
        {"Patterns/Letters/i_lower", 2},
        {"Patterns/Numbers/1", 2},
        {"Patterns/Shapes/square", 1},
        {"Tests/testcurve", 1},
    };
    for (const auto& c : cases) {
        auto text = engine::Resources::LoadText(c.path);
        // A missing file ends the test here, because the next lines read through the pointer.
        ASSERT_TRUE(text) << c.path;
        std::string error;
        auto pattern = BezierPath::LoadCurve(text->text, 10, &error);
        ASSERT_TRUE(pattern) << c.path << ": " << error;
        EXPECT_EQ(pattern->size(), c.strokes) << c.path;
        for (const auto& s : *pattern)
            for (const auto& p : s) {
                // Patterns are drawn in a unit square; the 0.01 on each side leaves room for
                // rounding and slight overshoot.
                EXPECT_TRUE(p.x >= -0.01f && p.x <= 1.01f && p.y >= -0.01f && p.y <= 1.01f) << c.path;
            }
    }
}

}  // namespace
}  // namespace vandoria
