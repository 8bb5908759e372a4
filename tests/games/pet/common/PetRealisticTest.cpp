// The lifelike pet from its template ("dog_labrador"), touched and scrubbed with a finger
// through the main camera: the touch counter and its throttle, the dirty look, the effect
// pool, one-shot animations, steering by the stick, and scrubbing.
#include "games/pet/common/PetRealistic.h"

#include <gtest/gtest.h>

#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/pet/common/PetRealisticBath.h"
#include "games/pet/common/RealisticPetTemplate.h"
#include "support/activity/ActivityRoadFixture.h"
#include "util/assets/VFS.h"

namespace pettest {
namespace {

using namespace engine;
using namespace vandoria;
using FX = PetRealistic::PetEffect;

// Each test starts with its own scene and pet, built in the constructor. The tests then either
// touch the pet with a simulated finger or call its methods directly, and read the outcome from
// its public state.
class PetRealisticTest : public activitysupport::ActivityRoadTest {
protected:
    PetRealisticTest() {
        Screen::SetResolution(1280, 800);
        // A fixed seed makes random picks, such as the effect shown or a bark's pitch, repeat from
        // run to run.
        Random::InitState(3);
        RealisticPetTemplate::Register();
        ActivitySceneBuilder::Options options;
        options.withHandHint = false;
        parts = ActivitySceneBuilder::Build(options);
        VFS vfs("AssetBundle/Realistic/");
        auto t = vfs.Get<ObjectTemplate>("dog_labrador");
        EXPECT_TRUE(t) << "no pet template";
        // A missing template leaves `pet` null. A fatal assertion cannot be used in a constructor,
        // so each test opens with `ASSERT_TRUE(pet)` before it touches the pet.
        if (t) pet = ObjectTemplates::Instantiate(*t)->GetComponent<PetRealistic>();
        // The camera looks at the same 0.3 height that `PetOnScreen` aims at, so a tap on a pet at
        // the origin lands mid-screen, near (640, 400).
        parts.camera->transform()->SetPosition(Vector3(0, 0.35f, -1.6f));
        parts.camera->transform()->LookAt(Vector3(0, 0.3f, 0));
        Frames(2);
    }
    // Worked out from the pet's current position, so call it again after the pet has moved.
    Vector2 PetOnScreen() const {
        const Vector3 p = parts.camera->WorldToScreenPoint(pet->transform()->position() + Vector3(0, 0.3f, 0));
        return Vector2(p.x, p.y);
    }
    // Finished effects stay in the pool, so its size is not the number playing. Empty slots are
    // skipped.
    int Playing() const {
        int n = 0;
        for (auto& ps : pet->psPool) n += ps && ps->isPlaying();
        return n;
    }
    // Waits at most 320 steps. A playing effect blocks the next one, so tests call this before
    // they ask for another. The assertion leaves only this helper on failure, not the calling
    // test.
    void UntilEffectsDone() {
        ASSERT_TRUE(StepUntil([&] { return Playing() == 0; }, 64 * 5)) << "an effect never ended";
        Step();  // and put away
    }

    ActivityScene parts;
    Ref<PetRealistic> pet;
};

TEST_F(PetRealisticTest, TheTemplateMakesAWholePet) {
    ASSERT_TRUE(pet);
    EXPECT_EQ(pet->petType, PetRealistic::PetType::dog);
    EXPECT_TRUE(pet->animator && pet->animator->HasParameter("rnd") && pet->animator->HasParameter("action_sit"));
    ASSERT_TRUE(pet->soundsHandler);
    EXPECT_EQ(pet->soundsHandler->sounds.size(), 3u);
    EXPECT_TRUE(pet->soundsHandler->GetSound("pet_info_dog"));
    EXPECT_TRUE(pet->body) << "no body to dress";
    EXPECT_TRUE(pet->IsClean());
    EXPECT_GE(pet->animator->speed, 1.0f);
    EXPECT_LE(pet->animator->speed, 1.5f);
}

// Counted touches go 1, 2, 3, and the fourth shows the effect and sets the counter back to 0.
TEST_F(PetRealisticTest, FourCleanTouchesASecondApartShowOneEffectQuickOnesAndDirtyOnesDoNot) {
    ASSERT_TRUE(pet);
    // A touch less than a second after the last is not counted.
    Tap(PetOnScreen());
    EXPECT_EQ(pet->touchCount, 1);
    EXPECT_EQ(pet->voice->oneShotsPlaying(), 1) << "a touch barks";
    Seconds(0.5f);
    Tap(PetOnScreen());
    EXPECT_EQ(pet->touchCount, 1) << "a touch within the second counted";
    // Three more counted taps make four with the first. Each waits 1.05 s, just over the
    // one-second throttle.
    for (int i = 0; i < 3; ++i) {
        Seconds(1.05f);
        Tap(PetOnScreen());
    }
    EXPECT_EQ(pet->touchCount, 0);
    ASSERT_EQ(pet->psPool.size(), 1u);
    const std::string shown = pet->psPool[0]->gameObject()->name;
    // Either effect may be picked, so the test accepts both names.
    EXPECT_TRUE(shown == "happy" || shown == "love") << shown;
    UntilEffectsDone();

    // A dirty pet barks on touch but never counts.
    pet->PlayEffect(FX::Dirt, true, true);
    UntilEffectsDone();
    // Five taps, not four: if dirty touches counted, the fourth would reset the counter and the
    // fifth would leave it at 1. After four, a 0 would prove nothing.
    for (int i = 0; i < 5; ++i) {
        Seconds(1.05f);
        Tap(PetOnScreen());
    }
    EXPECT_EQ(pet->touchCount, 0);
    EXPECT_FALSE(pet->IsClean());
}

// The second argument of `PlayEffect` decides whether a happy effect cleans the pet, and the third
// whether it sounds. Dirt makes the pet dirty even with the second argument true.
TEST_F(PetRealisticTest, DirtStaysUntilACleaningEffectAndAPlayingEffectBlocksTheNext) {
    ASSERT_TRUE(pet);
    pet->PlayEffect(FX::Dirt, true, true);
    EXPECT_FALSE(pet->IsClean());
    ASSERT_EQ(pet->psPool.size(), 1u);
    EXPECT_EQ(pet->psPool[0]->gameObject()->name, "tick") << "dirt plays as ticks";
    EXPECT_EQ(pet->psPool[0]->transform()->localPosition.value(), Vector3(0, -0.05f, 0));
    EXPECT_EQ(pet->effects->oneShotsPlaying(), 1);
    // While the ticks play nothing else shows.
    pet->PlayEffect(FX::Happy, false, true);
    // A blocked effect adds nothing to the pool, so the ticks remain its single entry.
    EXPECT_EQ(pet->psPool.size(), 1u);
    EXPECT_FALSE(pet->IsClean());
    UntilEffectsDone();
    EXPECT_FALSE(pet->psPool[0]->gameObject()->activeSelf()) << "a finished effect is put away";

    struct Case {
        FX fx;
        bool clean;
        bool cleanAfter;
    };
    // The order matters: the first Love must leave the dirt in place so that the second has
    // something to clean.
    for (const Case c : {Case{FX::Love, false, false}, Case{FX::Love, true, true}}) {
        pet->PlayEffect(c.fx, c.clean, false);
        EXPECT_EQ(pet->IsClean(), c.cleanAfter) << "cleaning " << c.clean;
        // Without this wait the second Love would be blocked by the first and the pet would stay
        // dirty.
        UntilEffectsDone();
    }
    // The finished love effect is reused, not copied.
    EXPECT_EQ(pet->psPool.size(), 2u);
    // Food sits at the dog's mouth.
    pet->Animate(PetRealistic::PetAnimations::Eat, false);
    // `Animate` starts the food effect itself. A new effect goes to the end of the pool, after the
    // tick and the love.
    EXPECT_EQ(pet->psPool.back()->gameObject()->name, "food");
    EXPECT_EQ(pet->psPool.back()->transform()->localPosition.value(), Vector3(0, 0.05f, 0.4f));
}

// `Animate` compares the request with the last animation, which starts as None, and skips a repeat
// along with its bark.
TEST_F(PetRealisticTest, AnAnimationAskedTwiceInARowPlaysOnce) {
    ASSERT_TRUE(pet);
    pet->Animate(PetRealistic::PetAnimations::None, true);
    EXPECT_EQ(pet->voice->oneShotsPlaying(), 0) << "the first None is the last animation already";
    pet->Animate(PetRealistic::PetAnimations::Sit, true);
    pet->Animate(PetRealistic::PetAnimations::Sit, true);
    EXPECT_EQ(pet->voice->oneShotsPlaying(), 1);
    EXPECT_FALSE(pet->randomize);
    // Barks never use the info clip and stay in the pitch range.
    for (int i = 0; i < 20; ++i) {
        // The pitch is random, so twenty barks are sampled against its range.
        pet->PlayVoice(0.7f, true);
        EXPECT_GE(pet->voice->pitch, 0.9f);
        EXPECT_LE(pet->voice->pitch, 1.1f);
    }
    // `rfind` with position 0 gives 0 just when the name starts with "pet_info".
    for (const auto& shot : pet->voice->oneShots()) EXPECT_NE(shot.clip->name.rfind("pet_info", 0), 0u);
}

TEST_F(PetRealisticTest, AStickHeldAtXMinusYMovesThePetWithoutWalking) {
    ASSERT_TRUE(pet);
    GameObject* stickObject = GameObject::Create("Stick");
    auto* stick = stickObject->AddComponent<Joystick>();
    stick->ball = GameObject::Create("Ball", stickObject)->transform();
    // With a radius of 1 the ball's local position is the stick's value itself, so (0.5, -0.5) is
    // half right and half back.
    stick->maxMovRadius = 1.0f;
    stick->dragging = true;
    stick->ball->localPosition = Vector3(0.5f, -0.5f, 0);
    stick->SetEnabled(false);  // held where it is
    pet->SetJoystick(stick);
    const Vector3 from = pet->transform()->position();
    Seconds(0.25f);
    const Vector3 moved = pet->transform()->position() - from;
    // The stick's x moves the pet along x and its y along z. More than 0.5 units in 0.25 s means
    // over 2 units a second on each axis.
    EXPECT_GT(moved.x, 0.5f);
    EXPECT_LT(moved.z, -0.5f);
    EXPECT_FALSE(pet->walking);
    EXPECT_FALSE(pet->animator->GetBool("walk"));
    EXPECT_TRUE(pet->randomize) << "idle variants on while not walking";
    // Pushed ahead it walks.
    stick->ball->localPosition = Vector3(0.0f, 1.0f, 0);
    Seconds(0.25f);
    EXPECT_TRUE(pet->animator->GetBool("walk"));
    EXPECT_TRUE(pet->animator->GetBool("is_walking"));
    EXPECT_FALSE(pet->randomize);
}

// `petDirtPercent` starts at 10 and drops by one per scrub, and a new scrub has to wait for the
// sound of the last.
TEST_F(PetRealisticTest, ScrubbingTakesOneDirtPerScrubSoundAndAStillFingerStopsIt) {
    ASSERT_TRUE(pet);
    auto* bath = pet->gameObject()->AddComponent<PetRealisticBath>();
    pet->PlayEffect(FX::Dirt, true, false);
    UntilEffectsDone();
    Frames(1);
    const Vector2 at = PetOnScreen();
    // Inactive, nothing is scrubbed.
    Drag(at, at + Vector2(60, 0), 6);
    EXPECT_EQ(bath->petDirtPercent, 10);
    bath->active = true;
    // Held still on the pet: one scrub to start, then the sound stops after 0.5 s.
    InputSimulator::PressFinger(0, at);
    Step();
    // The small move makes the touch a scrub: 10 becomes 9 and the sound starts.
    InputSimulator::MoveFinger(0, at + Vector2(20, 0));
    Step();
    EXPECT_EQ(bath->petDirtPercent, 9);
    EXPECT_TRUE(bath->source->isPlaying());
    // The checks at 0.45 s and 0.6 s bracket the half second after which a still finger stops the
    // sound.
    Seconds(0.45f);
    EXPECT_TRUE(bath->source->isPlaying()) << "stopped before half a second";
    Seconds(0.15f);
    EXPECT_FALSE(bath->source->isPlaying());
    EXPECT_EQ(bath->petDirtPercent, 9) << "a still finger scrubbed";
    InputSimulator::ReleaseFinger(0);
    Step();
    // Scrubbing on: one scrub per sound, down to 0 and no lower.
    for (int i = 0; i < 40 && bath->petDirtPercent > 0; ++i) Drag(at - Vector2(40, 0), at + Vector2(40, 0), 40);
    EXPECT_EQ(bath->petDirtPercent, 0);
    Drag(at - Vector2(40, 0), at + Vector2(40, 0), 40);
    EXPECT_EQ(bath->petDirtPercent, 0);
}

}  // namespace
}  // namespace pettest
