/*
 * Checks how interface parts adapt to the screen: a container that scales its items and sends a
 * resize notice, a text that picks its size limits by device, and a group of texts brought to one
 * common size. The screen is set before the components wake, because they read it then. Components
 * whose fields must be ready on waking are added to an inactive object, filled in and then
 * activated. The results are read from the scaled rectangles, the text limits, the log and a
 * listener that records notices.
 */
#include <any>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/ui/UI.h"

#include "core/view/ViewManager.h"
#include "support/UITestSupport.h"
#include "ui/hints/UIHandMove.h"
#include "ui/sizing/UISpecialContainer.h"
#include "ui/sizing/UITextSize.h"
#include "ui/sizing/UITextSizeNormalized.h"

using namespace engine;
using namespace vandoria;

namespace {

// Records the resize notices its object receives.
class ResizeListener : public Behaviour {
public:
    std::vector<int> orientations;
    // Messages with other names are ignored. The cast needs exactly an ORIENTATION_SCREEN as the
    // payload and throws std::bad_any_cast on another type, so a changed payload fails the test
    // loudly. The tests below expect 0 for landscape and 1 for portrait.
    void OnMessage(const std::string& name, const std::any& arg) override {
        if (name == "OnScreenResized") orientations.push_back(static_cast<int>(std::any_cast<ORIENTATION_SCREEN>(arg)));
    }
};

class SizingTest : public uitest::UITest {
protected:
    // A view manager, a panel with a UISpecialContainer, a plain item and one carrying a
    // hint hand, each fitting both ways, and a listener.
    void Build(int w, int h) {
        Screen::SetResolution(w, h);
        // Created before the panel wakes, since the container does nothing without a view manager.
        GameObject::Create("ViewManager")->AddComponent<ViewManager>();
        Canvas* canvas = uitest::MakeCanvas();
        RectTransform* panel = uitest::MakeBox("Panel", canvas->transform(), Vector2(100, 100), Vector2(100, 100));
        panel->gameObject()->SetActive(false);  // wakes once set
        container = panel->gameObject()->AddComponent<UISpecialContainer>();
        item = uitest::MakeBox("Item", panel, Vector2(), Vector2(50, 50));
        RectTransform* handRect = uitest::MakeBox("HandItem", panel, Vector2(), Vector2(50, 50));
        hand = handRect->gameObject()->AddComponent<UIHandMove>();
        hand->handToMove = uitest::MakeBox("Hand", handRect, Vector2(), Vector2(20, 20));
        // The two flags choose the directions to fit and the number after them multiplies the
        // resulting scale. The tests reach the third entry by its index 2, so keep the order.
        container->scaleRectItems = {
            {item, true, true, 1.0f, Vector2()},
            {handRect, true, false, 1.0f, Vector2()},
            {uitest::MakeBox("Half", panel, Vector2(), Vector2(9, 9)), true, true, 0.5f, Vector2()}};
        listener = GameObject::Create("Runner")->AddComponent<ResizeListener>();
        container->onResizeCallbackGameObjects = {listener->gameObject()};
        panel->gameObject()->SetActive(true);
        // Gives the waking and the sizing that follows it time to finish; the tests read results
        // straight after Build.
        Frames(2);
    }
    UISpecialContainer* container = nullptr;
    RectTransform* item = nullptr;
    UIHandMove* hand = nullptr;
    ResizeListener* listener = nullptr;
};

TEST_F(SizingTest, ALandscapeScreenScalesItemsByTheWidthRule) {
    Build(1920, 1080);
    // Comparing the whole list also proves that exactly one notice came, not one for each item or
    // frame.
    EXPECT_EQ(listener->orientations, std::vector<int>{0});
    EXPECT_NEAR(item->localScale.x, 0.64f, 1e-5f) << "both flags: the width rule";
    EXPECT_NEAR(item->localScale.y, 0.64f, 1e-5f);
    EXPECT_FLOAT_EQ(item->localScale.z, 1.0f);
    RectTransform* half = container->scaleRectItems[2].rect.get();
    // The entry's factor of 0.5 is applied on top of the screen's scale: 0.64 x 0.5 = 0.32.
    EXPECT_NEAR(half->localScale.x, 0.32f, 1e-5f);
    // The hint hand is capped at 0.5 and starts hidden; its item keeps its scale.
    EXPECT_EQ(hand->handToMove->localScale, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(hand->startHidden);
    EXPECT_EQ(hand->transform()->localScale, Vector3::one());
    // The panel itself is the container the view manager sizes.
    ASSERT_EQ(container->containers.size(), 1u);
    EXPECT_EQ(container->containers[0].get(), container->GetComponent<RectTransform>());
}

TEST_F(SizingTest, APortraitPhoneNotifiesButLeavesItemsAlone) {
    Build(1080, 1920);
    EXPECT_EQ(listener->orientations, std::vector<int>{1});
    // The same items with the same flags as in the landscape test, so a scale of one comes from
    // the orientation alone. The notice is still sent, as listeners need it either way.
    EXPECT_EQ(item->localScale, Vector3::one());
    EXPECT_EQ(hand->handToMove->localScale, Vector3::one());
    EXPECT_FALSE(hand->startHidden);
}

TEST_F(SizingTest, WithoutTheViewManagerNothingHappens) {
    RectTransform* panel = uitest::MakeBox("Panel", uitest::MakeCanvas()->transform(), Vector2(), Vector2(10, 10));
    auto* c = panel->gameObject()->AddComponent<UISpecialContainer>();
    auto* l = GameObject::Create("Runner")->AddComponent<ResizeListener>();
    c->onResizeCallbackGameObjects = {l->gameObject()};
    // The same wait that brings one notice in Build, so an empty list means the notice was never
    // sent and not that it is late.
    Frames(2);
    EXPECT_TRUE(l->orientations.empty());
}

TEST_F(SizingTest, TextLimitsByDiagonalThenTheComponentGoes) {
    struct Case {
        int w, h;
        float dpi;
        const char* log;
        // The diagonal in inches decides. 1280 x 800 is about 1509 pixels, at 160 dpi 9.4 inches;
        // 1080 x 1920 is about 2203 pixels, at 480 dpi only 4.6, so the screen with more pixels is
        // the phone.
        int max, min;
    } cases[] = {{1280, 800, 160, "Is tablet", 60, 20}, {1080, 1920, 480, "Is phone", 36, 12}};
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h);
        Screen::SetDpi(c.dpi);
        // A new capture for each case, opened before the component wakes, so the count of one
        // covers this case alone.
        Debug::Capture log;
        GameObject* go =
            uitest::MakeBox("Label", uitest::MakeCanvas()->transform(), Vector2(), Vector2(100, 40))->gameObject();
        go->SetActive(false);
        auto* text = go->AddComponent<Text>();
        auto* sizing = go->AddComponent<UITextSize>();
        sizing->standardSize = 36;
        sizing->tabletSize = 60;
        sizing->minSize = true;
        sizing->standardPhoneMinSize = 12;
        sizing->tabletMinSize = 20;
        // Wakes the sizing component with all five fields set. The limits are checked before a
        // frame runs, so they must be applied during this call.
        go->SetActive(true);
        EXPECT_EQ(log.Count(c.log), 1u) << c.log;
        EXPECT_EQ(text->resizeTextMaxSize, c.max) << c.log;
        EXPECT_EQ(text->resizeTextMinSize, c.min) << c.log;
        Frames(1);
        EXPECT_EQ(go->GetComponent<UITextSize>(), nullptr) << "applied once, then removed";
    }
}

TEST_F(SizingTest, GroupTextsShareTheSmallestSizeUsedInUnits) {
    Canvas* canvas = uitest::MakeCanvas();
    // Makes pixels and units differ, so that a mix-up between them shows in the results.
    canvas->SetScaleFactor(2);
    std::vector<Ref<Text>> texts;
    for (int max : {15, 12, 14}) {  // 30, 24 and 28 pixels at scale 2
        auto* t = uitest::MakeBox("T" + std::to_string(max), canvas->transform(), Vector2(200, 200), Vector2(300, 100))
                      ->gameObject()
                      ->AddComponent<Text>();
        t->text = "Hi";
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = 2;
        t->resizeTextMaxSize = max;
        texts.emplace_back(t);
    }
    // Checks the premise: two letters in a large box reach their maximum, and the size used is
    // reported in pixels (15 x 2 = 30). Were the box the limit, the smallest size would no longer
    // be the 12 expected below.
    ASSERT_EQ(texts[0]->fontSizeUsedForBestFit(), 30);
    ASSERT_EQ(texts[1]->fontSizeUsedForBestFit(), 24);
    ASSERT_EQ(texts[2]->fontSizeUsedForBestFit(), 28);
    auto* norm = GameObject::Create("Group")->AddComponent<UITextSizeNormalized>();
    norm->canvas = canvas;
    norm->uiTextGroup = texts;
    Frames(1);
    EXPECT_EQ(texts[0]->resizeTextMaxSize, 15) << "one frame first";
    Frames(2);
    // The smallest size used is 24 pixels, and 24 / 2 = 12 units goes into every text. Without the
    // division the maximum would become 24, larger than any that was set.
    for (auto& t : texts) EXPECT_EQ(t->resizeTextMaxSize, 12);
}

}  // namespace
