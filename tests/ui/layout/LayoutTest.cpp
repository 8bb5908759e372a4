/*
 * Checks components that place or shape UI elements: anchors chosen by device type, a panel moved
 * into the safe area after a delay, and corner radii and borders set on one image or a whole
 * group. Each test builds its own canvas and boxes, lets a frame pass where a component has to
 * start, calls the component and reads the RectTransform or RoundedImage. Apart from the safe zone
 * test none creates a view manager, and there the phone's values apply.
 */
#include <gtest/gtest.h>

#include "engine/ui/UI.h"

#include "core/view/ViewManager.h"
#include "support/UITestSupport.h"
#include "ui/images/RoundedImageResponsiveBorder.h"
#include "ui/layout/ResponsiveAnchors.h"
#include "ui/layout/RoundedImageGroup.h"
#include "ui/layout/SafeZone.h"

using namespace engine;
using namespace vandoria;

namespace {

class LayoutTest : public uitest::UITest {};

TEST_F(LayoutTest, AnchorsFollowTheDeviceType) {
    RectTransform* rt = uitest::MakeBox("Panel", uitest::MakeCanvas()->transform(), Vector2(), Vector2(10, 10));
    auto* a = rt->gameObject()->AddComponent<ResponsiveAnchors>();
    // Every device gets different anchors, so a mix-up between two sets would show.
    a->minAnchorsStandardPhone = Vector2(0.1f, 0.2f);
    a->maxAnchorsStandardPhone = Vector2(0.9f, 0.8f);
    a->minAnchorsStandardTablet = Vector2(0.25f, 0.3f);
    a->maxAnchorsStandardTablet = Vector2(0.75f, 0.7f);
    a->minAnchorsStandardIphoneX = Vector2(0.05f, 0.1f);
    a->maxAnchorsStandardIphoneX = Vector2(0.95f, 0.9f);
    Frames(1);  // no view manager: the phone's anchors
    EXPECT_EQ(rt->anchorMin(), Vector2(0.1f, 0.2f));
    EXPECT_EQ(rt->anchorMax(), Vector2(0.9f, 0.8f));
    a->SetAnchorsByDeviceType(DeviceType::TABLET);
    EXPECT_EQ(rt->anchorMin(), Vector2(0.25f, 0.3f));
    EXPECT_EQ(rt->anchorMax(), Vector2(0.75f, 0.7f));
    a->SetAnchorsByDeviceType(DeviceType::IPHONEX);
    EXPECT_EQ(rt->anchorMax(), Vector2(0.95f, 0.9f));
}

TEST_F(LayoutTest, TheSafeZoneWaitsATenthOfASecond) {
    GameObject::Create("ViewManager")->AddComponent<ViewManager>();
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* rt = uitest::MakeBox("Top", canvas->transform(), Vector2(400, 0), Vector2(800, 60));
    // A reference panel the view manager places at once, to compare against.
    RectTransform* ref = uitest::MakeBox("Ref", canvas->transform(), Vector2(400, 0), Vector2(800, 60));
    Screen::SetSafeArea(Rect(0, 40, 800, 520));
    ViewManager::instance->SafeAreaY(ref);
    // If the view manager left the reference at 0, the comparison at the end would also pass for a
    // panel that never moved.
    ASSERT_NE(ref->anchoredPosition().y, 0.0f) << "the view manager moves the panel";
    rt->gameObject()->AddComponent<SafeZone>();
    Frames(6);  // 5/64 s after the start
    EXPECT_EQ(rt->anchoredPosition().y, 0.0f);
    // Now 7/64 s, about 0.109, have passed since the start, just over the tenth of a second; after
    // the first six frames it was about 0.078.
    Frames(2);
    EXPECT_EQ(rt->anchoredPosition(), ref->anchoredPosition());
}

TEST_F(LayoutTest, MinimumRadiiRaiseOnlySmallerCorners) {
    GameObject* go =
        uitest::MakeBox("Card", uitest::MakeCanvas()->transform(), Vector2(), Vector2(100, 100))->gameObject();
    auto* image = go->AddComponent<RoundedImage>();
    auto* border = go->AddComponent<RoundedImageResponsiveBorder>();
    border->standardPhoneBorderRadius = Vector4(0, 5, 0, 5);
    border->tabletPhoneBorderRadius = Vector4(2, 2, 2, 2);
    border->iphoneXPhoneBorderRadius = Vector4(9, 0, 9, 0);
    Frames(1);
    // Each corner takes the larger of its own radius and the minimum, for every device separately:
    // the phone's (0, 5, 0, 5) against (1, 2, 3, 4) gives (1, 5, 3, 5).
    border->SetMinimunBorders(Vector4(1, 2, 3, 4));
    EXPECT_EQ(border->standardPhoneBorderRadius, Vector4(1, 5, 3, 5));
    EXPECT_EQ(border->tabletPhoneBorderRadius, Vector4(2, 2, 3, 4));
    EXPECT_EQ(border->iphoneXPhoneBorderRadius, Vector4(9, 2, 9, 4));
    EXPECT_TRUE(image->perCorner);
    EXPECT_EQ(image->cornerRadii, Vector4(1, 5, 3, 5)) << "the phone's radii on the image";
}

TEST_F(LayoutTest, AGroupTakesOneBorderAndRadius) {
    Canvas* canvas = uitest::MakeCanvas();
    auto make = [&](const std::string& name, Vector2 size) {
        return uitest::MakeBox(name, canvas->transform(), Vector2(), size)->gameObject()->AddComponent<RoundedImage>();
    };
    RoundedImage* ring = make("Ring", Vector2(80, 80));
    ring->round = false;
    ring->borderWidth = 3;
    // Having no border, it is given the group's border as its width instead: 0 by 50 becomes 10 by
    // 50.
    RoundedImage* flat = make("Flat", Vector2(0, 50));  // no width yet, no border
    flat->round = false;
    RoundedImage* tab = make("Tab", Vector2(60, 30));
    tab->round = false;
    // With a single edge the group's radius goes to edgeRadius and the uniform radius stays 0.
    tab->singleEdge = true;
    RoundedImage* disc = make("Disc", Vector2(40, 40));  // round: its radius is not a uniform one
    // This and the next image are made alike except for name and place in the list. With border 10
    // and radius 7 one becomes 14 by 20, twice the radius by twice the border, and the other 20 by
    // 14.
    RoundedImage* vertical = make("Vertical", Vector2(1, 1));
    RoundedImage* horizontal = make("Horizontal", Vector2(1, 1));
    auto* group = GameObject::Create("Group")->AddComponent<RoundedImageGroup>();
    // The empty entry at the end must be skipped by Set.
    group->images = {ring, flat, tab, disc, vertical, horizontal, nullptr};
    group->Set(10, 7);
    EXPECT_FLOAT_EQ(ring->borderWidth, 10);
    EXPECT_FLOAT_EQ(ring->radius, 7);
    EXPECT_FLOAT_EQ(flat->borderWidth, 0) << "no border is added";
    EXPECT_EQ(flat->rectTransform()->rect().size(), Vector2(10, 50));
    EXPECT_FLOAT_EQ(tab->edgeRadius, 7);
    EXPECT_FLOAT_EQ(tab->radius, 0);
    EXPECT_FLOAT_EQ(disc->radius, 0);
    EXPECT_EQ(vertical->rectTransform()->rect().size(), Vector2(14, 20));
    EXPECT_EQ(horizontal->rectTransform()->rect().size(), Vector2(20, 14));
}

}  // namespace
