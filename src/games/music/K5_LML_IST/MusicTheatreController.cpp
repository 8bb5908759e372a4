/*
 * Slides the curtain to a given local height in a coroutine that runs frame by frame. Both
 * commands go through LiftMainCurtain, which stops the running movement before it starts another,
 * so two movements never fight over the position.
 */
#include "games/music/K5_LML_IST/MusicTheatreController.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(MusicTheatreController);

void MusicTheatreController::LiftUpMainCurtain() { LiftMainCurtain(liftUpMainCurtainPosition); }

void MusicTheatreController::LiftDownMainCurtain() { LiftMainCurtain(liftDownMainCurtainPosition); }

void MusicTheatreController::LiftMainCurtain(float liftPosition) {
    StopCoroutine(liftMainCurtain);
    // A stopped routine never reaches its own last line, so the flag is cleared here.
    lifting_ = false;
    liftMainCurtain = StartCoroutine(Lift(liftPosition));
}

engine::Routine MusicTheatreController::Lift(float liftPosition) {
    if (!mainCurtain) co_return;
    lifting_ = true;
    const engine::Vector3 from = mainCurtain->localPosition;
    float u = 0.0f;
    while (mainCurtain && u < 1.0f) {
        // Progress is a share of the duration: a frame of 0.03 s adds 0.01. The clamp makes a long
        // frame end at 1.
        u = engine::Mathf::Clamp01(u + engine::Time::deltaTime() / LIFT_SECONDS);
        // Exactly at the target on the last step.
        const float y = u >= 1.0f ? liftPosition : from.y + (liftPosition - from.y) * u;
        mainCurtain->localPosition = engine::Vector3(from.x, y, from.z);
        if (u >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
    lifting_ = false;
}

}  // namespace vandoria
