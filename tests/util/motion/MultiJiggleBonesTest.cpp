// The jiggle chain on a fixed step of 1/64 s: the rest shape, the links it builds, the
// coinciding bones and the rubber sound.
#include "util/motion/MultiJiggleBones.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using namespace engine;

// Runs chains of bones under a MultiJiggleBones and checks where they settle, which links are
// built and how the rubber sound fades. The component is added before its bones exist and gathers
// them from the hierarchy on the first frame, so tails, attached bones and sound settings must be
// in place before that frame. Most checks switch the noise off, because only then do the bones
// rest at exact positions. Bone positions are given and compared in world space.
constexpr float kDt = 1.0f / 64.0f;

class MultiJiggleBonesTest : public testsupport::EngineTest {
protected:
    MultiJiggleBonesTest() {
        player->clock().fixedDeltaTime = kDt;
        Random::InitState(48);
        root = GameObject::Create("Root");
        jiggle = root->AddComponent<MultiJiggleBones>();
    }
    MultiJiggleBone* Bone(const std::string& name, Vector3 at, GameObject* parent) {
        GameObject* g = GameObject::Create(name, parent->transform());
        g->transform()->SetPosition(at);
        return g->AddComponent<MultiJiggleBone>();
    }
    // A hanging chain of three bones, each the child of the one above.
    std::vector<MultiJiggleBone*> Chain() {
        std::vector<MultiJiggleBone*> chain;
        GameObject* up = root;
        for (int i = 0; i < 3; ++i) {
            // The heights -1, -2 and -3 are world heights; each bone ends up one unit below its
            // parent.
            chain.push_back(Bone("Bone" + std::to_string(i), Vector3(0, -1.0f - i, 0), up));
            up = chain.back()->gameObject();
        }
        return chain;
    }
    static void ExpectNear(const Vector3& a, const Vector3& b, float tolerance, const std::string& what) {
        EXPECT_NEAR(Vector3::Distance(a, b), 0.0f, tolerance)
            << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") against (" << b.x << ", " << b.y << ", " << b.z
            << ")";
    }

    GameObject* root = nullptr;
    MultiJiggleBones* jiggle = nullptr;
};

TEST_F(MultiJiggleBonesTest, AChainAtRestWithoutNoiseStaysStillAndWithItOnlyTrembles) {
    auto chain = Chain();
    jiggle->noiseFactor = 0.0f;
    Frames(128);
    ASSERT_EQ(jiggle->bones.size(), 3u);
    for (int i = 0; i < 3; ++i)
        ExpectNear(chain[i]->transform()->position(), Vector3(0, -1.0f - i, 0), 1e-4f,
                   "still bone " + std::to_string(i));

    jiggle->noiseFactor = 0.003f;
    // Holds the largest distance seen over all frames and bones, so a short jump in the middle of
    // the run counts as well.
    float most = 0.0f;
    for (int frame = 0; frame < 128; ++frame) {
        Frames(1);
        for (int i = 0; i < 3; ++i)
            most = std::fmax(most, Vector3::Distance(chain[i]->transform()->position(), Vector3(0, -1.0f - i, 0)));
    }
    EXPECT_GT(most, 0.0f) << "the jitter moves it";
    EXPECT_LT(most, 0.05f) << "but only a little";
}

TEST_F(MultiJiggleBonesTest, AMovedRootCarriesTheRestShapeATurnedOneDoesNot) {
    auto chain = Chain();
    jiggle->noiseFactor = 0.0f;
    // This frame records the rest shape with the root at the origin. Moving the root earlier would
    // make the moved place the starting one, and there would be no lag to see.
    Frames(1);
    root->transform()->SetPosition(Vector3(2, 0.5f, 0));
    // Only a sixteenth of a second, too short for the lowest bone to cover the way from y = -3 to
    // its new place at (2, -2.5, 0).
    Frames(4);
    EXPECT_GT(Vector3::Distance(chain[2]->transform()->position(), Vector3(2, -2.5f, 0)), 0.1f)
        << "the chain lags behind its root";
    Frames(256);
    for (int i = 0; i < 3; ++i)
        ExpectNear(chain[i]->transform()->position(), Vector3(2, -0.5f - i, 0), 1e-3f,
                   "moved bone " + std::to_string(i));

    // The rest offsets keep their world directions. If they turned with the root, the first bone
    // would go to (3, 0.5, 0) instead of staying at (2, -0.5, 0).
    root->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    Frames(256);
    for (int i = 0; i < 3; ++i)
        ExpectNear(chain[i]->transform()->position(), Vector3(2, -0.5f - i, 0), 1e-3f,
                   "turned bone " + std::to_string(i));
}

// Bones are numbered parent first, then child by child, so A, B, C, D are 0, 1, 2, 3. Each pair in
// links names two of these numbers. An empty tail takes the first child bone: A links to B and C
// to D, while B, which has no child, gets no tail.
TEST_F(MultiJiggleBonesTest, TheLinksFollowTheTailRule) {
    // A with the children B and C; C with the child D.
    struct Case {
        const char* name;
        bool tailPreset;  // A's tail names C before the start
        bool attachBC;    // B lists C in attatch
        std::vector<std::pair<int, int>> links;
    } cases[] = {
        {"first child takes the empty tail", false, false, {{0, 1}, {2, 3}}},
        {"a set tail is kept", true, false, {{0, 2}, {2, 3}}},
        {"attached bones after the tail", false, true, {{0, 1}, {1, 2}, {2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holder = GameObject::Create(std::string("Holder ") + c.name);
        auto* bones = holder->AddComponent<MultiJiggleBones>();
        // Without noise the bones are still at their starting points after the first frame, so the
        // link lengths can be compared with the current distances.
        bones->noiseFactor = 0.0f;
        MultiJiggleBone* a = Bone("A", Vector3(0, -1, 0), holder);
        MultiJiggleBone* b = Bone("B", Vector3(-1, -2, 0), a->gameObject());
        MultiJiggleBone* cb = Bone("C", Vector3(1, -2, 0), a->gameObject());
        MultiJiggleBone* d = Bone("D", Vector3(1, -4, 0), cb->gameObject());
        // A preset tail replaces the link to the first child, so A links to C as {0, 2} and B is
        // left without a link.
        if (c.tailPreset) a->tail = cb;
        if (c.attachBC) b->attatch.emplace_back(cb);
        Frames(1);
        ASSERT_EQ(bones->bones.size(), 4u);
        EXPECT_EQ(a->index, 0);
        EXPECT_EQ(d->index, 3);
        EXPECT_FALSE(b->tail) << "B has no child bone";
        EXPECT_EQ(cb->tail.get(), d);
        std::vector<std::pair<int, int>> made;
        for (const auto& link : bones->links) {
            made.emplace_back(link.a, link.b);
            EXPECT_EQ(link.k, 1.0f);
            // The length is the distance at the start: the square root of 2 between A and B, and 2
            // between C and D.
            EXPECT_FLOAT_EQ(link.l, Vector3::Distance(bones->bones[link.a]->transform()->position(),
                                                      bones->bones[link.b]->transform()->position()));
        }
        EXPECT_EQ(made, c.links);
        // The weight falls as the bone's random value grows: a value of 0.5 would give 1 / 1.1,
        // about 0.91.
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(bones->w[i], 1.0f / (0.2f * MultiJiggleBones::randVars[i] + 1.0f));
        // The holder stands at the origin, so the stored rest height of D equals its world height.
        EXPECT_FLOAT_EQ(bones->T[3].y, -4.0f);
        Destroy(holder);
        Frames(1);
    }
}

// Links between bones at one point have length zero, and dividing by that length to get a
// direction would give NaN, which would then spread through the positions.
TEST_F(MultiJiggleBonesTest, CoincidingBonesGiveNoNaN) {
    MultiJiggleBone* a = Bone("A", Vector3(0, -1, 0), root);
    MultiJiggleBone* b = Bone("B", Vector3(0, -1, 0), a->gameObject());  // A's tail, at A's point
    MultiJiggleBone* c = Bone("C", Vector3(0, -1, 0), root);
    a->attatch.emplace_back(c);
    // Without noise the bones stay exactly on one another; with it they part by tiny distances,
    // which tests divisions by very small lengths too.
    for (float noise : {0.0f, 0.003f}) {
        jiggle->noiseFactor = noise;
        Frames(64);
        for (const auto* bone : {a, b, c}) {
            const Vector3 p = bone->transform()->position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << bone->gameObject()->name;
            ExpectNear(p, Vector3(0, -1, 0), 0.05f, bone->gameObject()->name);
        }
    }
    // A bone gone after the start is left out of the late write.
    Destroy(b->gameObject());
    Frames(8);
    EXPECT_TRUE(std::isfinite(a->transform()->position().y));
}

TEST_F(MultiJiggleBonesTest, TheRubberPitchFallsFromOneByAtMostItsRate) {
    for (float rate : {1.0f, 2.0f}) {
        SCOPED_TRACE(rate);
        GameObject* holder = GameObject::Create("Holder");
        auto* bones = holder->AddComponent<MultiJiggleBones>();
        auto* rubber = holder->AddComponent<AudioSource>();
        bones->rubberBase = rubber;
        // A still chain leaves the sound nothing to follow, so the damped pitch runs from 1 down
        // to 0.
        bones->noiseFactor = 0.0f;
        bones->maxPitchDerivative = rate;
        bones->pitchBase = 0.5f;
        bones->soundPitchFactor = 2.0f;
        bones->soundVolumeFactor = 3.0f;
        GameObject* up = holder;
        for (int i = 0; i < 3; ++i) up = Bone("Bone", Vector3(0, -1.0f - i, 0), up)->gameObject();
        // Read before the first frame, this is the value from which the fall is measured.
        EXPECT_EQ(bones->dampedPitch, 1.0f);
        float before = 1.0f;
        for (int step = 1; step <= 96; ++step) {
            Frames(1);
            const float now = bones->dampedPitch;
            // Limits the fall in one step: 1/64 at rate 1 and 1/32 at rate 2.
            EXPECT_LE(before - now, rate * kDt + 1e-6f) << "step " << step;
            EXPECT_GE(now, -1e-6f);
            EXPECT_FLOAT_EQ(rubber->pitch, 0.5f + now * 2.0f);
            // The volume is capped at 1, so it stays full until the damped value drops below a
            // third and fades after that.
            EXPECT_FLOAT_EQ(rubber->volume, std::fmin(now * 3.0f, 1.0f));
            // After 16 steps, a quarter of a second, the value is 0.75 at rate 1 and 0.5 at rate
            // 2. Later the fall may slow down as it nears zero, so the exact value is checked only
            // here.
            if (step == 16) EXPECT_NEAR(now, 1.0f - 16 * rate * kDt, 1e-4f) << "the full rate while far off";
            before = now;
        }
        EXPECT_NEAR(bones->dampedPitch, 0.0f, 1e-4f) << "faded out";
        Destroy(holder);
        Frames(1);
    }
}

}  // namespace
}  // namespace vandoria
