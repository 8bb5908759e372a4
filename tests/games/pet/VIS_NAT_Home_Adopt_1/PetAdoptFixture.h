#pragma once
// The lost-pet search on its real scene, opened through the Loader like a portal does, and
// played as a person does: the stick dragged with a finger to turn and walk, a pet tapped,
// an option tapped once to hear it and again to choose it.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "games/pet/VIS_NAT_Home_Adopt_1/Challenge_VIS_NAT_Home_Adopt_1.h"
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_1Scene.h"
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_Answer.h"
#include "games/pet/VIS_NAT_Home_Adopt_1/VIS_NAT_Home_Adopt_Camera.h"
#include "support/activity/ActivityRoadFixture.h"

namespace petadopttest {

using namespace engine;
using namespace vandoria;
using Search = Challenge_VIS_NAT_Home_Adopt_1;

class PetAdoptTest : public activitysupport::ActivityRoadTest {
protected:
    PetAdoptTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(Search::CODE, VIS_NAT_Home_Adopt_1Scene::Build);
        Random::InitState(5);
        VFS::bundleSource = BundleAsset;
    }
    void Open() {
        game = OpenGame<Search>(Search::CODE);
        ASSERT_TRUE(game);
    }
    // Waits until the clock runs and the stick shows (the intro over).
    void UntilSearching() {
        ASSERT_TRUE(StepUntil([&] { return game->timerIsRunning && !game->inQuestion && game->cgJoy->alpha == 1.0f; },
                              64 * 40))
            << "the search never started";
    }
    Transform* Eyes() const { return game->camera3D->transform(); }
    Vector2 Knob() const { return game->joyKnob->GetScreenRect().center(); }
    float Radius() const { return game->cameraPet->joystick->maxMovRadius; }
    // The nearest pet still in the city.
    PetRealistic* Nearest() const {
        PetRealistic* best = nullptr;
        for (PetRealistic* p : game->PlacedPets()) {
            if (!p->gameObject()->activeInHierarchy()) continue;
            if (!best || Vector3::Distance(p->transform()->position(), Eyes()->position()) <
                             Vector3::Distance(best->transform()->position(), Eyes()->position()))
                best = p;
        }
        return best;
    }
    // The yaw (degrees, right positive) from the camera's forward to the target.
    float TurnTo(const Vector3& target) const {
        const Vector3 to = target - Eyes()->position();
        const Vector3 f = Eyes()->forward();
        const float a = std::atan2(to.x, to.z) - std::atan2(f.x, f.z);
        float deg = a * 57.29578f;
        while (deg > 180) deg -= 360;
        while (deg < -180) deg += 360;
        return deg;
    }
    // Holds the stick, turning toward the target and walking to it until it is `near`.
    void WalkTo(Transform* target, float near) {
        const Vector2 knob = Knob();
        InputSimulator::PressFinger(0, knob);
        Step();
        const bool ok = StepUntil(
            [&] {
                const Vector3 at = target->position();
                const float flat = Vector2(at.x - Eyes()->position().x, at.z - Eyes()->position().z).magnitude();
                if (flat < near) return true;
                const float turn = TurnTo(at);
                const float r = Radius();
                // The stick's picture is in canvas units, as the screen at this size.
                const Vector2 offset = std::fabs(turn) > 8.0f ? Vector2(turn > 0 ? r : -r, 0.0f) : Vector2(0.0f, r);
                InputSimulator::MoveFinger(0, knob + offset);
                return false;
            },
            64 * 40);
        InputSimulator::MoveFinger(0, knob);
        Step();
        InputSimulator::ReleaseFinger(0);
        Step();
        ASSERT_TRUE(ok) << "never reached the pet; at " << Eyes()->position().x << ", " << Eyes()->position().z;
    }
    // Where the pet shows on the screen.
    Vector2 OnScreen(PetRealistic* pet) const {
        const Vector3 p = Camera::main()->WorldToScreenPoint(pet->transform()->position() + Vector3(0, 0.2f, 0));
        return Vector2(p.x, p.y);
    }
    std::vector<VIS_NAT_Home_Adopt_Answer*> Options() const {
        return game->optionsContainer->gameObject()->GetComponentsInChildren<VIS_NAT_Home_Adopt_Answer>();
    }
    VIS_NAT_Home_Adopt_Answer* Option(bool right) const {
        for (auto* a : Options())
            if ((a->lostPetQuestion.points != 0) == right) return a;
        return nullptr;
    }
    void TapOption(VIS_NAT_Home_Adopt_Answer* a) {
        ASSERT_TRUE(a);
        Tap(a->button.get());
    }
    AudioSource* Voice() const { return game->sounds[0].get(); }
    void UntilSilent() { ASSERT_TRUE(StepUntil([&] { return !Voice()->isPlaying(); }, 64 * 15)); }
    void UntilOptions() {
        ASSERT_TRUE(StepUntil([&] { return game->inQuestion && game->cgQuestions->interactable; }, 64 * 20))
            << "the options never took touches";
        Step();
    }
    // Walks to the nearest pet, taps it, and chooses a right option.
    void FindOne() {
        UntilSearching();
        PetRealistic* pet = Nearest();
        ASSERT_TRUE(pet) << "no pet left";
        WalkTo(pet->transform(), 4.0f);
        Seconds(0.2f);
        Tap(OnScreen(pet));
        UntilOptions();
        VIS_NAT_Home_Adopt_Answer* right = Option(true);
        TapOption(right);
        UntilSilent();
        TapOption(right);
    }

    Ref<Search> game;
};

}  // namespace petadopttest
