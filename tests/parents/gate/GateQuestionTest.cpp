// The gate's question over many seeds, its instruction by language and its size by screen.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/platform/Screen.h"

#include "parents/support/ParentsFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

// Drives the parents' gate from its question to its window size. One part asks for a fresh
// question under 300 seeds and checks the nine options against an answer worked out here from the
// question's own text. Another compares the draws of the shuffle's generator with and without a
// named seed, and a third opens the gate in Arabic. The size cases change the screen's resolution
// before opening the gate and read the window's measurements afterwards.
class GateQuestionTest : public parentstest::ParentsTest {};

// The answer of "b x 11" or "b + c".
int Answer(const std::string& question) {
    // On "3 + 40" the first scan reads 3 and stops at the plus sign, so it returns 1 and the
    // second scan reads both numbers for 43. "4 x 11" returns 2 at once and gives 44.
    int b = 0, c = 0;
    if (std::sscanf(question.c_str(), "%d x %d", &b, &c) == 2 && question.find('x') != std::string::npos) return b * c;
    std::sscanf(question.c_str(), "%d + %d", &b, &c);
    return b + c;
}

TEST_F(GateQuestionTest, NineDistinctNumbersWithTheAnswerFiveSmallAndThreeLargeDistractors) {
    ToMenu();
    OpenGate();
    UIParentAccessMatrix* matrix = gate->uIParentAccessMatrix.get();
    std::set<std::string> kinds;
    bool zeroProduct = false;
    for (int seed = 1; seed <= 300; ++seed) {
        // Both generators restart from the loop's number, so the seed printed by a failure names
        // the state that round began from.
        Random::InitState(static_cast<uint32_t>(seed));
        UIParentAccessMatrix::SeedShuffle(static_cast<uint32_t>(seed));
        matrix->SetAccessOperation();
        const std::string q = matrix->stringOperation;
        const int answer = Answer(q);
        kinds.insert(q.find('x') != std::string::npos ? "product" : "sum");
        if (q == "0 x 11") zeroProduct = true;
        std::set<int> shown;
        // The three tallies add up to 1 + 5 + 3 = 9. Together with nine distinct numbers this
        // rules out a tenth option that repeats one, which the set alone would hide.
        int correct = 0, small = 0, large = 0;
        for (auto& option : matrix->options) {
            const int n = std::stoi(option->textOption->text);
            shown.insert(n);
            EXPECT_TRUE(option->isReady);
            if (option->isCorrect) {
                ++correct;
                // The answer is recognised before the sizes are looked at, so the 0 of "0 x 11"
                // counts as correct and not as a sixth small number.
                EXPECT_EQ(n, answer) << q;
            } else if (n <= 10) {
                ++small;
            } else {
                EXPECT_LE(n, 99);
                ++large;
            }
        }
        ASSERT_EQ(shown.size(), 9u) << "seed " << seed << " " << q;
        EXPECT_EQ(correct, 1);
        EXPECT_EQ(small, 5) << "seed " << seed;
        EXPECT_EQ(large, 3) << "seed " << seed;
        if (q.find('+') != std::string::npos) {
            int b = 0, c = 0;
            std::sscanf(q.c_str(), "%d + %d", &b, &c);
            // The largest sum allowed is 9 + 80 = 89, which keeps the answer within two digits.
            EXPECT_TRUE(b >= 0 && b <= 9 && c % 10 == 0 && c <= 80) << q;
        }
    }
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_TRUE(zeroProduct);
    // A number an option still shows is refused; one none shows is free.
    std::set<int> shown;
    for (auto& option : matrix->options) shown.insert(std::stoi(option->textOption->text));
    // A std::set is ordered, so its first element is the smallest number on show.
    EXPECT_FALSE(matrix->CanUseOption(*shown.begin()));
    // Searches upwards for the smallest number not on show: with 0, 1, 2 and 5 shown it stops at
    // 3. Nine numbers are shown, so it ends at 9 at the latest.
    int free = 0;
    while (shown.count(free)) ++free;
    EXPECT_TRUE(matrix->CanUseOption(free));
}

TEST_F(GateQuestionTest, TheShuffleIsItsOwnSeededGenerator) {
    std::vector<int> a = {0, 1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    UIParentAccessMatrix::SeedShuffle(7);
    UIParentAccessMatrix::Shuffle(a);
    Random::InitState(99);  // the shared generator does not move it
    UIParentAccessMatrix::SeedShuffle(7);
    UIParentAccessMatrix::Shuffle(b);
    EXPECT_EQ(a, b);
    // Equal orders alone would also hold if values were lost or doubled; sorting shows that the
    // shuffle only moves them.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// A fixed start would ask the same questions, with the answers in the same places, at every
// launch; a driven run names its seed.
TEST_F(GateQuestionTest, EachRunDrawsItsOwnQuestionsUnlessASeedIsNamed) {
    // Each call builds a new State, so the seed is chosen anew and the environment is read as it
    // stands at that moment.
    auto firstDraws = [] {
        UIParentAccessMatrix::State run;
        std::vector<std::uint32_t> out;
        for (int i = 0; i < 4; ++i) out.push_back(run.rng());
        return out;
    };
    unsetenv("VANDORIA_GATE_SEED");
    EXPECT_NE(firstDraws(), firstDraws());
    setenv("VANDORIA_GATE_SEED", "5", 1);
    // The standard fixes the output of mt19937 for a given seed, so this pins both the engine and
    // the use of 5 as its plain seed.
    std::mt19937 named(5);
    std::vector<std::uint32_t> expected;
    for (int i = 0; i < 4; ++i) expected.push_back(named());
    EXPECT_EQ(firstDraws(), expected);
    setenv("VANDORIA_GATE_SEED", "5x", 1);  // not a number: the system's seed
    EXPECT_NE(firstDraws(), expected);
    // The environment belongs to the whole process, so the name is removed before other tests run.
    unsetenv("VANDORIA_GATE_SEED");
}

TEST_F(GateQuestionTest, InArabicTheQuestionComesBeforeTheInstruction) {
    ToMenu();
    DataManager::lang = LANGUAGE::AR;
    OpenGate();
    const std::string push = DataManager::GetTextUI("ui_text_push_two_seconds");
    EXPECT_EQ(gate->textDescWindowsAccess->text, gate->uIParentAccessMatrix->stringOperation + " " + push);
}

// The window's size by the screen: (width, height) before, then at the opening.
struct SizeCase {
    const char* name;
    int firstW, firstH;  // an opening before, 0 for none
    int w, h;
    float expectW, expectH;
};

class GateSizeTest : public parentstest::ParentsTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(GateSizeTest, FromTheCanvasWidth) {
    const SizeCase c = GetParam();
    ToMenu();
    // Sizes are read after the gate has been hidden again, so these checks also rely on hiding to
    // leave the window's size alone.
    auto open = [&](int w, int h) {
        Screen::SetResolution(w, h);
        Frames(2);
        gate->DisplayAccess(TYPE_ACCESS::TIME_LIMI, nullptr);
        RunSeconds(0.6f);
        gate->HideAccessParent();
        RunSeconds(0.6f);
    };
    if (c.firstW > 0) open(c.firstW, c.firstH);
    open(c.w, c.h);
    EXPECT_NEAR(gate->windowsAccessParent->sizeDelta().x, c.expectW, 0.01f) << c.name;
    EXPECT_NEAR(gate->windowsAccessParent->sizeDelta().y, c.expectH, 0.01f) << c.name;
}

// 800 x 600 pixels give a canvas 480 wide, and 0.26 and 0.2 of that are 124.8 and 96. In portrait,
// 600 pixels give 360 units, a tablet, with 0.6 and 0.9 of the width: 216 and 324. 240 pixels give
// 144 units, a phone, with 0.8 and 1.2: 115.2 and 172.8. A square screen sets no size, so it shows
// the earlier opening's or zero.
INSTANTIATE_TEST_SUITE_P(Screens, GateSizeTest,
                         // The canvas is 0.6 of the screen's pixels here; wider than 250 units is a tablet.
                         ::testing::Values(SizeCase{"landscape", 0, 0, 800, 600, 124.8f, 96.0f},
                                           SizeCase{"portrait tablet", 0, 0, 600, 800, 216.0f, 324.0f},
                                           SizeCase{"portrait phone", 0, 0, 240, 400, 115.2f, 172.8f},
                                           SizeCase{"square keeps the last", 800, 600, 700, 700, 124.8f, 96.0f},
                                           SizeCase{"square never sized", 0, 0, 700, 700, 0.0f, 0.0f}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest takes letters, digits and underscores in these names, so
                             // "portrait tablet" becomes "portrait_tablet".
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

}  // namespace
