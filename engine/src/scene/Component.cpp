/*
 * Forwards a component's queries to the object that owns it, and turns a behaviour's enable and
 * coroutine calls into calls on the current player. Routines live in the player's scheduler, keyed
 * by behaviour, while PlayerCore runs the enable and disable callbacks. Invoke and InvokeRepeating
 * are themselves coroutines, so whatever stops a behaviour's routines cancels them too.
 */
#include "engine/scene/Component.h"

#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"
#include "engine/scene/RoutineScheduler.h"

#include "scene/PlayerCore.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
void Component::SendMessage(const std::string& m, const std::any& a) const { gameObject_->SendMessage(m, a); }
void Component::BroadcastMessage(const std::string& m, const std::any& a) const { gameObject_->BroadcastMessage(m, a); }

Behaviour::~Behaviour() {
    // Normally stopped when the object was destroyed; a behaviour freed some other way
    // must not leave routines pointing at it.
    if (firstRoutine_ != kNone)
        if (Player* p = Player::TryCurrent()) p->routines().StopAll(this);
    if (listIndex_[0] != kNone || listIndex_[1] != kNone || listIndex_[2] != kNone || listIndex_[3] != kNone)
        if (auto* core = detail::PlayerCore::TryCurrent()) core->ForgetBehaviour(this);
}

void Behaviour::SetEnabled(bool value) {
    if (value == enabled_) return;
    // The flag changes before the core is told, because AwakeAndEnable reads enabled_ to decide
    // whether OnEnable may run.
    enabled_ = value;
    detail::PlayerCore::Current().OnBehaviourEnabledChanged(this, value);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
    // Depends on the object's active state, not on enabled_: a disabled behaviour on an active
    // object can still start routines. An inactive object gives an empty handle.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return {};
    return Player::Current().routines().Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(Coroutine routine) {
    if (routine) Player::Current().routines().Stop(routine.id());
}

void Behaviour::StopAllCoroutines() { Player::Current().routines().StopAll(this); }

namespace {
// Parameters are taken by value so the callable lives in the coroutine frame after the caller
// returns. With delay 2 and rate 0.5 the waits aim at 2, 2.5, 3 and so on; without repeat it ends
// after one call.
Routine InvokeRoutine(std::function<void()> fn, float delay, float rate, bool repeat) {
    co_await Wait::Seconds(delay);
    fn();
    while (repeat) {
        co_await Wait::Seconds(rate);
        fn();
    }
}
}  // namespace

Coroutine Behaviour::Invoke(std::function<void()> fn, float delay) {
    return StartCoroutine(InvokeRoutine(std::move(fn), delay, 0.0f, false));
}

Coroutine Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
    return StartCoroutine(InvokeRoutine(std::move(fn), delay, rate, true));
}

}  // namespace engine
