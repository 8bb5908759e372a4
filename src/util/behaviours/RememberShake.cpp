/*
 * Alternates between an idle wait, run by the coroutine in wait_, and a wobble stepped by Update.
 * ResetShake begins the wait, StartWobble follows it, and after eight reversals Update calls
 * ResetShake again. waiting_ and shaking_ mark the phase. A mouse press halts both phases, and the
 * release starts a new wait.
 */
#include "util/behaviours/RememberShake.h"

#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "util/assets/VFS.h"

namespace vandoria {

ENGINE_COPYABLE(RememberShake);

using namespace engine;

namespace {
float Heading(const Quaternion& q) { return Mathf::Repeat(q.eulerAngles().y, 360.0f); }
}  // namespace

void RememberShake::Awake() {
    wait_ = {};  // a copy starts without its original's routine
    start_ = transform()->rotation();
    const Vector3 e = start_.eulerAngles();
    plus_ = Quaternion::Euler(Vector3(e.x, e.y + maxShakeRotation, e.z));
    minus_ = Quaternion::Euler(Vector3(e.x, e.y - maxShakeRotation, e.z));
}

void RememberShake::Start() { ResetShake(); }

void RememberShake::ResetShake() {
    // The default of 10 gives a wait between 5 and 15 seconds.
    const float idle = Random::Range(idleSeconds - 5, idleSeconds + 5);
    // Drops a wait still pending, so that only one can ever start the wobble.
    StopCoroutine(wait_);
    waiting_ = false;
    reversals_ = 0;
    wait_ = StartCoroutine(IdleWait(idle));
}

Routine RememberShake::IdleWait(float seconds) {
    if (!GetComponent<Rigidbody2D>()) {
        // Removes only this component; the object itself stays.
        Destroy(this);
        co_return;
    }
    waiting_ = true;
    co_await Wait::Seconds(seconds);
    waiting_ = false;
    StartWobble();
}

void RememberShake::StartWobble() {
    shaking_ = true;
    towardPlus_ = true;
    progress_ = 0;
    reversals_ = 0;
}

void RememberShake::LetsShake() {
    if (waiting_) {
        // The wobble starts here instead, so the pending wait must not start it a second time
        // later.
        StopCoroutine(wait_);
        waiting_ = false;
        StartWobble();
    }
    // During a wobble this restarts the count, so the swinging goes on for eight more reversals.
    reversals_ = 0;
}

void RememberShake::Update() {
    if (!shaking_) return;
    if (reversals_ > 7) {
        shaking_ = false;
        ResetShake();
        return;
    }
    // The swing is measured from the start heading, so a start near 0 degrees swings the
    // same as any other.
    const float offset = Mathf::DeltaAngle(Heading(start_), Heading(transform()->rotation()));
    // The 0.01 degree tolerance lets a swing count as finished when rounding leaves it just short
    // of the end.
    const bool atEnd = towardPlus_ ? offset >= maxShakeRotation - 0.01f : offset <= -maxShakeRotation + 0.01f;
    if (atEnd) {
        towardPlus_ = !towardPlus_;
        progress_ = 0;
        ++reversals_;
        // The wave and the sound come once per count, at the first end reached.
        if (reversals_ == 1) {
            VFS builtIn("");
            if (auto wave = builtIn.Get<ObjectTemplate>("Prefabs/Others/wave", true, true)) {
                if (GameObject* w = ObjectTemplates::Instantiate(*wave)) {
                    w->transform()->SetPosition(transform()->position() + Vector3::up());
                    Destroy(w, 1.0f);  // a passing wave, not a mark left behind
                }
            }
            if (shakeClip)
                if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(shakeClip);
        }
    }
    // The square root makes steps larger than the plain time share: a 10 ms frame of 250 ms adds
    // 0.2, not 0.04. As the Lerp below also starts from the current rotation, the swing closes in
    // faster still.
    progress_ += std::sqrt(Time::deltaTime() * 1000.0f / shakingMilliseconds);
    const Quaternion goal = towardPlus_ ? plus_ : minus_;
    transform()->SetRotation(Quaternion::Lerp(transform()->rotation(), goal, Mathf::Clamp01(progress_)));
}

void RememberShake::OnMouseDown() {
    StopAllCoroutines();
    // The stopped IdleWait never reaches its own reset of this flag, so it is cleared here.
    waiting_ = false;
    shaking_ = false;
}

void RememberShake::OnDestroy() { StopCoroutine(wait_); }

}  // namespace vandoria
