// The props that face, follow or sound near the companion, with a stand-in companion (the
// object tagged "COMPANION") moved by the test.
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"
#include "world/props/FollowObject.h"
#include "world/props/IntraEmotionCry.h"
#include "world/props/LookAtObject.h"
#include "world/props/NearSound.h"
#include "world/props/ObjectLook.h"
#include "world/props/VisualCubeClones.h"

using engine::GameObject;
using engine::Vector3;
using namespace vandoria;

namespace {

constexpr float kDt = 1.0f / 64.0f;

class CompanionPropsTest : public testsupport::EngineTest {
protected:
    CompanionPropsTest() {
        companion = GameObject::Create("companion");
        companion->tag = "COMPANION";
    }
    void Put(const Vector3& p) { companion->transform()->SetPosition(p); }
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds / kDt)), kDt); }
    template <class T>
    T* Prop(const Vector3& at) {
        GameObject* g = GameObject::Create("prop");
        g->transform()->SetPosition(at);
        return g->AddComponent<T>();
    }
    static engine::AudioClipPtr Clip(float seconds) {
        return engine::AudioClip::Create("clip", static_cast<int>(8000 * seconds), 1, 8000);
    }
    GameObject* companion = nullptr;
};

// A follower measures nearness from its home: it keeps following while the companion stays
// within 2.5 of home, even once the follower itself is farther than that from it; a looker
// measures from where it stands.
TEST_F(CompanionPropsTest, AFollowerMeasuresFromHomeAndALookerFromWhereItStands) {
    // Away from the world origin, which the follow step leaves alone.
    const Vector3 home(4, 0, 4);
    Put(home + Vector3(2, 0, 0));
    auto* follower = Prop<FollowObject>(home);
    follower->distanceFromObject = 0.5f;
    auto* looker = Prop<LookAtObject>(home + Vector3(0, 0, -3));
    Run(0.5f);
    EXPECT_TRUE(follower->companionLookAt);
    EXPECT_FALSE(looker->companionLookAt);  // 3.6 from where it stands
    // The companion walks along the edge of the follower's home circle.
    for (int i = 0; i < 40; ++i) {
        const float a = i * 0.08f;
        Put(home + Vector3(2.4f * std::cos(a), 0, 2.4f * std::sin(a)));
        Run(0.1f);
    }
    EXPECT_TRUE(follower->companionLookAt);
    EXPECT_LT(Vector3::Distance(follower->transform()->position(), companion->transform()->position()), 1.5f);
    // Gone from home's circle: it walks back.
    Put(home + Vector3(10, 0, 0));
    Run(4.0f);
    EXPECT_FALSE(follower->companionLookAt);
    EXPECT_LT(Vector3::Distance(follower->transform()->position(), follower->initialPosition), 0.6f);
    // The looker turns toward a companion near where it stands, level.
    Put(home + Vector3(1, 1, -3));
    Run(3.0f);
    EXPECT_TRUE(looker->companionLookAt);
    EXPECT_GT(Vector3::Dot(looker->transform()->forward(), Vector3(1, 0, 0)), 0.98f);
}

// The crying figure cries only while its looker has the companion near: tears on, its drawn
// clip played and stopped 3 s later, then a new cry; tears off and silence once it leaves.
TEST_F(CompanionPropsTest, ACryingFigureCriesWholeCriesWhileTheCompanionIsNear) {
    engine::Random::InitState(3);
    Put(Vector3(10, 0, 0));
    GameObject* g = GameObject::Create("figure");
    g->AddComponent<LookAtObject>();
    auto* src = g->AddComponent<engine::AudioSource>();
    src->playOnAwake = false;
    auto* cry = g->AddComponent<IntraEmotionCry>();
    std::array<engine::AudioClipPtr, 5> clips;
    for (auto& c : clips) c = Clip(5);
    cry->audioClip01 = clips[0];
    cry->audioClip02 = clips[1];
    cry->audioClip03 = clips[2];
    cry->audioClip04 = clips[3];
    cry->audioClip05 = clips[4];
    std::array<engine::ParticleSystem*, 2> tears{};
    for (auto*& p : tears) p = GameObject::Create("tears", g->transform())->AddComponent<engine::ParticleSystem>();
    cry->cryParticles01 = tears[0];
    cry->cryParticles02 = tears[1];
    Run(0.5f);
    EXPECT_FALSE(src->isPlaying());
    for (auto* p : tears) EXPECT_FALSE(p->emission.enabled);
    Put(Vector3(1, 0, 0));
    Run(0.2f);
    ASSERT_TRUE(src->isPlaying());
    EXPECT_EQ(src->clip, clips[static_cast<size_t>(cry->randomNum)]);
    for (auto* p : tears) EXPECT_TRUE(p->emission.enabled);
    Run(2.6f);
    EXPECT_GT(src->time(), 2.5f) << "one cry, not restarted";
    Run(0.4f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_LT(src->time(), 0.5f) << "a new cry after 3 s";
    Put(Vector3(10, 0, 0));
    Run(3.2f);
    EXPECT_FALSE(src->isPlaying());
    for (auto* p : tears) EXPECT_FALSE(p->emission.enabled);
}

TEST_F(CompanionPropsTest, NearSoundPlaysOnlyWithinItsDistance) {
    for (float mindis : {0.0f, 2.0f}) {
        auto* near = Prop<NearSound>(Vector3(0, 0, 0));
        near->mindis = mindis;
        auto* src = near->gameObject()->AddComponent<engine::AudioSource>();
        src->playOnAwake = false;
        src->loop = true;
        src->clip = Clip(1);
        near->audio = src;
        Put(Vector3(0, 0, 0));
        Run(0.1f);
        EXPECT_EQ(src->isPlaying(), mindis > 0) << mindis;
        Put(Vector3(2, 0, 0));  // at the distance: out
        Run(0.1f);
        EXPECT_FALSE(src->isPlaying());
        engine::Destroy(near->gameObject());
    }
}

// Two props of one group with the companion between them: one plays until its clip ends,
// then the other may; a prop starts again only after its drawn wait; leaving fades out
// within a second.
TEST_F(CompanionPropsTest, NearSound2GroupsTakeTurnsRestartAfterTheirWaitAndFadeOut) {
    engine::Random::InitState(9);
    NearSound2* a = Prop<NearSound2>(Vector3(-1, 0, 0));
    NearSound2* b = Prop<NearSound2>(Vector3(1, 0, 0));
    for (NearSound2* p : {a, b}) {
        p->mindis = 2.0f;
        p->playGroup = 4;
        p->clips = {Clip(0.5f)};
        auto* s = p->gameObject()->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        p->audio = s;
    }
    Put(Vector3(0, 0, 0));
    int both = 0, starts = 0;
    bool wasA = false, wasB = false;
    for (int f = 0; f < 64 * 10; ++f) {
        Frames(1, kDt);
        const bool pa = a->audio->isPlaying(), pb = b->audio->isPlaying();
        both += pa && pb;
        starts += (pa && !wasA) + (pb && !wasB);
        wasA = pa;
        wasB = pb;
        if (pa) EXPECT_EQ(NearSound2::playingCandidate[4].get(), a);
        if (pb) EXPECT_EQ(NearSound2::playingCandidate[4].get(), b);
    }
    EXPECT_EQ(both, 0);
    EXPECT_GE(starts, 3);  // turns over 10 s of 0.5 s clips, each member waiting 1 to 6 s
    // A start waits at least the drawn time since the member's last start.
    ASSERT_TRUE(a->next >= -kDt && a->next <= 6.0f);
    // Leaving: the playing one fades to silence within a second.
    for (int f = 0; f < 640 && !(a->audio->isPlaying() || b->audio->isPlaying()); ++f) Frames(1, kDt);
    NearSound2* playing = a->audio->isPlaying() ? a : b;
    playing->audio->loop = true;
    Put(Vector3(0, 0, 50));
    Run(0.5f);
    EXPECT_NEAR(playing->audio->volume, 0.5f, 0.05f);
    Run(0.55f);
    EXPECT_FALSE(playing->audio->isPlaying());
    EXPECT_EQ(NearSound2::playingCandidate[4].get(), nullptr);
}

TEST_F(CompanionPropsTest, ACubeWithinOnePointSevenOfItsHomeOrbitsAndFartherFliesHome) {
    for (float d : {1.7f, 1.71f}) {
        SCOPED_TRACE(d);
        auto* cube = Prop<VisualCubeClones>(Vector3(d, 0, 0));
        auto* r = cube->gameObject()->AddComponent<engine::MeshRenderer>();
        r->sharedMaterials = {std::make_shared<engine::Material>("cube")};
        Put(Vector3(0, 0, 0));
        Run(1.0f);
        const Vector3 p = cube->transform()->position();
        if (d <= 1.7f) {
            EXPECT_GT(Vector3::Distance(p, cube->initialPosition), 0.3f) << "it circles";
            EXPECT_NEAR(p.magnitude(), d, 1e-3f) << "around the companion";
        } else {
            EXPECT_LT(Vector3::Distance(p, cube->initialPosition), 1e-4f);
        }
        // Moved away by hand, a far cube flies home.
        cube->transform()->SetPosition(Vector3(d, 0, 1));
        Put(Vector3(-5, 0, 0));
        Run(2.0f);
        EXPECT_LT(Vector3::Distance(cube->transform()->position(), cube->initialPosition), 0.01f);
        engine::Destroy(cube->gameObject());
        Frames(1, kDt);
    }
}

// With angle 20 and delay 1: no turn while the target stays within 20 degrees; a turn only
// after it has been outside for more than a second; it stops within 0.6 degrees.
TEST_F(CompanionPropsTest, ObjectLookTurnsOnlyAfterTheDelayOutsideItsAngleAndStopsNearTheTarget) {
    auto* look = Prop<ObjectLook>(Vector3(0, 0, 0));
    look->angle = 20.0f;
    look->delay = 1.0f;
    look->velocity = 0.2f;
    GameObject* target = GameObject::Create("target");
    look->target = target;
    auto yaw = [&] { return look->transform()->eulerAngles().y; };
    auto at = [&](float degrees) {
        const float r = degrees * 3.14159265f / 180.0f;
        target->transform()->SetPosition(Vector3(5 * std::sin(r), 0, 5 * std::cos(r)));
    };
    at(15);
    Run(2.0f);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f) << "within the angle";
    at(40);
    Run(0.95f);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f) << "not before the delay";
    Run(0.2f);
    EXPECT_GT(yaw(), 1.0f) << "turning after it";
    Run(2.0f);
    EXPECT_NEAR(yaw(), 40.0f, 0.6f);
    EXPECT_FALSE(look->fix);
    EXPECT_EQ(look->tw, 0.0f);
}

}  // namespace
