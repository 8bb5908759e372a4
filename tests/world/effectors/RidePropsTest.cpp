// Music, paint and toy props on the World scene.
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include "core/bundles/ABManager.h"
#include "world/effectors/RideFixture.h"
#include "world/props/TileCogWheel.h"
#include "world/props/TileMusicSoundSquare.h"
#include "world/props/TilePaintDrop.h"
#include "world/props/TileSpeakerDance.h"
#include "world/props/TileTetrisCube.h"
#include "world/props/TileWaterPool.h"

using namespace engine;
using namespace vandoria;

namespace {

// Puts single props into the running world and checks how they answer standing, touching, tapping
// or falling. Most of the checks rest on counters, particle clocks and captured log lines rather
// than on sight. A prop's fields are set before the event that uses them, and repeated events are
// provoked to show what happens once and what happens again.
class RidePropsTest : public worldtest::RideTest {};

TEST_F(RidePropsTest, ASoundPadUnderAStandingCompanionBeepsEveryThreeSecondsAtNewPitches) {
    ASSERT_TRUE(EnterWorld());
    auto* pad = Spawn("deco_sound_square", Vector3(Here().x, 0, Here().z))->GetComponent<TileMusicSoundSquare>();
    std::set<float> pitches;
    int beeps = 0;
    // 64 * 7 = 448 frames are 7 s of play, enough for beeps at 0, 3 and 6 s and too short for one
    // at 9 s.
    for (int i = 0; i < 64 * 7; ++i) {
        Frames(1);
        // The counter is compared after every single frame, so the pitch is read in the frame of
        // its beep and not after a later one. A set of three then means three different pitches.
        if (pad->beeps != beeps) {
            beeps = pad->beeps;
            pitches.insert(pad->audioSource->pitch);
            EXPECT_GE(pad->audioSource->pitch, 1.0f);
            EXPECT_LE(pad->audioSource->pitch, 3.0f);
        }
    }
    EXPECT_EQ(beeps, 3) << "at 0, 3 and 6 s";
    EXPECT_EQ(pitches.size(), 3u);
    EXPECT_TRUE(pad->rend->material()->IsKeywordEnabled("_EMISSION"));
}

TEST_F(RidePropsTest, TwoPaintDropsInARowRecolourTheFootprintsAndReArmTenSecondsAfterTheirOwnTouch) {
    ASSERT_TRUE(EnterWorld());
    auto* first = Spawn("deco_paint_drop", {-2, 0, 0.5f})->GetComponent<TilePaintDrop>();
    auto* second = Spawn("deco_paint_drop", {-2, 0, 2.0f})->GetComponent<TilePaintDrop>();
    // Blue marks the second drop, so the footprints' colour shows which drop they took it from.
    second->meshRenderer->material()->SetColor(Color(0, 0, 1, 1));
    WalkTo({-2, 0, 3.0f});
    ASSERT_TRUE(Within(3, [&] { return first->interaction; }));
    const float firstAt = Time::time();
    ASSERT_TRUE(Within(3, [&] { return second->interaction; }));
    const float secondAt = Time::time();
    EXPECT_TRUE(second->selfSteps->isPlaying());
    EXPECT_EQ(second->selfSteps->main.startColor, Color(0, 0, 1, 1));
    // This wait starts at the second touch, yet the time is checked against the first one: each
    // drop runs its own 10 s.
    ASSERT_TRUE(Within(11, [&] { return !first->interaction; }));
    EXPECT_NEAR(Time::time() - firstAt, 10.0f, 0.05f);
    // The second drop follows the first by the gap between the two touches, and that wait was
    // itself limited to 3 s.
    ASSERT_TRUE(Within(3, [&] { return !second->interaction; }));
    EXPECT_NEAR(Time::time() - secondAt, 10.0f, 0.05f);
}

TEST_F(RidePropsTest, APoolSplashesOnceWhileItsSplashPlaysForTapsAndForTheCompanionInIt) {
    ASSERT_TRUE(EnterWorld("PK_NAT_World", "NAT"));
    // This pool comes with the loaded world and is looked up by its object name, not spawned.
    GameObject* g = GameObject::Find("LNWP0");
    ASSERT_NE(g, nullptr);
    auto* pool = g->GetComponent<TileWaterPool>();
    ASSERT_NE(pool->waterSplash, nullptr);
    const Vector3 at = g->transform()->position();
    TapAt(at);
    ASSERT_TRUE(pool->waterSplash->isPlaying()) << "a tap splashes";
    Frames(4);
    const float into = pool->waterSplash->time();
    TapAt(at);
    // The clock must have moved past the earlier reading. A restarted splash would be only a frame
    // or two old and so fall below it.
    EXPECT_GT(pool->waterSplash->time(), into) << "a second tap does not start it again";
    // Opened after the taps, so the count covers only walking in and the 2.5 s of standing there.
    Debug::Capture log;
    WalkTo(at);
    ASSERT_TRUE(Within(6, [&] { return pool->waterSplashBig->isPlaying(); })) << "walking in splashes";
    RunFor(2.5f);
    EXPECT_EQ(log.Count("<analytics> = LogEvent() child tile_used tile_water_pool"), 1u) << "standing in it";
}

TEST_F(RidePropsTest, ACogWheelWithATinyRangeTurnsOneDegreeAStep) {
    ASSERT_TRUE(EnterWorld());
    GameObject* go = GameObject::Create("cog");
    // The object stays inactive while the component gets its range and its body child, so both
    // exist when it is switched on.
    go->SetActive(false);
    auto* cog = go->AddComponent<TileCogWheel>();
    cog->minSpeed = 0.2f;
    cog->maxSpeed = 0.3f;
    GameObject::Create(TileCogWheel::BODY_NAME, go);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(cog->speed, 1.0f);
    // One second in steps of 0.02 s is 50 steps, at one degree each 50 degrees. The tolerance
    // allows for one step more or less.
    player->RunFor(1.0f, 0.02f);
    EXPECT_NEAR(cog->cogWheelBody->localEulerAngles().y, 50.0f, 1.5f);
}

TEST_F(RidePropsTest, TheMainSpeakerNeverPicksTheLastClipAndTheOthersCopyIt) {
    // The counts cover the edges of the draw: no clip, one, two where only the first can come, and
    // five.
    for (int count : {0, 1, 2, 5}) {
        SCOPED_TRACE(count);
        ASSERT_TRUE(EnterWorld());
        std::vector<Asset> clips;
        for (int i = 0; i < count; ++i) {
            auto clip = std::make_shared<AudioClip>();
            clip->name = "bgm_" + std::to_string(i);
            clips.emplace_back(clip);
        }
        if (!ABManager::instance) GameObject::Create("ABManager")->AddComponent<ABManager>();
        ASSERT_NE(ABManager::instance, nullptr);
        // The clip list is in place before any speaker is spawned, since the speakers take their
        // music from it.
        ABManager::instance->readyAssets["sounds/bgm"] = clips;
        std::set<std::string> picked;
        for (int run = 0; run < 12; ++run) {
            GameObject* main = Spawn("deco_speaker", {-3, 0, 2});
            // The name is what makes a speaker the main one, so it is given before the first frame
            // runs.
            main->name = TileSpeakerDance::MAIN_SPEAKER;
            GameObject* other = Spawn("deco_speaker", {-1, 0, 2});
            Frames(2);
            auto* mainSrc = main->GetComponent<TileSpeakerDance>()->audioSource.get();
            auto* otherSrc = other->GetComponent<TileSpeakerDance>()->audioSource.get();
            if (count == 0) {
                EXPECT_EQ(mainSrc->clip, nullptr) << "silent";
                EXPECT_FALSE(mainSrc->isPlaying());
            } else {
                ASSERT_NE(mainSrc->clip, nullptr);
                picked.insert(mainSrc->clip->name);
                EXPECT_TRUE(mainSrc->loop);
                EXPECT_EQ(otherSrc->clip, mainSrc->clip);
            }
            // Both speakers are removed and a frame passes, so the next run does not meet an
            // earlier main speaker.
            Destroy(main);
            Destroy(other);
            Frames(1);
        }
        // With one clip that clip is still played, although it is also the last. With two, only
        // index 0 is left to draw.
        if (count == 1 || count == 2) EXPECT_EQ(picked, std::set<std::string>{"bgm_0"});
        if (count == 5) EXPECT_FALSE(picked.count("bgm_4")) << "the last is never drawn";
        ABManager::instance->readyAssets.erase("sounds/bgm");
    }
}

// Counts "Interaction" messages.
class WaterProbe : public Behaviour {
public:
    int interactions = 0;
    // The comparison adds 1 for an exact name match and 0 for any other message.
    void OnMessage(const std::string& name, const std::any&) override { interactions += name == "Interaction"; }
};

TEST_F(RidePropsTest, ACubeLandingInWaterTellsItOncePerCollisionAndSinksAway) {
    ASSERT_TRUE(EnterWorld());
    GameObject* water = GameObject::Create("water");
    water->tag = "TileWater";
    water->transform()->SetPosition({-4, 0.5f, 3});
    // The box reaches from height 0.4 to 0.6 and one unit to each side, so a cube dropped from
    // height 2 straight above its centre lands on it.
    water->AddComponent<BoxCollider>()->size = {2, 0.2f, 2};
    auto* probe = water->AddComponent<WaterProbe>();
    auto* cube = Spawn("deco_tetris_cube", {-4, 2, 3})->GetComponent<TileTetrisCube>();
    ASSERT_TRUE(Within(3, [&] { return cube->inWater; }));
    EXPECT_EQ(probe->interactions, 1);
    EXPECT_TRUE(cube->rb->isKinematic);
    // Dropped again: one more.
    cube->inWater = false;
    // Landing made the cube kinematic, which stops it from falling; this has to be undone before
    // the second drop.
    cube->rb->isKinematic = false;
    cube->transform()->SetPosition({-4, 2, 3});
    ASSERT_TRUE(Within(3, [&] { return cube->inWater; }));
    EXPECT_EQ(probe->interactions, 2);
    ASSERT_TRUE(Within(14, [&] { return !cube->gameObject()->activeSelf(); })) << "sunk below -1";
}

}  // namespace
