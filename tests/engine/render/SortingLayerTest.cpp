/*
 * Checks the ordered list of sorting layer names and the lookup from a name to its place in that
 * list. The list is static state shared by the tests here, and SetLayers replaces it whole, so
 * each test sets the names it needs before looking them up. A name's value is its index, and an
 * unknown name gets the index of "Default".
 */
#include "engine/render/SortingLayer.h"

#include <gtest/gtest.h>

using engine::SortingLayer;

namespace {

using Names = std::vector<std::string>;

// The list as set: order kept, blanks and repeats dropped, "Default" always there.
TEST(SortingLayerTest, KeepsTheOrderGivenWithDefaultAlwaysPresent) {
    EXPECT_EQ(SortingLayer::layers(), Names{"Default"});
    struct Case {
        Names set, expected;
    } cases[] = {
        {{"Back", "Default", "Front"}, {"Back", "Default", "Front"}},
        {{"Back", "Front"}, {"Default", "Back", "Front"}},
        {{"", "Front", "Front", "Back"}, {"Default", "Front", "Back"}},
        {{}, {"Default"}},
    };
    for (const Case& c : cases) {
        SortingLayer::SetLayers(c.set);
        EXPECT_EQ(SortingLayer::layers(), c.expected);
    }

    Names many;
    for (int i = 0; i < 40; ++i) many.push_back("L" + std::to_string(i));
    SortingLayer::SetLayers(many);
    ASSERT_EQ(static_cast<int>(SortingLayer::layers().size()), SortingLayer::kMaxLayers);
    EXPECT_EQ(SortingLayer::layers().front(), "Default") << "kept in place of the last that fits";
    // "Default" takes one place and L0 to L30 the other 31, so the list stops at 32 names and L31
    // onwards are dropped.
    EXPECT_EQ(SortingLayer::layers().back(), "L30");
}

TEST(SortingLayerTest, UnknownNamesSortAsDefault) {
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Back"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Front"), 2);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 1);
    // "Default" stands second here, so the fallback value is 1; a fallback to plain 0 would sort
    // unknown names with "Back".
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Sky"), 1);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName(""), 1);
}

}  // namespace
