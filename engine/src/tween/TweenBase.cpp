/*
 * Takes a tween from its settings to its end. Advance adds the frame's time, and Render turns the
 * absolute time into a loop and a progress, which ApplyLoop eases and hands to the derived class's
 * Evaluate. Restart, Complete and sequences use the same Render with times of their own. Callbacks
 * run in the middle of it and may kill the tween, so killed_ is looked at again after them.
 * Settings that shape the timing, such as delay and loops, are ignored once the tween has started.
 */
#include "engine/tween/TweenBase.h"

#include <cmath>
#include <limits>

#include "engine/tween/TweenService.h"

namespace engine {

// The default ease is copied at creation, so changing the default later affects only new tweens.
Tween::Tween() : ease_(TweenService::Get().defaultEase) {}

void Tween::Register(const TweenPtr& t) { TweenService::Get().Add(t); }

TweenPtr Tween::SetEase(Ease ease, const EaseShape& shape) {
    ease_ = ease;
    shape_ = shape;
    // A custom curve has precedence in EaseValue and would hide the new ease if it stayed.
    curve_ = nullptr;
    return shared_from_this();
}

TweenPtr Tween::SetEase(std::function<float(float)> curve) {
    curve_ = std::move(curve);
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    if (!started_) delay_ = seconds > 0.0f ? seconds : 0.0f;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
    if (!started_) {
        // Any negative count is stored as -1, meaning endless, and 0 becomes a single loop.
        loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
        loopType_ = type;
    }
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool unscaledTime) {
    unscaled_ = unscaledTime;
    return shared_from_this();
}

TweenPtr Tween::SetTimeScale(float scale) {
    // A scale of 0 holds the tween in place without pausing it; negative values become 0.
    timeScale_ = scale > 0.0f ? scale : 0.0f;
    return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
    if (!started_) relative_ = relative;
    return shared_from_this();
}

TweenPtr Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}

TweenPtr Tween::SetSpeedBased(bool speedBased) {
    if (!started_) speedBased_ = speedBased;
    return shared_from_this();
}

void Tween::BindTarget(const Object* target) {
    // The address serves as the key for finding tweens, while the handle tells whether the object
    // is still there.
    targetKey_ = target;
    guard_ = target ? target->handle() : nullptr;
    weakGuard_.reset();
    hasWeakGuard_ = false;
}

TweenPtr Tween::SetTarget(const Object* target) {
    BindTarget(target);
    return shared_from_this();
}

TweenPtr Tween::SetTarget(const void* id) {
    // A plain id can be searched for but has no lifetime, so both guards are cleared and
    // TargetAlive stays true.
    targetKey_ = id;
    guard_.reset();
    weakGuard_.reset();
    hasWeakGuard_ = false;
    return shared_from_this();
}

TweenPtr Tween::OnStart(Callback fn) {
    onStart_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnStepComplete(Callback fn) {
    onStepComplete_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
}
TweenPtr Tween::OnKill(Callback fn) {
    onKill_ = std::move(fn);
    return shared_from_this();
}

void Tween::Pause() { playing_ = false; }
void Tween::Play() {
    if (!killed_) playing_ = true;
}

void Tween::Restart(bool includeDelay) {
    if (killed_) return;
    auto keep = shared_from_this();
    complete_ = false;
    playing_ = true;
    loopsDone_ = 0;
    // Runs before the render below, so a sequence has its cues due again when it is placed at its
    // start.
    OnRewind();
    if (started_) {
        // Rendering at delay_ skips the wait. A tween that has not started yet only gets its time
        // set, as there are no start values to show.
        Render(includeDelay ? 0.0 : delay_);
    } else {
        time_ = includeDelay ? 0.0 : delay_;
    }
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    auto keep = shared_from_this();
    // An endless tween completes at the end of the loop it is in.
    if (loops_ < 0) loops_ = loopsDone_ + 1;
    // The loop count had to be made finite first, or the total would be infinite. With delay 1,
    // duration 2 and three loops done, an endless tween is rendered at 1 + 2 * 4 = 9.
    Render(TotalTime());
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    auto keep = shared_from_this();
    if (complete) Complete();
    // If completing already killed the tween through autoKill_, this returns at once and onKill_
    // is not fired twice.
    KillNow();
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    // Leaves out the delay, and -1 stands for endless.
    return loops_ < 0 ? -1.0f : duration_ * static_cast<float>(loops_);
}

float Tween::Elapsed() const { return time_ > delay_ ? static_cast<float>(time_ - delay_) : 0.0f; }

// A tween without guards counts as alive. Otherwise either guard reporting its object gone is
// enough to end it.
bool Tween::TargetAlive() const {
    if (guard_ && !guard_->target) return false;
    if (hasWeakGuard_ && weakGuard_.expired()) return false;
    return true;
}

// Used when the target is gone: unlike KillNow, it does not fire onKill_.
void Tween::EndQuietly() {
    killed_ = true;
    playing_ = false;
}

double Tween::TotalTime() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    // The delay counts once and not per loop: delay 1 with three loops of 2 gives 7.
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

float Tween::EaseValue(float t) const {
    if (curve_) {
        // Exact end points for custom curves too.
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
        return curve_(t);
    }
    return Easing::Evaluate(ease_, t, shape_);
}

bool Tween::Fire(const Callback& fn) {
    if (fn) {
        Callback copy = fn;  // the callback may replace itself
        copy();
    }
    // False tells the caller that the tween has been killed and it must stop working on it.
    return !killed_;
}

void Tween::KillNow() {
    if (killed_) return;
    // Set before the callback, so a Kill from inside onKill_ does nothing more.
    killed_ = true;
    playing_ = false;
    Fire(onKill_);
}

void Tween::Advance(float scaledDt, float unscaledDt) {
    // Nested tweens get their time from their sequence; advancing them here as well would move
    // them twice.
    if (killed_ || nested_ || !playing_ || complete_) return;
    float dt = (unscaled_ ? unscaledDt : scaledDt) * timeScale_;
    Render(time_ + dt);
}

void Tween::ApplyLoop(int loop, double p, bool atEnd) {
    // Under Yoyo the odd loops run backwards, so progress 0.25 in loop 1 is eased as 0.75, and
    // such a loop ends at 0.
    bool backwards = loopType_ == LoopType::Yoyo && (loop % 2) == 1;
    float e;
    if (atEnd)
        e = backwards ? 0.0f : 1.0f;
    else
        e = EaseValue(static_cast<float>(backwards ? 1.0 - p : p));
    // Only incremental loops pass their number on, which lets the derived class add up the
    // distance of earlier loops.
    Evaluate(e, loopType_ == LoopType::Incremental ? loop : 0);
}

void Tween::Render(double time) {
    if (killed_) return;
    auto keep = shared_from_this();  // callbacks may drop the last outside reference
    // Compared before time_ is overwritten, since the direction decides below whether loops passed
    // over are played out.
    const bool forward = time >= time_;
    time_ = time;
    if (!TargetAlive()) return EndQuietly();

    if (time < delay_) {
        // Before the start: a started tween (rewound) shows its start values.
        if (started_) {
            loopsDone_ = 0;
            complete_ = false;
            Evaluate(0.0f, 0);
        }
        return;
    }
    if (!started_) {
        started_ = true;
        // Put off until the delay is over, so start values are read at that moment, and done
        // before onStart_ is fired.
        Startup();
        if (!TargetAlive()) return EndQuietly();
        if (speedBased_ && !nested_) {
            // Until now duration_ held a speed: a change of 10 at speed 5 becomes 2 seconds. A
            // nested tween is left out, because its sequence has already laid out the timeline
            // with its total time.
            const float speed = duration_;
            duration_ = speed > 0.0f ? ChangeSize() / speed : 0.0f;
        }
        if (!Fire(onStart_)) return;
    }

    const double local = time - delay_;
    int loop = 0;
    double p = 1.0;
    bool done = false;
    // Without a duration the tween is done at once, in its last loop. This also keeps the
    // divisions below away from zero.
    if (duration_ <= 0.0f) {
        done = true;
        loop = loops_ > 0 ? loops_ - 1 : 0;
    } else if (loops_ >= 0 && local >= static_cast<double>(duration_) * loops_) {
        done = true;
        // Three loops of 2 seconds are done at local time 6 and stay in loop 2 with full progress,
        // where the division would give a loop 3.
        loop = loops_ - 1;
    } else {
        // With duration 2, a local time of 5 is 2.5 cycles: loop 2, half way through.
        double cycles = std::floor(local / duration_);
        // Limited so that the conversion to int cannot overflow after a very long time.
        if (cycles > std::numeric_limits<int>::max() - 1) cycles = std::numeric_limits<int>::max() - 1;
        loop = static_cast<int>(cycles);
        p = local / duration_ - cycles;
    }

    if (forward) {
        // Finish each loop left behind, so sequences run their parts and callbacks.
        while (loopsDone_ < loop) {
            // A large step from loop 0 into loop 2 brings loops 0 and 1 to their exact end one
            // after the other, each with its own onStepComplete_.
            ApplyLoop(loopsDone_, 1.0, true);
            if (killed_) return;
            if (!Fire(onStepComplete_)) return;
            ++loopsDone_;
            OnLoopStart();
        }
    } else {
        // Going back only resets the count; no loop is played out and no step callback runs for
        // the loops passed over.
        loopsDone_ = loop;
    }

    ApplyLoop(loop, p, done);
    if (killed_) return;
    if (!TargetAlive()) return EndQuietly();
    if (!Fire(onUpdate_)) return;
    if (!done) {
        // Cleared when the tween is moved back from its end, so it can complete and fire its
        // callbacks again.
        complete_ = false;
        return;
    }
    // Rendering a completed tween at its end again updates it without repeating the completion
    // callbacks.
    if (complete_) return;
    complete_ = true;
    loopsDone_ = loops_ > 0 ? loops_ : loop + 1;
    if (!Fire(onStepComplete_)) return;
    if (!Fire(onComplete_)) return;
    // A nested tween stays alive when complete, so its sequence can still render it backwards or
    // loop over it.
    if (autoKill_ && !nested_) KillNow();
}

// Static operations on the current player's tweens.

int Tween::Kill(const void* target, bool complete) {
    int n = 0;
    if (!target) return 0;
    // Works on a copy of the list, since callbacks fired by Kill may add tweens during the loop.
    auto list = TweenService::Get().tweens();
    for (auto& t : list) {
        if (t->killed_ || t->nested_) continue;
        if (t->targetKey_ == target) {
            t->Kill(complete);
            ++n;
        } else {
            // Nested tweens are skipped above and reached here through their sequence, so each
            // kill is counted once.
            n += t->KillParts(target, complete);
        }
    }
    return n;
}

bool Tween::IsTweening(const void* target, bool alsoCheckIfPlaying) {
    if (!target) return false;
    for (auto& t : TweenService::Get().tweens()) {
        // Paused tweens still count as tweening unless the caller asks for playing ones only.
        if (t->killed_ || t->nested_ || t->complete_ || !t->TargetAlive()) continue;
        if (alsoCheckIfPlaying && !t->playing_) continue;
        if (t->targetKey_ == target || t->PartsUse(target)) return true;
    }
    return false;
}

int Tween::KillAll(bool complete) {
    int n = 0;
    auto list = TweenService::Get().tweens();
    for (auto& t : list) {
        // Looked up at each step, as a callback from an earlier kill may have ended this tween
        // already.
        if (t->killed_ || t->nested_) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

int Tween::ActiveCount() {
    int n = 0;
    for (auto& t : TweenService::Get().tweens())
        if (!t->killed_ && !t->nested_ && t->TargetAlive()) ++n;
    return n;
}

void Tween::SetDefaultEase(Ease ease) { TweenService::Get().defaultEase = ease; }
Ease Tween::defaultEase() { return TweenService::Get().defaultEase; }

}  // namespace engine
