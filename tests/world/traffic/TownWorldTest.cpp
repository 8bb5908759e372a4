// The town of the linguistic world, on the World scene with the game's companion: the
// crossing with its light, the tip on red, the road's red marker and the football area.
#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/math/Random.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "companion/CompanionBehavior.h"
#include "companion/characters/FootballPlayers.h"
#include "companion/voice/Speak.h"
#include "companion/world/GroundMovementIndicator.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "world/effectors/RideFixture.h"
#include "world/tiles/TileKinds.h"
#include "world/traffic/CarInTheCity.h"
#include "world/traffic/NotWalkableAreaIndicator.h"
#include "world/traffic/PedestrianLines.h"
#include "world/traffic/PlayFootballArea.h"

using engine::GameObject;
using engine::InputSimulator;
using engine::Vector3;
using namespace vandoria;

namespace {

class TownWorldTest : public worldtest::RideTest {
protected:
    bool EnterTown() {
        if (!EnterWorld("PK_LIN_World", "LIN")) return false;
        for (auto* p : engine::FindObjectsOfType<PedestrianLines>())
            if (p->gameObject()->transform()->parent()->name() == "corner_1") crossing = p;
        return crossing != nullptr;
    }
    // A finger down and up on the world point, through the scene's camera.
    void TapAt(const Vector3& world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        InputSimulator::PressFinger(0, {s.x, s.y});
        Frames(1);
        InputSimulator::ReleaseFinger(0);
        Frames(1);
    }
    // Holds the light on `green` (its phase made long), as a switch of the light would.
    void LightTo(bool green) {
        TileTrafficLightpost* l = crossing->trafficLightPost.get();
        l->time = 1000.0f;
        l->currentTimer = 1000.0f;
        if (l->IsGreen() != green) l->ToggleLight();
    }
    static UICompanionMessage* Banner() {
        return dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    }

    PedestrianLines* crossing = nullptr;
};

TEST_F(TownWorldTest, TheCrossingFollowsItsLightAndStaysWalkableUnderTheCompanionUntilItLeaves) {
    ASSERT_TRUE(EnterTown());
    EXPECT_FALSE(crossing->tilesOnPedestrianLines.empty());
    for (bool green : {true, false, true}) {
        LightTo(green);
        const int want = green ? PedestrianLines::TILE_WALK : PedestrianLines::TILE_NOT_WALK;
        EXPECT_EQ(crossing->gameObject()->layer, want);
        for (const auto& t : crossing->tilesOnPedestrianLines) EXPECT_EQ(t->gameObject()->layer, want);
    }
    // The companion walks onto the crossing on green and stays while it turns red.
    const Vector3 on = crossing->transform()->position();
    WalkTo(Vector3(on.x, on.y - 0.5f, on.z));
    ASSERT_TRUE(Within(20, [&] { return crossing->citizenOverLines; }));
    LightTo(false);
    RunFor(0.5f);
    EXPECT_EQ(crossing->gameObject()->layer, PedestrianLines::TILE_WALK) << "kept under the companion";
    // Back to the start land: 0.25 s after it has left, the crossing is closed.
    WalkTo(Vector3(-2, 3, -2));
    ASSERT_TRUE(Within(10, [&] { return crossing->timeOverPedestrianLines == 0.0f; }));
    ASSERT_TRUE(Within(0.4f, [&] { return !crossing->citizenOverLines; }));
    if (!crossing->trafficLightPost->IsGreen())
        EXPECT_EQ(crossing->gameObject()->layer, PedestrianLines::TILE_NOT_WALK);
}

TEST_F(TownWorldTest, ATapOnTheCrossingOnRedGivesTheTipOnceInBannerAndVoice) {
    ASSERT_TRUE(EnterTown());
    CompanionBehavior* voice = crossing->companion.get();
    ASSERT_NE(voice, nullptr);
    ASSERT_TRUE(crossing->trafficLightRedMessageClip);
    // The camera follows the companion: walk it near the crossing so the crossing is in view.
    WalkTo(Vector3(0, 3, -6));
    RunFor(4.0f);
    LightTo(false);
    TapAt(crossing->transform()->position());
    ASSERT_TRUE(Within(1, [&] { return voice->IsSpeaking(); }));
    EXPECT_TRUE(Banner()->IsShowingMessage());
    EXPECT_EQ(Banner()->textMessage->text, DataManager::GetTextActivities(PedestrianLines::CLIP_NAME));
    EXPECT_NE(Banner()->textMessage->text.find("red"), std::string::npos);
    engine::AudioSource* mouth = voice->speak->audioToSpeak.get();
    ASSERT_NE(mouth, nullptr);
    EXPECT_EQ(mouth->clip, crossing->trafficLightRedMessageClip);
    RunFor(0.5f);
    const float into = mouth->time();
    TapAt(crossing->transform()->position());  // while it speaks: not said again
    EXPECT_TRUE(voice->IsSpeaking());
    EXPECT_GT(mouth->time(), into);
}

TEST_F(TownWorldTest, ATapOnTheRoadShowsTheRedMarker) {
    ASSERT_TRUE(EnterTown());
    WalkTo(Vector3(0, 3, -6));
    RunFor(4.0f);
    NotWalkableAreaIndicator* road = nullptr;
    for (auto* r : engine::FindObjectsOfType<NotWalkableAreaIndicator>())
        if (!road || Vector3::Distance(r->transform()->position(), Here()) <
                         Vector3::Distance(road->transform()->position(), Here()))
            road = r;
    ASSERT_NE(road, nullptr);
    ASSERT_TRUE(road->movementIndicator);
    TapAt(road->transform()->position());
    engine::ParticleSystem* marker = road->movementIndicator->particles.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->isPlaying());
    EXPECT_EQ(marker->main.startColor, road->movementIndicator->blockedColor);
}

TEST_F(TownWorldTest, TheCompanionJoinsTheFootballGameInTheAreaAndLeavesItOutside) {
    ASSERT_TRUE(EnterTown());
    auto* area = engine::FindObjectOfType<PlayFootballArea>();
    ASSERT_NE(area, nullptr);
    FootballPlayers* group = area->footballPlayers.get();
    ASSERT_NE(group, nullptr);
    const size_t before = group->players.size();
    const Vector3 centre = area->transform()->position();
    WalkTo(Vector3(centre.x, 3, centre.z + 1));
    ASSERT_TRUE(Within(25, [&] { return group->players.size() == before + 1; }));
    EXPECT_EQ(group->players.back().get(), area->companion.get());
    WalkTo(Vector3(-2, 3, -2));
    ASSERT_TRUE(Within(25, [&] { return group->players.size() == before; }));
    if (area->companionScr->bodyRotations)
        for (auto* r : area->companionScr->bodyRotations->GetAll()) {
            EXPECT_FALSE(r->enabled());
            EXPECT_FALSE(r->target);
        }
}

// Two cars' bodies (1.2 wide, 2.4 long, less a little for the rounded bumpers) overlap on
// the ground plane: no axis of either separates them.
bool CarsOverlap(engine::Transform* a, engine::Transform* b) {
    const auto flat = [](Vector3 v) { return engine::Vector2(v.x, v.z).normalized(); };
    const engine::Vector2 fa = flat(a->forward()), ra = flat(a->right()), fb = flat(b->forward()),
                          rb = flat(b->right());
    const engine::Vector2 d(b->position().x - a->position().x, b->position().z - a->position().z);
    constexpr float halfWidth = 0.58f, halfLength = 1.18f;
    for (const engine::Vector2& n : {fa, ra, fb, rb}) {
        const auto half = [&](engine::Vector2 f, engine::Vector2 r) {
            return halfWidth * std::fabs(engine::Vector2::Dot(r, n)) + halfLength * std::fabs(engine::Vector2::Dot(f, n));
        };
        if (std::fabs(engine::Vector2::Dot(d, n)) > half(fa, ra) + half(fb, rb)) return false;
    }
    return true;
}

// The spawned cars go round the town's loop: each turn ends before the next corner's turn
// trigger, so no car drives off the end of a stretch, and no two cars overlap.
TEST_F(TownWorldTest, CarsGoRoundTheLoopWithoutLeavingTheirStretchOrOverlapping) {
    ASSERT_TRUE(EnterTown());
    // The cars' draws from here on, whatever the world's building drew before.
    engine::Random::InitState(7);
    std::set<CarInTheCity*> cars;
    int turns = 0;
    std::map<CarInTheCity*, engine::Transform*> under;
    for (int f = 0; f < 60 * 15; ++f) {
        Frames(1);
        for (auto* c : engine::FindObjectsOfType<CarInTheCity>()) {
            cars.insert(c);
            engine::Transform* corner = c->transform()->parent();
            if (under.count(c) && under[c] != corner) ++turns;
            under[c] = corner;
            const Vector3 local = c->transform()->localPosition;
            ASSERT_LT(local.z, 12.5f) << "frame " << f << " past the end of " << corner->name();
            ASSERT_LT(std::fabs(local.x), 3.5f) << "frame " << f;
        }
        // No car drives inside another: a new car is not made onto one passing its spawner.
        // Each car is a 1.2 by 2.4 box on the road; two overlap when no axis of either
        // separates them.
        auto all = engine::FindObjectsOfType<CarInTheCity>();
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                ASSERT_FALSE(CarsOverlap(all[i]->transform(), all[j]->transform()))
                    << "frame " << f << ": cars " << Vector3::Distance(all[i]->transform()->position(),
                                                                        all[j]->transform()->position())
                    << " apart";
    }
    EXPECT_GE(cars.size(), 2u);
    EXPECT_GE(turns, 4);
}

}  // namespace
