/*
 * Checks how the coin counter is filled and sized for the logged-in child. The indicator is built
 * on an inactive object, so its start code waits until a test activates it; the other tests call
 * RefreshCoins directly.
 */
#include "ui/buttons/UICoinsIndicator.h"

#include <gtest/gtest.h>

#include "backend/API.h"
#include "ui/support/ServicesFixture.h"

using namespace engine;
using namespace vandoria;

namespace {

class UICoinsIndicatorTest : public uitest::ServicesTest {
protected:
    UICoinsIndicatorTest() {
        Boot();
        LogIn();
        GameObject* go = GameObject::Create("Coins");
        go->SetActive(false);
        indicator = go->AddComponent<UICoinsIndicator>();
        indicator->coinCounter = RectTransform::Create("Counter", go->transform());
        indicator->coinCounter->SetSizeDelta({233.69f, 40});
        indicator->textNumbersCoins = GameObject::Create("Text", go->transform())->AddComponent<Text>();
    }
    void SetCoins(int coins) { ChildrenManager::currentZukaChild()->coins = coins; }
    UICoinsIndicator* indicator = nullptr;
};

// Each digit past five adds 20 to the width and 3 to x, so 1234567 gives 233.69 + 40 and 42.1 + 6.
// Refreshing twice checks that the growth is computed from a fixed base and does not add up.
TEST_F(UICoinsIndicatorTest, WorldCounterGrowsPastFiveDigits) {
    struct Case {
        int coins;
        float width, x;
    };
    const Case cases[] = {
        {0, 233.69f, 42.1f}, {99999, 233.69f, 42.1f}, {123456, 253.69f, 45.1f}, {1234567, 273.69f, 48.1f}};
    for (const Case& c : cases) {
        SetCoins(c.coins);
        for (int twice = 0; twice < 2; ++twice) {
            indicator->RefreshCoins();
            EXPECT_FLOAT_EQ(indicator->coinCounter->sizeDelta().x, c.width) << c.coins;
            EXPECT_FLOAT_EQ(indicator->coinCounter->anchoredPosition().x, c.x) << c.coins;
            EXPECT_FLOAT_EQ(indicator->coinCounter->anchoredPosition().y, -23.2f);
        }
        EXPECT_EQ(indicator->textNumbersCoins->text, std::to_string(c.coins));
    }
}

TEST_F(UICoinsIndicatorTest, FillsOnceAChildIsSelectedUnlessDisconnected) {
    API::disconnect = true;
    indicator->gameObject()->SetActive(true);
    Frames(130);
    EXPECT_FALSE(indicator->doneSet);
    EXPECT_EQ(indicator->textNumbersCoins->text, "");
    API::disconnect = false;
    // No new call is made after reconnecting: the indicator has to keep trying and fill itself
    // within these frames.
    Frames(70);
    EXPECT_TRUE(indicator->doneSet);
    EXPECT_EQ(indicator->textNumbersCoins->text, "123456");
}

TEST_F(UICoinsIndicatorTest, SchoolModeShowsTheStudentsCoins) {
    DataManager::schoolMode = true;
    indicator->RefreshCoins();
    EXPECT_EQ(indicator->textNumbersCoins->text, "0") << "no student: none of the last child's coins";
}

}  // namespace
