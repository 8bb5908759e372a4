/*
 * Steps three kinds of particle emitter through time and compares positions, turns, colours and
 * alpha with values worked out by hand. Each test builds a canvas and an emitter, fills its fields
 * before the first frame runs, starts a burst and then counts frames. A frame lasts 1/64 s, so
 * frame counts turn straight into seconds: 32 is half a second, 128 is two. The tests of the two
 * generators fix the random seed first, so a failing run can be repeated exactly.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/ui/UI.h"

#include "support/UITestSupport.h"
#include "ui/particles/ParticleSystemUI.h"
#include "ui/particles/UIParticleTemplates.h"
#include "ui/particles/UISimpleParticlesGenerator.h"
#include "ui/particles/UIStarParticlesGenerator.h"

using namespace engine;
using namespace vandoria;

namespace {

class ParticlesTest : public uitest::UITest {
protected:
    // A ring group on a canvas as wide as the screen, its model the first child.
    ParticleSystemUI* Ring(int amount, std::vector<Color> colors) {
        Canvas* canvas = uitest::MakeCanvas();
        RectTransform* group = uitest::MakeBox("Burst", canvas->transform(), Vector2(150, 150), Vector2(10, 10));
        RectTransform* model = uitest::MakeBox("Particle", group, Vector2(), Vector2(5, 5));
        model->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
        model->gameObject()->AddComponent<Image>();
        model->gameObject()->AddComponent<UIParticleFX>();
        // No frame runs inside this helper, so a test can still change fields, such as
        // destroyOnComplete, before the component sets itself up in the first frame.
        auto* ring = group->gameObject()->AddComponent<ParticleSystemUI>();
        ring->amount = amount;
        ring->colors = std::move(colors);
        return ring;
    }
    // The particle's turn in its parent's plane, in degrees. The angle may come back in another
    // turn of the circle, so callers bring it into 0 to 360 before comparing.
    static float Turn(const UIParticleFX* p) { return p->transform()->localRotation.eulerAngles().z; }
};

TEST_F(ParticlesTest, TwentyOnA300UnitCanvasSpreadFlyFadeAndGo) {
    Screen::SetResolution(300, 300);
    ParticleSystemUI* ring = Ring(20, {Color::red()});
    // A Ref turns false once its object is destroyed, which lets the last check ask about the
    // group when the raw pointers may no longer be used.
    Ref<GameObject> group(ring->gameObject());
    Frames(1);
    EXPECT_FLOAT_EQ(ring->speed, 600);
    EXPECT_FLOAT_EQ(ring->size, 30);
    EXPECT_FLOAT_EQ(ring->lifeTime, 3);
    ASSERT_EQ(ring->particles.size(), 20u);
    EXPECT_EQ(group->transform()->childCount(), 20) << "the model is gone";
    for (int i = 0; i < 20; ++i) {
        const UIParticleFX* p = ring->particles[i].get();
        // Twenty particles share the circle, so each is turned 360 / 20 = 18 degrees further than
        // the one before: index 5 stands at 90, index 19 at 342.
        EXPECT_NEAR(std::fmod(Turn(p) + 360.0f, 360.0f), std::fmod(18.0f * i, 360.0f), 1e-2f) << i;
        EXPECT_EQ(p->rect->sizeDelta(), Vector2(30, 30));
        // Setting up leaves the particles inactive; nothing is to be seen until Play.
        EXPECT_FALSE(p->gameObject()->activeSelf());
    }
    ring->Play();
    Frames(32);  // half a second at 600 a second along each particle's own x
    const UIParticleFX* first = ring->particles[0].get();
    const UIParticleFX* fifth = ring->particles[5].get();  // 90 degrees
    EXPECT_NEAR(first->transform()->localPosition.x, 300, 1.0f);
    // A turn of 90 degrees points the particle's own x along the parent's y, so the 300 units (600
    // x 0.5 s) show up in y while x stays near 0.
    EXPECT_NEAR(fifth->transform()->localPosition.y, 300, 1.0f);
    EXPECT_NEAR(fifth->transform()->localPosition.x, 0, 1.0f);
    EXPECT_GT(first->m_image->color.a, 0.6f);
    // 32 + 160 = 192 frames, and 192 / 64 = 3 s, exactly the life time.
    Frames(160);  // 3 s after the play
    EXPECT_NEAR(first->m_image->color.a, 0, 1e-3f) << "faded within the life time";
    EXPECT_EQ(first->m_image->color.r, 1.0f) << "towards transparent white";
    Frames(30);  // 3.47 s
    EXPECT_TRUE(group) << "gone only at life time + 0.5 s";
    // The removal is due at 3.5 s, which is frame 224. The checks sit on both sides of it: 222
    // frames so far, 225 after these three.
    Frames(3);
    EXPECT_FALSE(group);
}

TEST_F(ParticlesTest, ColoursRunInTurnAndAreKeptInBytes) {
    const Color a(1, 0, 0, 1), b(0, 1, 0, 1), c(0, 0, 1, 0.5f);
    ParticleSystemUI* ring = Ring(5, {a, b, c});
    ring->destroyOnComplete = false;
    Frames(1);
    // Five particles on three colours give a, b, c, a, b. The alpha of c shows the rounding to
    // bytes: 0.5 x 255 = 127.5 becomes 128, so the image gets 128 / 255, about 0.502, and not the
    // 0.5 that was set.
    const Color32 expected[] = {Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 128),
                                Color32(255, 0, 0, 255), Color32(0, 255, 0, 255)};
    ASSERT_EQ(ring->particles.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ring->particles[i]->defaultColor, expected[i]) << i;
        EXPECT_EQ(ring->particles[i]->m_image->color, expected[i].ToColor()) << i;
    }
    // The index wraps at the number of colours: after indices 0, 1, 2, 0, 1 the next one is 2.
    EXPECT_EQ(ring->colorIndex, 2);
    // Playing again restarts every particle from the centre in its colour.
    ring->Play();
    // Moves the particles off the centre, otherwise the second Play would have nothing to put
    // back.
    Frames(20);
    ring->Play();
    EXPECT_EQ(ring->particles[2]->transform()->localPosition, Vector3::zero());
    EXPECT_EQ(ring->particles[2]->m_image->color, expected[2].ToColor());
}

TEST_F(ParticlesTest, TwoEmitsLeaveOneBurst) {
    Random::InitState(7);
    Canvas* canvas = uitest::MakeCanvas();
    auto* gen = uitest::MakeBox("Sparks", canvas->transform(), Vector2(400, 300), Vector2(10, 10))
                    ->gameObject()
                    ->AddComponent<UISimpleParticlesGenerator>();
    gen->emission = 6;
    gen->colors = {Color::red(), Color::green()};
    gen->startingSpeed = 64;
    gen->startingScale = 12;
    gen->startingRotationSpeed = 90;
    gen->Emit();
    gen->Emit();
    Frames(1);
    // Both bursts hang under the same transform, so leftovers of the first would show as 12
    // children.
    ASSERT_EQ(gen->transform()->childCount(), 6) << "the first burst is destroyed";
    for (int i = 0; i < 6; ++i) {
        Transform* p = gen->transform()->GetChild(i);
        EXPECT_EQ(p->gameObject()->name, "Particle_" + std::to_string(i));
        ASSERT_EQ(p->childCount(), 1);
        EXPECT_EQ(p->GetChild(0)->gameObject()->name, "Particle_Child_" + std::to_string(i));
        const float z = p->localRotation.eulerAngles().z;
        EXPECT_NEAR(z, std::round(z), 1e-2f) << "a whole number of degrees";
        auto* img = p->GetChild(0)->GetComponent<Image>();
        // The colour is drawn at random from the list, so either one is right.
        EXPECT_TRUE(img->color == Color::red() || img->color == Color::green());
        EXPECT_EQ(static_cast<RectTransform*>(p->GetChild(0))->sizeDelta(), Vector2(12, 12));
    }
    // One second: each particle one unit a second of speed along both of its own axes.
    Transform* p = gen->transform()->GetChild(0);
    const Vector3 start = p->localPosition;
    Frames(64);
    const Vector3 moved = p->localPosition - start;
    EXPECT_NEAR(moved.magnitude(), 64 * std::sqrt(2.0f), 0.5f);
    // The start position was read after the first frame, so the path covers 64 frames, but the
    // child has been turning since the burst, which is 65: 90 x 65 / 64 = 91.41 degrees.
    EXPECT_NEAR(p->GetChild(0)->localRotation.eulerAngles().z, 90 * 65.0f / 64, 0.01f) << "65 frames since the burst";
}

TEST_F(ParticlesTest, StarTrailsStartHalfTransparentAndVanishInTwoSeconds) {
    Random::InitState(3);
    Canvas* canvas = uitest::MakeCanvas();
    RectTransform* area = uitest::MakeBox("Stars", canvas->transform(), Vector2(400, 300), Vector2(10, 10));
    GameObject* model = UIParticleTemplates::StarModel(area);
    ASSERT_TRUE(model) << "the star template";
    auto* gen = area->gameObject()->AddComponent<UIStarParticlesGenerator>();
    gen->particleModel = model;
    gen->emission = 4;
    gen->colors = {Color::yellow()};
    gen->speed = 2;
    gen->startingInterpolation = 0.5f;
    // The generator finds its star image inside the model during this frame, so the model must be
    // assigned before it.
    Frames(1);
    EXPECT_EQ(gen->starImage.get(), model->transform()->Find("Image Container/Image")->GetComponent<Image>());
    EXPECT_TRUE(gen->starImage->sprite) << "the built-in star";
    gen->Emit();
    ASSERT_EQ(gen->particleInstances.size(), 4u);
    Frames(1);
    Image* t0 = gen->trailImages[0].get();
    // The trail starts at 0.5 and fades evenly over 2 s. After one frame 2 - 1/64 s are left,
    // which gives 0.5 x 1.984375 / 2 = 0.49609.
    EXPECT_NEAR(t0->color.a, 0.5f * (2 - 1.0f / 64) / 2, 1e-5f);
    // The first step: curve 0.5 + 0.5 x (0.5 + 1/128), then 2 units down, the trail following.
    const float curve = 0.5f + 0.5f * (0.5f + 1.0f / 128);
    RectTransform* c0 = gen->imageContainerTransforms[0].get();
    // The curve is 0.5 + 0.5 x 0.5078125 = 0.75390625, so with speed 2 the container drops to
    // about -1.508 and the trail's lower edge lies at about 8.492.
    EXPECT_NEAR(c0->localPosition.y, -curve * 2, 1e-4f);
    EXPECT_NEAR(gen->trailImageTransforms[0]->offsetMin().y, c0->localPosition.y + 10, 1e-4f);
    EXPECT_EQ(gen->imageTransforms[0]->GetComponent<Image>()->color, Color::yellow());
    Frames(127);  // 2 s after the burst
    EXPECT_LE(t0->color.a, 1e-5f);
    // The interpolation has to stop at 1. Run on unchecked it would be 0.5 + 128 / 128 = 1.5 by
    // now, and the curve 1.25.
    EXPECT_FLOAT_EQ(gen->curve, 1.0f);
}

}  // namespace
