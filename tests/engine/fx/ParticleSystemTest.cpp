#include "engine/fx/ParticleSystem.h"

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
