/*
 * Builds the sky object from its part list, adds the behaviour and an animator, and moves it by
 * code. Two signals can start its exit, the animator's "retire" state seen in Update and the
 * "Retire" message. Both go through the retiring flag, so the rise runs once.
 */
#include "games/letters/PK4_LLI_SCC/SCC_SkySubject.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "util/scene/PartsTemplate.h"

namespace vandoria {

ENGINE_COPYABLE(SCC_SkySubject);

namespace {
engine::GameObject* Build(const engine::ObjectTemplate& t) {
    engine::GameObject* go = PartsTemplate::Build(t.name, t.data);
    if (!go) return nullptr;
    go->AddComponent<SCC_SkySubject>();
    auto* animator = go->AddComponent<engine::Animator>();
    // If the controller fails to load there is no "retire" state to see, but the message can still
    // start the rise.
    if (auto controller = engine::AnimatorController::Load(SCC_SkySubject::CONTROLLER))
        animator->SetController(controller);
    return go;
}
}  // namespace

void SCC_SkySubject::Register() {
    PartsTemplate::Register();
    // The check makes repeated calls harmless.
    if (!engine::ObjectTemplates::Has(BUILDER)) engine::ObjectTemplates::Register(BUILDER, Build);
}

void SCC_SkySubject::Start() { rest_ = transform()->localPosition; }

void SCC_SkySubject::Update() {
    // From here on Rise owns the position; the bob would overwrite it each frame.
    if (retiring) return;
    if (auto* animator = GetComponent<engine::Animator>();
        animator && animator->GetCurrentAnimatorStateInfo(0).IsName("retire")) {
        retiring = true;
        StartCoroutine(Rise());
        return;
    }
    phase_ += engine::Time::deltaTime();
    // Offsets from the resting point, so nothing drifts; one bob takes about 2π / 1.6 = 3.9
    // seconds.
    transform()->localPosition = rest_ + engine::Vector3(0.0f, BOB * std::sin(phase_ * 1.6f), 0.0f);
}

void SCC_SkySubject::OnMessage(const std::string& name, const std::any&) {
    if (name != "Retire" || retiring) return;
    retiring = true;
    StartCoroutine(Rise());
}

engine::Routine SCC_SkySubject::Rise() {
    const engine::Vector3 from = transform()->localPosition;
    float t = 0.0f;
    while (t < 1.0f) {
        // Capped at 1 so a long frame cannot overshoot; squaring starts it slowly, with 1 of the 4
        // units covered at half time.
        t = std::min(1.0f, t + engine::Time::deltaTime() / RETIRE_SECONDS);
        transform()->localPosition = from + engine::Vector3(0.0f, RISE * t * t, 0.0f);
        co_await engine::Wait::Frame();
    }
    gameObject()->SetActive(false);
}

}  // namespace vandoria
