/*
 * Tests three small effects over simulated time: rings that grow, fade and remove themselves, a
 * follower that circles a rectangle's border, and music notes tied to audio sources. Rings come
 * from registered templates, while the other two are put together in code. Most checks count
 * frames of 1/64 s; the follower tests step by the physics interval instead, and seed the random
 * generator before building the follower so that their runs can be repeated.
 */
#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RoundedImage.h"

#include "support/UITestSupport.h"
#include "util/assets/VFS.h"
#include "widgets/small/Animator2dObjectsRot.h"
#include "widgets/small/MusicNotes.h"
#include "widgets/small/RingDestroyer.h"
#include "widgets/small/SmallTemplates.h"

namespace vandoria {
namespace {

using namespace engine;

class SmallWidgetsTest : public uitest::UITest {
protected:
    // Templates have to be registered before the lookup, and since this runs for each ring,
    // registering again must do no harm. A path that is not found gives null, which the caller has
    // to check before use.
    GameObject* FromTemplate(const std::string& path, Transform* parent = nullptr) {
        SmallTemplates::Register();
        VFS builtIn("");
        auto t = builtIn.Get<ObjectTemplate>(path);
        return t ? ObjectTemplates::Instantiate(*t, parent) : nullptr;
    }
};

TEST_F(SmallWidgetsTest, TheRingTemplatesGrowFadeAndGoInTheFirstFramePastASecond) {
    Canvas* canvas = uitest::MakeCanvas();
    for (const char* path : {SmallTemplates::RING_PATH, SmallTemplates::RED_RING_PATH}) {
        SCOPED_TRACE(path);
        GameObject* ring = FromTemplate(path, canvas->transform());
        ASSERT_NE(ring, nullptr);
        // The reference turns false once the ring is destroyed. The plain pointers ring and image
        // dangle from then on, so only alive may be read after the last frame.
        Ref<GameObject> alive(ring);
        auto* image = ring->GetComponent<RoundedImage>();
        ASSERT_NE(image, nullptr);
        EXPECT_GT(image->borderWidth, 0) << "a ring, not a disc";
        ASSERT_NE(ring->GetComponent<RingDestroyer>(), nullptr);
        Frames(32);  // half a second
        // The fade is linear: after half of the one-second life, half of the alpha is left.
        EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
        EXPECT_NEAR(ring->transform()->localScale.x, 2.5f, 1e-4f);
        EXPECT_NEAR(ring->transform()->localScale.z, 2.5f, 1e-4f);
        // 1/64 has an exact binary form, so 64 frames add up to 1 without rounding and the test
        // can tell "at one second" from "past it". Frame 65 is the first one past, and there the
        // ring goes.
        Frames(32);  // exactly one second: not yet past it
        EXPECT_TRUE(alive);
        Frames(1);
        EXPECT_FALSE(alive);
    }
    // The red ring is told apart by its colour.
    GameObject* white = FromTemplate(SmallTemplates::RING_PATH, canvas->transform());
    GameObject* red = FromTemplate(SmallTemplates::RED_RING_PATH, canvas->transform());
    // Both colours are high in red, so green is the channel that separates them: near 1 for white,
    // clearly lower for red.
    EXPECT_GT(white->GetComponent<RoundedImage>()->color.g, 0.9f);
    EXPECT_LT(red->GetComponent<RoundedImage>()->color.g, 0.6f);
}

// A follower on a square rectangle of 400 units, at a fixed speed.
class BorderFollowerTest : public SmallWidgetsTest {
protected:
    // Frame and bee share the centre (400, 300), so the follower starts 200 units away from every
    // edge. Both velocity components get the same speed, which makes the vector's length speed *
    // sqrt(2).
    Animator2dObjectsRot* Follower(float speed, Vector2 force, float blending = 0.1f) {
        Canvas* canvas = uitest::MakeCanvas();
        RectTransform* frame = uitest::MakeBox("Frame", canvas->transform(), Vector2(400, 300), Vector2(400, 400));
        RectTransform* bee = uitest::MakeBox("Bee", canvas->transform(), Vector2(400, 300), Vector2(20, 20));
        auto* follower = bee->gameObject()->AddComponent<Animator2dObjectsRot>();
        follower->rect = frame;
        follower->velocity = Vector2(speed, speed);
        follower->randomForce = force;
        follower->blending = blending;
        return follower;
    }
    // Distance from the square's border, in the x-y plane.
    static float OffBorder(const Vector3& p) {
        // A point is on the square's border when the larger of its two distances from the centre
        // is 200. For example (600, 350) gives 200 and 50, so 0 off, while (560, 300) gives 160,
        // so 40 off.
        const float dx = std::abs(p.x - 400), dy = std::abs(p.y - 300);
        return std::abs(std::max(dx, dy) - 200);
    }
};

TEST_F(BorderFollowerTest, AnEdgeTakesItsLengthOverSpeedTimesDiagonal) {
    Random::InitState(3);
    Animator2dObjectsRot* follower = Follower(0.2f, Vector2(0, 0));
    Frames(1);
    // Count physics steps between two edge changes.
    const float step = Time::fixedDeltaTime();
    // Timing starts at the first edge change, because the follower may begin part of the way along
    // an edge and only the next one is sure to be run in full. The cap of 2000 steps ends the loop
    // if the edge never changes.
    int changes = 0, steps = 0, lastIdx = follower->idx;
    for (int i = 0; i < 2000 && changes < 2; ++i) {
        Frames(1, step);
        // Counting comes before the edge check, so the step that ends the first edge is left out
        // and the step that ends the second is included.
        if (changes == 1) ++steps;
        if (follower->idx != lastIdx) {
            ++changes;
            lastIdx = follower->idx;
        }
    }
    ASSERT_EQ(changes, 2);
    // 1 / (0.2 * 1.414) is about 3.54 s. The 400 units do not appear, so the time for an edge does
    // not depend on the rectangle's size. The tolerance leaves room for whole steps.
    EXPECT_NEAR(steps * step, 1.0f / (0.2f * std::sqrt(2.0f)), 0.05f) << "about 3.5 s";
}

TEST_F(BorderFollowerTest, WithoutForceItRunsExactlyAlongTheBorderEitherWayRound) {
    for (uint32_t seed : {1u, 2u, 5u, 8u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        Animator2dObjectsRot* follower = Follower(0.3f, Vector2(0, 0), 1.0f);
        // This frame takes the bee from the centre to the border. Measured, the centre itself
        // would count as 200 off and spoil the maximum.
        Frames(1, Time::fixedDeltaTime());
        float worst = 0;
        for (int i = 0; i < 600; ++i) {
            Frames(1, Time::fixedDeltaTime());
            worst = std::max(worst, OffBorder(follower->transform()->position()));
        }
        EXPECT_LT(worst, 1e-2f);
        EXPECT_EQ(follower->rf, 0);
        // Removed so that the followers of earlier seeds do not keep running beside the next one.
        Destroy(follower->gameObject());
    }
    // With force it leaves the border, across the edge.
    Random::InitState(4);
    Animator2dObjectsRot* wobbly = Follower(0.3f, Vector2(0.2f, 0.2f), 1.0f);
    float worst = 0;
    for (int i = 0; i < 200; ++i) {
        Frames(1, Time::fixedDeltaTime());
        worst = std::max(worst, OffBorder(wobbly->transform()->position()));
    }
    // The lower limit proves a real departure from the border. The upper one is the force times
    // the edge length, 0.2 * 400 = 80, plus one unit of slack.
    EXPECT_GT(worst, 20);
    EXPECT_LT(worst, 0.2f * 400 + 1);
}

TEST_F(SmallWidgetsTest, MusicNotesPlayWhileAnyWatchedSourcePlays) {
    GameObject* tile = GameObject::Create("MusicTile");
    GameObject* speakers = GameObject::Create("Speakers");
    auto* a = speakers->AddComponent<AudioSource>();
    auto* b = speakers->AddComponent<AudioSource>();
    a->clip = AudioClip::Create("song", 48000 / 4, 1, 48000);  // a quarter second
    b->clip = AudioClip::Create("longer", 48000, 1, 48000);    // a second
    MusicNotes* notes = MusicNotes::addMusicNotes(tile, {a, b}, Vector3(0, 2, 0), Vector3(0, 90, 0));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->transform()->parent(), tile->transform());
    EXPECT_EQ(notes->transform()->localPosition, Vector3(0, 2, 0));
    EXPECT_NEAR(notes->transform()->localEulerAngles().y, 90, 1e-3f);
    ASSERT_EQ(notes->audio_sources.size(), 2u);
    Frames(2);
    // The particle system is looked at only after some frames have run, because it need not exist
    // as soon as addMusicNotes returns.
    ASSERT_TRUE(notes->particles);
    EXPECT_FALSE(notes->particles->isPlaying()) << "silent: no notes";

    a->Play();
    b->Play();
    Frames(4);
    EXPECT_TRUE(notes->particles->isPlaying());
    // 4 + 24 frames are about 0.44 s, past the first clip's 0.25 s but well inside the second's 1
    // s, so one playing source must be enough. Another 64 frames reach about 1.44 s, when both are
    // silent.
    Frames(24);  // the short one has ended, the long one plays on
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(notes->particles->isPlaying());
    EXPECT_GT(notes->particles->particleCount(), 0);
    Frames(64);
    EXPECT_FALSE(notes->particles->isPlaying());

    // Watching nothing, it never plays.
    MusicNotes* idle = MusicNotes::addMusicNotes(tile, {}, Vector3::zero(), Vector3::zero());
    ASSERT_NE(idle, nullptr);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        // Checked in every frame, since a short burst at the start would be missed by one look at
        // the end. The null test covers the frames before the particle system exists.
        ASSERT_FALSE(idle->particles && idle->particles->isPlaying()) << "frame " << i;
    }
    EXPECT_EQ(idle->particles->particleCount(), 0);
}

}  // namespace
}  // namespace vandoria
