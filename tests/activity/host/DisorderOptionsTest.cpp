/*
 * Checks the static shuffles of ActivityManager in two ways: that they keep what they are given,
 * and that they are fair. The first test runs them over several kinds of container and compares
 * the sorted contents. The other two count results over thousands of runs. Each test seeds
 * engine::Random first, so its counts repeat exactly and a tolerance cannot fail by chance on some
 * runs.
 */
#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "activity/host/ActivityManager.h"

using vandoria::ActivityManager;

namespace {

TEST(DisorderOptionsTest, ShufflesKeepTheirElements) {
    engine::Random::InitState(7);
    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    // The two fives show that equal elements are both kept.
    std::array<int, 5> fixed{5, 5, 1, 2, 3};
    int builtIn[4] = {9, 8, 7, 6};
    std::vector<std::string> ids{"opt_a", "opt_b", "opt_c"};
    std::vector<char16_t> letters{u'a', u'b', u'\u00f1', u'd'};
    // The smallest cases: a single element stays and an empty list is accepted.
    std::vector<int> one{42}, none;
    // The same containers are shuffled again each round, so an element lost in any round is still
    // missing at the end.
    for (int round = 0; round < 20; ++round) {
        ActivityManager::DisorderOptions(list);
        ActivityManager::DisorderOptions(fixed);
        ActivityManager::DisorderOptions(builtIn);
        ActivityManager::DisorderOptionsID(ids);
        ActivityManager::DisorderCharOptions(letters);
        ActivityManager::DisorderOptions(one);
        ActivityManager::DisorderOptions(none);
    }
    // Takes its argument by value, so the container itself keeps its shuffled order.
    auto sorted = [](auto c) {
        std::sort(std::begin(c), std::end(c));
        return c;
    };
    EXPECT_EQ(sorted(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(sorted(fixed), (std::array<int, 5>{1, 2, 3, 5, 5}));
    // Sorted in place, because a built-in array passed to the lambda above would arrive as a bare
    // pointer, without its size.
    std::sort(std::begin(builtIn), std::end(builtIn));
    EXPECT_TRUE(std::equal(std::begin(builtIn), std::end(builtIn), std::begin({6, 7, 8, 9})));
    EXPECT_EQ(sorted(ids), (std::vector<std::string>{"opt_a", "opt_b", "opt_c"}));
    EXPECT_EQ(sorted(letters), (std::vector<char16_t>{u'a', u'b', u'd', u'\u00f1'}));
    EXPECT_EQ(one, std::vector<int>{42});
    EXPECT_TRUE(none.empty());
}

// Each shuffle, run many times from a fixed seed on a fresh list: every element lands
// on every position about equally often, and every order occurs.
TEST(DisorderOptionsTest, EveryPlaceAndOrderEquallyLikely) {
    constexpr int n = 4;
    // Four elements have 24 orders, so 24000 runs give about 1000 for each order and 6000 for each
    // element in each position.
    constexpr int runs = 24000;
    struct Shuffle {
        const char* name;
        void (*run)(std::vector<std::string>&);
    };
    const Shuffle shuffles[] = {
        {"DisorderOptions", [](std::vector<std::string>& v) { ActivityManager::DisorderOptions(v); }},
        {"DisorderOptionsID", [](std::vector<std::string>& v) { ActivityManager::DisorderOptionsID(v); }},
        {"DisorderStringOptions", [](std::vector<std::string>& v) { ActivityManager::DisorderStringOptions(v); }},
    };
    for (const Shuffle& s : shuffles) {
        // Seeded again for each shuffle, so its result does not depend on its place in the table.
        engine::Random::InitState(20240611);
        int place[n][n] = {};
        std::map<std::vector<std::string>, int> orders;
        for (int r = 0; r < runs; ++r) {
            // A fresh list each time: shuffling the previous result again would even out a bias
            // and hide it.
            std::vector<std::string> v{"0", "1", "2", "3"};
            s.run(v);
            // Each element's text is its own number, which gives the row to count in.
            for (int pos = 0; pos < n; ++pos) ++place[std::stoi(v[pos])][pos];
            ++orders[v];
        }
        for (int e = 0; e < n; ++e)
            for (int pos = 0; pos < n; ++pos)
                EXPECT_NEAR(place[e][pos] / double(runs), 1.0 / n, 0.015)
                    << s.name << " element " << e << " at " << pos;
        // An order that did not occur has no entry in the map, so the loop below would miss it.
        // That loop allows 240 runs either side of 1000.
        EXPECT_EQ(orders.size(), 24u) << s.name;
        for (const auto& [order, count] : orders) EXPECT_NEAR(count / double(runs), 1.0 / 24, 0.01) << s.name;
    }
}

// A shuffle that moves each element away from its place would swap a pair on every run and leave
// these counts at zero.
TEST(DisorderOptionsTest, TwoOptionsAreNotAlwaysReversed) {
    engine::Random::InitState(99);
    constexpr int runs = 2000;
    int keptIds = 0, keptChars = 0, keptInts = 0;
    for (int r = 0; r < runs; ++r) {
        std::vector<std::string> ids{"right", "wrong"};
        ActivityManager::DisorderOptionsID(ids);
        keptIds += ids[0] == "right";
        std::vector<char16_t> chars{u'a', u'b'};
        ActivityManager::DisorderCharOptions(chars);
        keptChars += chars[0] == u'a';
        std::array<int, 2> ints{1, 2};
        ActivityManager::DisorderOptions(ints);
        keptInts += ints[0] == 1;
    }
    // Between 900 and 1100 of the 2000 runs must leave the first option in front.
    for (int kept : {keptIds, keptChars, keptInts}) EXPECT_NEAR(kept / double(runs), 0.5, 0.05);
}

}  // namespace
