// The party's pinata from its template, tapped with a finger through the main camera; the
// companion's hint arrow.
#include "games/social/K6_LIA_PEM/Pinhata.h"

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/social/K6_LIA_PEM/ArrowHintSimple.h"
#include "games/social/K6_LIA_PEM/PinhataTemplate.h"
#include "support/activity/ActivityRoadFixture.h"
#include "util/assets/VFS.h"

namespace partytest {
namespace {

using namespace engine;
using namespace vandoria;

// Puts the party's pinata four metres in front of the main camera and strikes it with simulated
// taps. The fixture's constructor does this set-up for each test, and a tap goes from world
// position to screen point to input, so it has to find the pinata through the camera as a finger
// would. The tests read the pinata's own fields to follow it from whole, through counted hits, to
// broken halves and removal. It starts switched off, so a test has to enable it before its taps do
// anything. The hint arrow test uses the same fixture but wires its own small objects.
class PinhataTest : public activitysupport::ActivityRoadTest {
protected:
    PinhataTest() {
        Screen::SetResolution(1280, 800);
        // Makes the draws from Random repeat from run to run.
        Random::InitState(5);
        // Has to come before the lookup of Prefabs/Pinhata below, which needs the template
        // registered.
        PinhataTemplate::Register();
        ActivitySceneBuilder::Options options;
        options.withHandHint = false;
        parts = ActivitySceneBuilder::Build(options);
        // The party's locator, built-in.
        VFS vfs("AssetBundle/K6_LIA_PEM/");
        auto t = vfs.Get<ObjectTemplate>("Prefabs/Pinhata");
        EXPECT_TRUE(t) << "no pinata template";
        if (t) holder = ObjectTemplates::Instantiate(*t);
        if (holder)
            pinata = holder->transform()->Find(PinhataTemplate::PINATA_PATH)->gameObject()->GetComponent<Pinhata>();
        // The camera 4 m in front of the pinata, looking at it.
        parts.camera->transform()->SetPosition(Vector3(0, 1.75f, -4));
        parts.camera->transform()->LookAt(Vector3(0, 1.75f, 0));
        Frames(2);
    }
    Vector2 OnScreen(const Vector3& world) const {
        const Vector3 p = parts.camera->WorldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
    Vector2 PinataOnScreen() const { return OnScreen(pinata->transform()->position()); }
    void TapPinata(int n = 1) {
        // The position is projected anew for each tap, so a pinata that has moved between taps is
        // still hit.
        for (int i = 0; i < n; ++i) Tap(PinataOnScreen());
    }

    ActivityScene parts;
    GameObject* holder = nullptr;
    // A Ref and not a plain pointer: it reads as false once the pinata is destroyed, which the
    // removal test relies on.
    Ref<Pinhata> pinata;
};

TEST_F(PinhataTest, TapsSwingItUncountedUntilAllowedAndTheEleventhCountedHitBreaksItOnce) {
    ASSERT_TRUE(pinata);
    Debug::Capture log;
    // Switched off, it sees no tap.
    TapPinata();
    EXPECT_FALSE(pinata->animHitting);
    EXPECT_EQ(log.Count("Particles hit"), 0u);

    pinata->SetEnabled(true);
    Step();
    ASSERT_EQ(pinata->audioSrcs.size(), 2u);
    ASSERT_TRUE(pinata->audioSrcs[0]->clip) << "no hit clip";
    EXPECT_EQ(pinata->audioSrcs[0]->clip->name, "projectile_hit");
    for (const auto& c : pinata->fillingClips) ASSERT_TRUE(c) << "a filling clip is missing";
    EXPECT_FALSE(pinata->hitParticles->emission.enabled);
    // A tap beside it misses its layer.
    Tap(PinataOnScreen() + Vector2(300, 0));
    EXPECT_EQ(log.Count("Particles hit"), 0u);
    // The tap did reach the input, so the zero count above means it missed the pinata and was not
    // simply lost.
    EXPECT_TRUE(log.Contains("Input mouse down 0"));

    // Hits before the game allows them swing it and sparkle, but do not count.
    TapPinata(3);
    EXPECT_EQ(log.Count("Particles hit"), 3u);
    EXPECT_TRUE(pinata->animHitting);
    EXPECT_TRUE(pinata->hitParticles->emission.enabled);
    EXPECT_TRUE(pinata->audioSrcs[0]->isPlaying());
    EXPECT_GE(pinata->audioSrcs[0]->pitch, 0.6f);
    EXPECT_LE(pinata->audioSrcs[0]->pitch, 2.0f);
    // Three hits landed above, yet the count still stands at its starting 10.
    EXPECT_EQ(pinata->hitsToBroke, 10);
    // Four times the sparks' 0.125 s, so the check does not hang on a frame more or less.
    Seconds(0.5f);
    EXPECT_FALSE(pinata->hitParticles->emission.enabled) << "the sparks last 0.125 s";

    int broke = 0;
    pinata->onBroke = [&] { ++broke; };
    pinata->ableToDecreaseHits = true;
    // Each counted hit takes one off, so ten bring 10 down to 0. The pinata breaks on a hit that
    // finds the count already at 0, which is why it takes the eleventh.
    TapPinata(10);
    EXPECT_EQ(pinata->hitsToBroke, 0);
    EXPECT_FALSE(pinata->fixFallingPosition) << "ten counted hits leave it whole";
    EXPECT_EQ(broke, 0);
    TapPinata();
    EXPECT_TRUE(pinata->fixFallingPosition);
    EXPECT_EQ(broke, 1);
    EXPECT_TRUE(pinata->conffetis->activeSelf());
    for (const auto& g : pinata->conffetisInsidePinnata) EXPECT_TRUE(g->activeSelf());
    for (const auto& o : pinata->pinnataPartsNavMeshObstacles) EXPECT_TRUE(o->enabled());
    // Once broken, the halves are no longer kinematic, so physics can move them.
    for (const auto& p : pinata->pinnataParts) EXPECT_FALSE(p->isKinematic);
    EXPECT_FALSE(pinata->animtr->enabled());
    // Taps after it broke do nothing.
    const size_t hits = log.Count("Particles hit");
    TapPinata(2);
    EXPECT_EQ(log.Count("Particles hit"), hits);
    EXPECT_EQ(broke, 1);
}

TEST_F(PinhataTest, TheBrokenHalvesAreSteeredAtTheirHeightThenLeftWithHeavyDragAndRemovedAfter20Seconds) {
    ASSERT_TRUE(pinata);
    pinata->SetEnabled(true);
    pinata->ableToDecreaseHits = true;
    // With no hits left to count down, the single tap below breaks it at once.
    pinata->hitsToBroke = 0;
    Step();
    TapPinata();
    ASSERT_TRUE(pinata->fixFallingPosition);
    std::array<float, 2> startDistance{};
    // Drops the height, since the halves are steered toward their floor points only in the ground
    // plane.
    auto flat = [](Vector3 v) { return Vector2(v.x, v.z); };
    for (int i = 0; i < 2; ++i)
        startDistance[i] = Vector2(flat(pinata->pinnataParts[i]->transform()->position()) -
                                   flat(pinata->partsFloorPosition[i]->position()))
                               .magnitude();
    int steered = 0;
    // At 64 frames a second the steering should end near frame 128. The cap of 192 frames ends the
    // loop if it never does, and the assertion after it then fails.
    while (!pinata->timeOver && steered < 64 * 3) {
        // A copy taken before the step, so that a changed target shows which frames had a physics
        // step.
        const std::array<Vector3, 2> before = pinata->partsLerpPos;
        Step();
        ++steered;
        for (int i = 0; i < 2; ++i) {
            if (pinata->partsLerpPos[i] == before[i]) continue;  // no physics step this frame
            // The target keeps the half's own height at that step.
            EXPECT_FLOAT_EQ(pinata->partsLerpPos[i].y, pinata->pinnataParts[i]->transform()->position().y);
        }
    }
    ASSERT_TRUE(pinata->timeOver);
    EXPECT_NEAR(steered / 64.0f, 2.0f, 0.05f) << "steered for 2 s";
    for (int i = 0; i < 2; ++i) {
        const float d = Vector2(flat(pinata->pinnataParts[i]->transform()->position()) -
                                flat(pinata->partsFloorPosition[i]->position()))
                            .magnitude();
        EXPECT_LT(d, startDistance[i] * 0.5f) << "half " << i << " was not steered toward its floor point";
        EXPECT_EQ(pinata->pinnataParts[i]->drag, 7.0f);
        EXPECT_EQ(pinata->pinnataParts[i]->angularDrag, 10.0f);
    }
    EXPECT_EQ(pinata->pinnataRope->drag, 7.0f);
    // Taken while the pinata still exists, because its list of parts cannot be read after it is
    // gone.
    Ref<GameObject> half(pinata->pinnataParts[0]->gameObject());
    // About 2 s of steering plus 17.5 s makes 19.5 s since the break, just short of the 20 s. The
    // further second below takes it to 20.5 s, past the removal.
    Seconds(17.5f);
    EXPECT_TRUE(pinata) << "removed before 20 s";
    Seconds(1.0f);
    EXPECT_FALSE(pinata);
    EXPECT_FALSE(half);
}

TEST_F(PinhataTest, TheArrowPointsUprightAtItsTargetAndHidingTwiceChangesNothing) {
    GameObject* companion = GameObject::Create("Companion");
    auto* hint = companion->AddComponent<ArrowHintSimple>();
    GameObject* arrow = GameObject::Create("Arrow", companion);
    // The hint's fields are wired by hand here, as no template builds this companion.
    hint->arrow = arrow;
    hint->arrowRotationScr = arrow->AddComponent<RotateTowards>();
    arrow->SetActive(false);
    Transform* area = GameObject::Create("Football Area")->transform();
    area->SetPosition(Vector3(5, 0, 5));
    hint->ActivateHint(area);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_EQ(hint->arrowRotationScr->target.get(), area);
    EXPECT_TRUE(hint->arrowRotationScr->lockXEuler);
    hint->DeativateHint();
    EXPECT_FALSE(arrow->activeSelf());
    hint->DeativateHint();
    EXPECT_FALSE(arrow->activeSelf());
    // Hiding only switches the arrow off; the target from the last hint stays set.
    EXPECT_EQ(hint->arrowRotationScr->target.get(), area);
}

}  // namespace
}  // namespace partytest
