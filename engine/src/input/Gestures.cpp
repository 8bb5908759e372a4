/*
 * Turns each frame's touches into swipe and pinch events and hands them to registered listeners.
 * Step opens a stroke when a finger begins, judges it as a swipe when the finger ends, and
 * compares the first two fingers still down with their last distance to find a pinch. Events are
 * gathered first and delivered after the scan, so listeners run once the tracking state is up to
 * date. Both kinds of listener draw their ids from one counter, which lets a single RemoveListener
 * serve both.
 */
#include "engine/input/Gestures.h"

#include "engine/input/InputDevice.h"
#include "engine/scene/Time.h"

namespace engine {

Gestures::Gestures() {
    InputDevice::Get();  // its hook (order First) applies this frame's touches before Step reads them
    Player::Current().AddHook(FramePhase::Input, [this] { Step(); });
}

Gestures& Gestures::current() { return Player::Current().Service<Gestures>(); }

int Gestures::AddSwipeListener(std::function<void(const SwipeEvent&)> fn) {
    swipe_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

int Gestures::AddPinchListener(std::function<void(const PinchEvent&)> fn) {
    pinch_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

// A listener removed by another one during delivery still gets the rest of that round, because
// Step loops over a copy.
void Gestures::RemoveListener(int id) {
    std::erase_if(swipe_, [id](auto& p) { return p.first == id; });
    std::erase_if(pinch_, [id](auto& p) { return p.first == id; });
}

void Gestures::Step() {
    const double now = Time::unscaledTime();
    std::vector<SwipeEvent> swipes;
    const auto& touches = InputDevice::Get().touches;
    std::vector<const Touch*> down;
    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Began) strokes_[t.fingerId] = Stroke{t.position, now, false};
        auto it = strokes_.find(t.fingerId);
        // Without a recorded start there is nothing to measure, so such a finger joins neither
        // swipes nor pinches.
        if (it == strokes_.end()) continue;
        if (t.phase == TouchPhase::Ended) {
            Stroke s = it->second;
            strokes_.erase(it);
            Vector2 d = t.position - s.start;
            float dur = static_cast<float>(now - s.startTime);
            // A finger that took part in a pinch gives no swipe when it lifts.
            if (s.pinched || d.magnitude() < minSwipeDistance || dur > maxSwipeDuration) continue;
            SwipeEvent e;
            e.fingerId = t.fingerId;
            e.startPosition = s.start;
            e.endPosition = t.position;
            e.delta = d;
            e.duration = dur;
            e.velocity = dur > 0 ? Vector2(d / dur) : Vector2::zero();
            // The longer axis decides and a tie goes to the horizontal: (30, -80) is Down, (50,
            // 50) is Right.
            if (Mathf::Abs(d.x) >= Mathf::Abs(d.y))
                e.direction = d.x >= 0 ? SwipeDirection::Right : SwipeDirection::Left;
            else
                e.direction = d.y >= 0 ? SwipeDirection::Up : SwipeDirection::Down;
            swipes.push_back(e);
        } else if (t.phase == TouchPhase::Canceled) {
            strokes_.erase(it);
        } else {
            down.push_back(&t);
        }
    }

    std::vector<PinchEvent> pinches;
    if (down.size() >= 2) {
        const Touch& a = *down[0];
        const Touch& b = *down[1];
        float dist = Vector2::Distance(a.position, b.position);
        // A new pair only sets the baseline; measuring it against the old pair's distance would
        // make the scale jump.
        if (a.fingerId != pinchA_ || b.fingerId != pinchB_) {
            pinchA_ = a.fingerId;
            pinchB_ = b.fingerId;
            pinchStart_ = pinchLast_ = dist;
        } else if (dist != pinchLast_ && pinchLast_ > 0 && pinchStart_ > 0) {
            PinchEvent e;
            // Distances 100, 150, 300 give a scaleDelta of 1.5 then 2, and a scale of 1.5 then 3.
            e.scaleDelta = dist / pinchLast_;
            e.scale = dist / pinchStart_;
            e.center = (a.position + b.position) * 0.5f;
            pinches.push_back(e);
            pinchLast_ = dist;
            strokes_[a.fingerId].pinched = strokes_[b.fingerId].pinched = true;
        }
    } else {
        pinchA_ = pinchB_ = -1;
    }

    // Copies: a listener may add or remove listeners.
    auto swipeListeners = swipe_;
    for (auto& e : swipes)
        for (auto& [id, fn] : swipeListeners) fn(e);
    // Copied after the swipe callbacks, so pinch listeners they add or remove already count this
    // frame.
    auto pinchListeners = pinch_;
    for (auto& e : pinches)
        for (auto& [id, fn] : pinchListeners) fn(e);
}

}  // namespace engine
