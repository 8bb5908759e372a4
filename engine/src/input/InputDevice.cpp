/*
 * Turns queued input events into one consistent picture of touches, mouse, keys and text per
 * frame. ApplyFrame clears the one-frame flags, applies as many pending events as a single frame
 * can show, keeps the rest for the next, then takes over the sensor values and lets the first
 * finger drive the mouse. ApplyTouch, ApplyMouse and ApplyKey report whether they accepted an
 * event, and a refused one doesn't use up its source's phase change for the frame.
 */
#include "engine/input/InputDevice.h"

#include <algorithm>
#include <set>

#include "engine/scene/Time.h"

namespace engine {

InputDevice::InputDevice() {
    Player::Current().AddHook(
        FramePhase::Input, [this] { ApplyFrame(); }, HookOrder::First);
}

InputDevice& InputDevice::Get() { return Player::Current().Service<InputDevice>(); }

namespace {
bool IsFinger(InputDevice::Event::Kind k) {
    using K = InputDevice::Event::Kind;
    return k == K::FingerDown || k == K::FingerMove || k == K::FingerUp || k == K::FingerCancel;
}
bool IsMouse(InputDevice::Event::Kind k) {
    using K = InputDevice::Event::Kind;
    return k == K::MouseDown || k == K::MouseUp || k == K::MouseMove || k == K::Scroll;
}
}  // namespace

void InputDevice::ApplyFrame() {
    // Fingers lifted last frame are gone; the rest stand still until an event moves them.
    touches.erase(
        std::remove_if(touches.begin(), touches.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        touches.end());
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    // Down and up flags last one frame. The held arrays are left alone, since they must survive
    // until a release arrives.
    mouseDown.fill(false);
    mouseUp.fill(false);
    keyDown.fill(false);
    keyUp.fill(false);
    scrollDelta = Vector2::zero();
    inputString.clear();

    // One phase change per finger, button and key per frame; later events wait a frame,
    // and so does everything queued after them for the same source, to keep the order.
    std::set<long> changed, blocked;
    // Gives fingers, mouse and keys separate number ranges so equal ids don't collide: finger 3 is
    // 1000003, mouse button 1 is 2000001 and key 3 is 3000003. Moves and scrolls share 2000099,
    // the pointer itself.
    auto sourceOf = [](const Event& e) -> long {
        if (IsFinger(e.kind)) return 1000000L + e.id;
        if (IsMouse(e.kind))
            return 2000000L + (e.kind == Event::Kind::MouseMove || e.kind == Event::Kind::Scroll ? 99 : e.id);
        return 3000000L + e.id;
    };
    std::vector<Event> later;
    for (auto& e : pending_) {
        // Text has no phase, so it is never deferred and several pieces in one frame are joined in
        // queue order.
        if (e.kind == Event::Kind::Text) {
            inputString += e.text;
            continue;
        }
        long src = sourceOf(e);
        // A waiting pointer event holds back the buttons too; otherwise a press could be applied
        // before the move that was queued ahead of it.
        bool mouseBlocked = IsMouse(e.kind) && (blocked.count(2000000L + 99) || blocked.count(2000000L + e.id));
        if (blocked.count(src) || mouseBlocked) {
            later.push_back(e);
            blocked.insert(src);
            continue;
        }
        // Moves and scrolls are not phase changes, so many of them can merge into one frame.
        bool phaseChange =
            e.kind != Event::Kind::FingerMove && e.kind != Event::Kind::MouseMove && e.kind != Event::Kind::Scroll;
        // A move in the same frame would replace Began with Moved, and readers would miss the
        // start. Queue down, move and up together: the first frame shows Began, and the second
        // applies the move and the up, showing Ended with the full delta.
        bool moveAfterBegin = e.kind == Event::Kind::FingerMove && changed.count(src);
        if ((phaseChange && changed.count(src)) || moveAfterBegin) {
            later.push_back(e);
            blocked.insert(src);
            if (IsMouse(e.kind)) blocked.insert(2000000L + 99);  // a move must not overtake the deferred button
            continue;
        }
        bool applied = IsFinger(e.kind) ? ApplyTouch(e) : IsMouse(e.kind) ? ApplyMouse(e) : ApplyKey(e);
        // A refused event, such as a second KeyDown for a held key, leaves the source free for a
        // real change later in this frame.
        if (applied && phaseChange) changed.insert(src);
    }
    pending_ = std::move(later);
    // Sensors are not queued: the latest values win, and they stay until overwritten.
    sensors = nextSensors_;
    // Has to follow the event loop, as it reads this frame's touches and the button state the
    // mouse events left.
    FollowFirstFinger();
}

bool InputDevice::ApplyTouch(const Event& e) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.id; });
    float dt = Time::unscaledDeltaTime();
    switch (e.kind) {
        case Event::Kind::FingerDown: {
            if (it != touches.end()) return false;
            if (!touchSupported) return false;
            // With multi-touch off, a finger that ended this frame still occupies the list,
            // because ended touches are removed at the start of the next one.
            if (!multiTouch && !touches.empty()) return false;
            Touch t;
            t.fingerId = e.id;
            t.position = t.rawPosition = e.position;
            t.phase = TouchPhase::Began;
            t.deltaTime = dt;
            touches.push_back(t);
            return true;
        }
        case Event::Kind::FingerMove:
            if (it == touches.end()) return false;
            // Moves within a frame add up: x going 10, 14, 20 gives a delta of 10. A move to the
            // same spot leaves a resting finger Stationary.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            if (it->deltaPosition.sqrMagnitude() > 0.0f) it->phase = TouchPhase::Moved;
            it->deltaTime = dt;
            return true;
        case Event::Kind::FingerUp:
        case Event::Kind::FingerCancel:
            if (it == touches.end()) return false;
            // Without a position in the event the finger ends where it was last seen.
            if (e.hasPosition) {
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
            }
            it->phase = e.kind == Event::Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            it->deltaTime = dt;
            return true;
        default: return false;
    }
}

bool InputDevice::ApplyMouse(const Event& e) {
    // Set by the mouse's own events, even refused ones, but not by a finger driving the pointer.
    mouseSeen = true;
    // Clamped for indexing: a negative id acts on button 0, one past the range on the last button.
    size_t b = static_cast<size_t>(std::clamp(e.id, 0, kMouseButtons - 1));
    switch (e.kind) {
        case Event::Kind::MouseMove: mousePosition = e.position; return true;
        case Event::Kind::Scroll: scrollDelta = scrollDelta + e.position; return true;
        case Event::Kind::MouseDown:
            if (mouseHeld[b]) return false;
            mouseHeld[b] = mouseDown[b] = true;
            return true;
        case Event::Kind::MouseUp:
            if (!mouseHeld[b]) return false;
            mouseHeld[b] = false;
            mouseUp[b] = true;
            return true;
        default: return false;
    }
}

bool InputDevice::ApplyKey(const Event& e) {
    // Ids outside the key range are refused before they can index the arrays.
    if (e.id <= 0 || e.id >= static_cast<int>(KeyCode::Count)) return false;
    size_t k = static_cast<size_t>(e.id);
    if (e.kind == Event::Kind::KeyDown) {
        if (keyHeld[k]) return false;
        keyHeld[k] = keyDown[k] = true;
        return true;
    }
    if (!keyHeld[k]) return false;
    keyHeld[k] = false;
    keyUp[k] = true;
    return true;
}

// The first finger drives button 0 and the position even in a frame with the window's own
// mouse events (its pointer entering, a move): skipping that frame lost the finger's press, or
// its release and left the button held. A real left button comes with finger 0, so the
// button's own events have set it already and it is not pressed or let go twice.
void InputDevice::FollowFirstFinger() {
    mouseDrivenByTouch = false;
    if (!mouseFromTouches) return;
    // Only a finger that begins this frame can take over the mouse. When the followed finger
    // lifts, another one still resting on the screen does not inherit it.
    if (mouseFinger_ < 0) {
        for (auto& t : touches)
            if (t.phase == TouchPhase::Began) {
                mouseFinger_ = t.fingerId;
                break;
            }
        if (mouseFinger_ < 0) return;
        if (!mouseHeld[0]) mouseHeld[0] = mouseDown[0] = true;
    }
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == mouseFinger_; });
    if (it == touches.end()) {
        mouseFinger_ = -1;
        return;
    }
    mouseDrivenByTouch = true;
    mousePosition = it->position;
    // The position was set just above, so the release is seen where the finger ended.
    if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
        if (mouseHeld[0]) {
            mouseHeld[0] = false;
            mouseUp[0] = true;
        }
        mouseFinger_ = -1;
    }
}

}  // namespace engine
