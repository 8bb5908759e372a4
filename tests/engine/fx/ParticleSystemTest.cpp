#include "engine/fx/ParticleSystem.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 32.0f;

class ParticleSystemTest : public testsupport::EngineTest {
protected:
    // Set up inside a batch, as a scene builder does, so playOnAwake is read once set.
    ParticleSystem* Effect(bool playOnAwake) {
        AwakeBatch batch;
        GameObject* g = GameObject::Create("confetti");
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = playOnAwake;
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeAndEmitsAtItsRate) {
    ParticleSystem* ps = Effect(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    Frames(32, kDt);  // one second at 10 per second
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_FLOAT_EQ(ps->time(), 1.0f);
    // Particles fly up the object's up axis at the start speed.
    for (const Particle& p : ps->particles()) EXPECT_GT(p.velocity.y, 5.0f * std::cos(25.0f * Mathf::Deg2Rad) - 1e-4f);
}

TEST_F(ParticleSystemTest, OneShotWithBurstEndsWhenItsParticlesDie) {
    ParticleSystem* ps = Effect(false);
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = 0.5f;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0.0f, 30}, {0.75f, 5}};
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 30);
    Frames(16, kDt);  // the first burst has died
    EXPECT_EQ(ps->particleCount(), 0);
    Frames(16, kDt);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // the last particles still live
    Frames(16, kDt);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopPauseEmitAndLoops) {
    ParticleSystem* ps = Effect(false);
    ps->main.duration = 0.5f;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0.0f, 2}};
    ps->Play();
    Frames(48, kDt);  // 1.5 s: passes at 0, 0.5, 1.0 and 1.5
    EXPECT_EQ(ps->particleCount(), 8);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    Frames(32, kDt);
    EXPECT_EQ(ps->particleCount(), 8);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsAlive());
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->main.maxParticles = 4;
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Emit(-5);
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, ChildrenFollowAndDisableClears) {
    ParticleSystem* parent = Effect(false);
    ParticleSystem* sparks = nullptr;
    {
        AwakeBatch batch;
        GameObject* child = GameObject::Create("sparks", parent->gameObject());
        sparks = child->AddComponent<ParticleSystem>();
        sparks->main.playOnAwake = false;
    }
    parent->Play();
    EXPECT_TRUE(sparks->isPlaying());
    parent->Play(false);
    parent->Stop(false);
    EXPECT_TRUE(sparks->isPlaying());
    Frames(8, kDt);
    parent->gameObject()->SetActive(false);
    EXPECT_FALSE(sparks->isPlaying());
    EXPECT_EQ(sparks->particleCount(), 0);
}

}  // namespace

namespace {

// In local space the live particles ride with their object; read back, changed and written,
// they keep their ages, and dead ones are dropped.
TEST_F(ParticleSystemTest, LocalParticlesFollowTheirObjectAndCanBeRewritten) {
    ParticleSystem* ps = Effect(false);
    ps->main.simulationSpace = ParticleSystemSimulationSpace::Local;
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = 0.3f;
    ps->Emit(5);
    ps->transform()->SetPosition({4, 0, 0});
    std::vector<Particle> live;
    ASSERT_EQ(ps->GetParticles(live), 5);
    for (const Particle& p : live) {
        EXPECT_EQ(ps->WorldPosition(p), Vector3(4, 0, 0)) << "moved with the object";
        EXPECT_EQ(p.startSize, 0.3f);
    }
    live[0].color = Color(1, 0, 0, 1);
    live[1].remainingLifetime = 0.0f;
    ps->SetParticles(live);
    ASSERT_EQ(ps->particleCount(), 4);
    EXPECT_EQ(ps->particles()[0].color, Color(1, 0, 0, 1));
    ps->SetParticles(live, 2);
    EXPECT_EQ(ps->particleCount(), 1) << "the first two, less the dead one";
}

}  // namespace

namespace {

// A one-second particle that turns from red through green to a clear blue and grows from
// half to one and a half times its start size, read at ages through its life.
TEST_F(ParticleSystemTest, OverLifetimeModulesTintAndSizeAParticleByItsAge) {
    ParticleSystem* ps = Effect(false);
    ps->main.startLifetime = 1.0f;
    ps->main.startSpeed = 0.0f;
    ps->main.startSize = 2.0f;
    ps->main.startColor = Color(1, 0.5f, 1, 1);
    ps->emission.rateOverTime = 0;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.keys = {
        {0.0f, Color(1, 0, 0, 1)}, {0.5f, Color(0, 1, 0, 1)}, {1.0f, Color(0, 0, 1, 0)}};
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = ParticleCurve::Linear(1.0f, 3.0f);
    ps->sizeOverLifetime.size.multiplier = 0.5f;
    ps->Emit(1);
    struct Age {
        int frames;  // of 1/64 s since the last row
        Color color;
        float size;
    } ages[] = {
        {0, Color(1, 0, 0, 1), 1.0f},             // born: the first key, start colour times red
        {16, Color(0.5f, 0.25f, 0, 1), 1.5f},     // a quarter: half way from red to green
        {16, Color(0, 0.5f, 0, 1), 2.0f},         // half: the middle key
        {16, Color(0, 0.25f, 0.5f, 0.5f), 2.5f},  // three quarters: fading towards blue
        {15, Color(0, 1.0f / 64, 31.0f / 32, 1.0f / 32), 3.0f - 2.0f / 64},  // its last frame
    };
    for (const Age& a : ages) {
        Frames(a.frames);
        SCOPED_TRACE(testing::Message() << "remaining " << ps->particles().at(0).remainingLifetime);
        ASSERT_EQ(ps->particleCount(), 1);
        const Particle& p = ps->particles()[0];
        EXPECT_NEAR(p.color.r, a.color.r, 1e-4f);
        EXPECT_NEAR(p.color.g, a.color.g, 1e-4f);
        EXPECT_NEAR(p.color.b, a.color.b, 1e-4f);
        EXPECT_NEAR(p.color.a, a.color.a, 1e-4f);
        EXPECT_NEAR(p.size, a.size, 1e-4f);
        EXPECT_EQ(p.startColor, ps->main.startColor);
        EXPECT_EQ(p.startSize, 2.0f);
    }
    Frames(2);
    EXPECT_EQ(ps->particleCount(), 0) << "gone at the end of its life";

    // Off again, the particles keep what they were given and are no longer changed by age.
    ps->colorOverLifetime.enabled = ps->sizeOverLifetime.enabled = false;
    ps->Emit(1);
    Frames(32);
    EXPECT_EQ(ps->particles().at(0).color, ps->main.startColor);
    EXPECT_EQ(ps->particles().at(0).size, 2.0f);
}

// A particle written back while the modules are on takes its colour and size from its start
// values at its age; a copied system keeps the modules and its sorting layer.
TEST_F(ParticleSystemTest, RewrittenAndCopiedSystemsKeepTheirOverLifetimeModules) {
    ParticleSystem* ps = Effect(false);
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.keys = {{0.0f, Color::white()}, {1.0f, Color(1, 1, 1, 0)}};
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = ParticleCurve::Linear(1.0f, 0.0f);
    ps->sortingLayerName = "Front";
    ps->sortingOrder = -10;
    Particle p;
    p.startColor = Color(0, 0, 1, 1);
    p.color = Color::red();  // not what is drawn while the colour module is on
    p.startSize = 4.0f;
    p.startLifetime = 2.0f;
    p.remainingLifetime = 0.5f;
    ps->SetParticles({p});
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_EQ(ps->particles()[0].color, Color(0, 0, 1, 0.25f));
    EXPECT_FLOAT_EQ(ps->particles()[0].size, 1.0f);

    GameObject* copy = Object::Instantiate(ps->gameObject());
    auto* twin = copy->GetComponent<ParticleSystem>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->particleCount(), 0);
    EXPECT_TRUE(twin->colorOverLifetime.enabled);
    EXPECT_EQ(twin->colorOverLifetime.color.keys.size(), 2u);
    EXPECT_TRUE(twin->sizeOverLifetime.enabled);
    EXPECT_EQ(twin->sizeOverLifetime.size.Evaluate(0.25f), 0.75f);
    EXPECT_EQ(twin->sortingLayerName, "Front");
    EXPECT_EQ(twin->sortingOrder, -10);
}

// The size curve between, before and past its keys, and without any.
TEST(ParticleCurveTest, EvaluatesLinearlyBetweenHeldEnds) {
    const ParticleCurve bump{{{0.2f, 1.0f}, {0.5f, 4.0f}, {0.5f, 2.0f}, {1.0f, 0.0f}}, 2.0f};
    struct Case {
        float t, value;
    } cases[] = {{-1.0f, 2.0f}, {0.2f, 2.0f}, {0.35f, 5.0f}, {0.5f, 8.0f}, {0.75f, 2.0f}, {1.0f, 0.0f}, {9.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(bump.Evaluate(c.t), c.value) << "at " << c.t;
    EXPECT_EQ(bump.Evaluate(std::nanf("")), 2.0f) << "an undefined age reads the first key";
    EXPECT_EQ(ParticleCurve{}.Evaluate(0.3f), 1.0f);
    EXPECT_EQ((ParticleCurve{{}, 0.5f}).Evaluate(0.3f), 0.5f);
}

}  // namespace
