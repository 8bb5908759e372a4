// The keys a request is named and drawn by, and the recipes' portions: every level fills the
// sixteen plates, no request asks more than the table's five marks.
#include <string>

#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "games/logic/PK4_MLN_DFK/PK4_MLN_DFK.h"
#include "support/EngineFixture.h"

namespace {

using vandoria::PK4_MLN_DFK;
using Card = vandoria::KitchenOption::cards;

// The plural goes on one key only. Without a unit the ingredient takes it ("letcus"); with a unit
// the ingredient stays singular and the unit key ends in "_ofs".
TEST(KitchenKeys, IngredientUnitAndTemplateNamesByCountAndUnit) {
    struct Case {
        PK4_MLN_DFK::Option option;
        const char *ingredient, *unit, *prefab;
    };
    // Two forms of option: type, count and card, or type, unit, count and card. The prefab name
    // ignores the count: two spoonfuls of vngar still load "vngar_spoonful_of".
    const Case cases[] = {
        {{"letcu", 3, Card::UAC_RCAM}, "letcus", "_ofs", "Ingredients/Prefabs/letcu"},
        {{"oil", 1, Card::UAC_RCAM}, "oil", "_of", "Ingredients/Prefabs/oil"},
        {{"egg", 1, Card::UAC_RMS}, "egg", "_of", "Ingredients/Prefabs/egg"},
        {{"vngar", "spoonful", 2, Card::UAC_RCAM}, "vngar", "spoonful_ofs", "Ingredients/Prefabs/vngar_spoonful_of"},
        {{"yeast", "spoonful", 1, Card::UAC_RMS}, "yeast", "spoonful_of", "Ingredients/Prefabs/yeast_spoonful_of"},
        {{"cheese", "portion", 3, Card::UAC_RMS}, "cheese", "portion_ofs", "Ingredients/Prefabs/cheese_portion_of"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PK4_MLN_DFK::GetFinalIDIngredient(c.option), c.ingredient) << c.option.type;
        EXPECT_EQ(PK4_MLN_DFK::GetFinalIDUnit(c.option), c.unit) << c.option.type;
        EXPECT_EQ(PK4_MLN_DFK::PrefabName(c.option), c.prefab) << c.option.type;
        EXPECT_EQ(PK4_MLN_DFK::HaveUnit(c.option), !c.option.unit.empty());
    }
}

// The request on the banner: the number first, the name last, and a unit between on a second
// line; in Arabic the other way round.
class KitchenRequestText : public testsupport::EngineTest {
protected:
    // The language is static and outlives the test. Resetting it here also covers a test that
    // stops early on a failed ASSERT, so later tests do not start in Arabic.
    ~KitchenRequestText() override { vandoria::DataManager::lang = vandoria::LANGUAGE::EN; }
};

TEST_F(KitchenRequestText, NumberThenNameWithTheUnitOnTwoLinesReversedInArabic) {
    using vandoria::DataManager;
    using vandoria::LANGUAGE;
    const PK4_MLN_DFK::Option olives{"olive", 5, Card::UAC_RCAM}, vinegar{"vngar", "spoonful", 2, Card::UAC_RCAM};
    for (LANGUAGE lang : {LANGUAGE::EN, LANGUAGE::AR}) {
        // Set before any name is looked up: the names below and the text built by RequestText must
        // come from the same language.
        DataManager::lang = lang;
        const bool arabic = lang == LANGUAGE::AR;
        const std::string name = DataManager::GetTextNameCharacter(PK4_MLN_DFK::GetFinalIDIngredient(olives));
        // An empty name would let a missing text pass, since the expected string is built from
        // that same name.
        ASSERT_FALSE(name.empty());
        const auto [one, oneLines] = PK4_MLN_DFK::RequestText(olives, arabic);
        EXPECT_EQ(oneLines, 1);
        EXPECT_EQ(one, arabic ? name + " 5" : "5 " + name);
        const std::string vinegarName = DataManager::GetTextNameCharacter(PK4_MLN_DFK::GetFinalIDIngredient(vinegar));
        const std::string unit = DataManager::GetTextActivities(PK4_MLN_DFK::GetFinalIDUnit(vinegar));
        ASSERT_FALSE(unit.empty());
        const auto [two, twoLines] = PK4_MLN_DFK::RequestText(vinegar, arabic);
        EXPECT_EQ(twoLines, 2);
        // The whole order turns round in Arabic, not just the number: number, unit, name becomes
        // name, unit, number.
        EXPECT_EQ(two, arabic ? vinegarName + " " + unit + " 2" : "2 " + unit + " " + vinegarName);
    }
}

TEST(KitchenKeys, EachRecipeFillsTheSixteenPlatesByItsCounts) {
    // A plain object with no scene opened: the recipes and the plate count are there from
    // construction.
    PK4_MLN_DFK game;
    ASSERT_EQ(game.levels.size(), 2u);
    for (const auto& level : game.levels) {
        int total = 0;
        for (const auto& o : level.options) {
            EXPECT_LE(o.count, 5) << o.type;
            total += o.count;
        }
        // The counts must add up to the plates exactly, or LayOut would have plates left over or
        // portions with no place.
        EXPECT_EQ(total, game.plateCount) << level.dish;
        // Each slot holds the index of an option in level.options, so counting how often an index
        // appears gives the portions laid of that option.
        const std::vector<int> slots = PK4_MLN_DFK::LayOut(level.options, game.plateCount);
        std::vector<int> laid(level.options.size(), 0);
        for (int k : slots) {
            // Stops the test before a negative index is cast to size_t, where it would become a
            // huge number and write outside the vector.
            ASSERT_GE(k, 0);
            ++laid[static_cast<size_t>(k)];
        }
        for (size_t k = 0; k < laid.size(); ++k) EXPECT_EQ(laid[k], level.options[k].count) << level.options[k].type;
    }
}

}  // namespace
