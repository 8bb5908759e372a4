// The fitting behaviours: borders around a target, the key-point follower, the UI rectangle
// followers and the sprite fitters.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "support/EngineFixture.h"
#include "util/layout/FillBorders.h"
#include "util/layout/FixRoundedImageCenter.h"
#include "util/layout/ImitateUIRect.h"
#include "util/layout/SpriteRendererByScreenRatio.h"
#include "util/layout/SpriteShadow.h"
#include "util/layout/TransformKeyPoints.h"

namespace vandoria {
namespace {

using namespace engine;

class LayoutFollowersTest : public testsupport::EngineTest {};

// Builds a rectangle whose pivot stands at the given position. With pivot x 0 at -300 and width
// 50, for example, it spans -300 to -250.
RectTransform* Rect2(const std::string& name, Vector2 pivot, Vector3 at, Vector2 size) {
    RectTransform* r = RectTransform::Create(name);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetPosition(at);
    return r;
}

// Each border stands outside a 200 x 100 target with its outer edge on its pivot; after a
// frame its inner edge is on the target's edge, and it follows when the target grows.
TEST_F(LayoutFollowersTest, BordersMeetTheTargetRectangle) {
    // Centred on the origin, it spans -100 to 100 across and -50 to 50 upward.
    RectTransform* target = Rect2("Target", {0.5f, 0.5f}, {0, 0, 0}, {200, 100});
    auto* fill = GameObject::Create("Borders")->AddComponent<FillBorders>();
    fill->target = target;
    // Each pivot lies on the border's outer edge, so scaling moves the inner edge alone. The other
    // three borders mirror this.
    fill->leftBorder = Rect2("Left", {0, 0.5f}, {-300, 0, 0}, {50, 400});
    fill->rightBorder = Rect2("Right", {1, 0.5f}, {300, 0, 0}, {50, 400});
    fill->topBorder = Rect2("Top", {0.5f, 1}, {0, 250, 0}, {600, 50});
    fill->bottomBorder = Rect2("Bottom", {0.5f, 0}, {0, -250, 0}, {600, 50});

    // Captures by reference and reads the rectangles anew on each call, so the same checks serve
    // before and after the target changes.
    auto expectMet = [&](const char* when) {
        const engine::Rect g = FillBorders::WorldRect(*target);
        EXPECT_NEAR(FillBorders::WorldRect(*fill->leftBorder).xMax(), g.xMin(), 1e-3f) << when;
        EXPECT_NEAR(FillBorders::WorldRect(*fill->rightBorder).xMin(), g.xMax(), 1e-3f) << when;
        EXPECT_NEAR(FillBorders::WorldRect(*fill->topBorder).yMin(), g.yMax(), 1e-3f) << when;
        EXPECT_NEAR(FillBorders::WorldRect(*fill->bottomBorder).yMax(), g.yMin(), 1e-3f) << when;
        // The outer edges stay on the pivots.
        EXPECT_NEAR(FillBorders::WorldRect(*fill->leftBorder).xMin(), -300, 1e-3f) << when;
        EXPECT_NEAR(FillBorders::WorldRect(*fill->topBorder).yMax(), 250, 1e-3f) << when;
    };
    Frames(1);
    expectMet("first frame");
    // From -300 to the target's edge at -100 is 200 units, and the border is 50 wide unscaled: 200
    // / 50 = 4.
    EXPECT_NEAR(fill->leftBorder->localScale.x, 4.0f, 1e-4f);
    // Further frames must leave a fitted border alone; a scale multiplied onto the previous one by
    // mistake would drift here.
    Frames(3);
    expectMet("steady");
    // The target's left edge moves to -200, so the left border has only 100 units to cover and its
    // scale has to drop from 4 to 2. Borders must shrink as well as stretch.
    target->SetSizeDelta({400, 300});
    Frames(1);
    expectMet("after the target grew");
    // A border with its inner edge on its pivot cannot be stretched and is left alone.
    fill->leftBorder->localScale = Vector3(0, fill->leftBorder->localScale.y, fill->leftBorder->localScale.z);
    Frames(1);
    // Compared exactly, since a division by the zero width would leave an infinity or NaN here.
    EXPECT_EQ(fill->leftBorder->localScale.x, 0.0f);
}

TEST_F(LayoutFollowersTest, KeyPointsLandAfterOneSecondRaiseOnceThenFollow) {
    GameObject* cam = GameObject::Create("Camera");
    GameObject* point = GameObject::Create("Question 1");
    point->transform()->SetPosition({4, 2, -8});
    point->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // The component moves the object it sits on, here the camera, toward the transform given to
    // SetTarget.
    auto* keys = cam->AddComponent<TransformKeyPoints>();
    int reached = 0;
    keys->onReachTarget.AddListener([&] { ++reached; });
    Frames(2);
    EXPECT_EQ(cam->transform()->position(), Vector3::zero()) << "idle without a target";

    keys->SetTarget(point->transform());
    // Eight frames of 1/64 s are an eighth of the second. Even travel would put x at 4 / 8 = 0.5,
    // below the range expected here.
    Frames(8);
    // Each frame closes a growing share of the rest: an eighth of the time goes well past an
    // eighth of the way.
    EXPECT_GT(cam->transform()->position().x, 1.0f);
    EXPECT_LT(cam->transform()->position().x, 3.0f);
    // Makes 63 frames in total, one short of arrival, so the event must not have been raised yet.
    // As 1/64 is exact in binary, 64 such steps add up to exactly 1 without rounding drift.
    Frames(55);
    EXPECT_EQ(reached, 0);
    Frames(1);  // 64 frames of 1/64 s
    EXPECT_EQ(reached, 1);
    EXPECT_FLOAT_EQ(keys->t, 1.0f);
    EXPECT_NEAR(Vector3::Distance(cam->transform()->position(), point->transform()->position()), 0, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(cam->transform()->rotation(), point->transform()->rotation()), 0, 0.1f);

    // After arrival the object keeps to its target: the move shows up in full, without a new
    // one-second journey and without a second event.
    point->transform()->SetPosition({-1, 0, 3});
    Frames(10);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(cam->transform()->position(), Vector3(-1, 0, 3));

    keys->animationVelocity = 2;  // half a second
    // Setting the same transform again starts a new journey, which raises the event once more. At
    // velocity 2, 32 frames of 1/64 s give 32 * 2 / 64 = 1.
    keys->SetTarget(point->transform());
    // Moved after SetTarget, so the journey has to cope with a target that changes place under
    // way.
    point->transform()->SetPosition({5, 0, 3});
    Frames(32);
    EXPECT_EQ(reached, 2);
}

TEST_F(LayoutFollowersTest, UIRectangleFollowers) {
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->SetSizeDelta({800, 600});
    // The anchors cover a quarter of the canvas width and half of its height: 0.25 * 800 = 200 and
    // 0.5 * 600 = 300, the size expected of the imitator.
    RectTransform* other = RectTransform::CreateFilling("Other", canvas, {0.25f, 0.25f}, {0.5f, 0.75f});
    RectTransform* self = RectTransform::Create("Self", canvas);
    self->gameObject()->AddComponent<ImitateUIRect>()->rectToImitate = other;

    RectTransform* rounded = RectTransform::Create("Rounded", canvas);
    rounded->SetPivot({0, 0.5f});
    rounded->SetSizeDelta({120, 40});
    // The x of 5 and the z of 3 are there to be replaced; only the y of 7 should survive.
    rounded->localPosition = Vector3(5, 7, 3);
    auto* fix = rounded->gameObject()->AddComponent<FixRoundedImageCenter>();

    Frames(1);
    EXPECT_EQ(self->position(), other->position());
    EXPECT_EQ(self->rect().size(), Vector2(200, 300));
    // Minus half the width of 120. With the pivot on the left edge, the rectangle then spans -60
    // to 60 and is centred.
    EXPECT_EQ(rounded->localPosition, Vector3(-60, 7, 0));
    EXPECT_EQ(fix->pos, Vector2(-60, 7));
    // Without a rectangle to imitate it stays where it is.
    self->gameObject()->GetComponent<ImitateUIRect>()->rectToImitate = nullptr;
    // Changes the former model, so a follower still reading it would be caught by the size check
    // below.
    other->SetSizeDelta({10, 10});
    Frames(1);
    EXPECT_EQ(self->rect().size(), Vector2(200, 300));
}

TEST_F(LayoutFollowersTest, SpritesWidenByTheScreenShapeAndTakeTheirTintIntoTheMaterial) {
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->tag = "MainCamera";
    // The aspect is twice 0.5622189, and the expected factor is the square root of that 2.
    camObject->AddComponent<Camera>()->SetAspect(0.5622189f * 2.0f);  // factor √2
    struct Case {
        bool x, y;
        Vector2 size;
    };
    const float r2 = std::sqrt(2.0f);
    // Unfitted, the 200 x 100 sprite measures 2 x 1 units, as the last case shows. Each flag
    // widens its own axis by about 1.414, so x alone gives 2.828 x 1.
    for (const Case& c : {Case{true, false, {2 * r2, 1}}, Case{false, true, {2, r2}}, Case{true, true, {2 * r2, r2}},
                          Case{false, false, {2, 1}}}) {
        GameObject* go = GameObject::Create("Backdrop");
        // Kept inactive until the flags are set, so the component cannot start with its default
        // flags.
        go->SetActive(false);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create("bg", 200, 100);
        auto* fit = go->AddComponent<SpriteRendererByAspectRatio>();
        fit->x = c.x;
        fit->y = c.y;
        go->SetActive(true);
        Frames(1);
        EXPECT_NEAR(sr->size().x, c.size.x, 1e-4f) << c.x << c.y;
        EXPECT_NEAR(sr->size().y, c.size.y, 1e-4f) << c.x << c.y;
        EXPECT_NEAR(sr->bounds().size().x, c.size.x, 1e-4f) << "the bounds follow the drawn size";
    }

    GameObject* lit = GameObject::Create("Lit");
    auto* sr = lit->AddComponent<SpriteRenderer>();
    sr->color = Color(1, 0.5f, 0, 1);
    // Turned off first, so that finding it on afterwards proves SpriteShadow did it.
    sr->receiveShadows = false;
    auto shared = std::make_shared<Material>("Sprite Lit", "Sprites/Diffuse");
    sr->SetSharedMaterial(shared);
    lit->AddComponent<SpriteShadow>();
    Frames(1);
    EXPECT_TRUE(sr->receiveShadows);
    // The renderer's own material carries the tint, while the shared one must stay as it was,
    // since other renderers could be using it.
    EXPECT_EQ(sr->material()->GetColor("_Color"), Color(1, 0.5f, 0, 1));
    EXPECT_NE(shared->GetColor("_Color"), Color(1, 0.5f, 0, 1)) << "the shared material is left alone";
}

}  // namespace
}  // namespace vandoria
