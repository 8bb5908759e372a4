#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Player.h"

namespace engine {

enum class SwipeDirection { Left, Right, Up, Down };

// A quick straight stroke of one finger, reported when the finger lifts.
struct SwipeEvent {
    int fingerId = 0;
    Vector2 startPosition, endPosition;
    Vector2 delta;     // end - start, pixels
    Vector2 velocity;  // pixels per second over the stroke
    float duration = 0.0f;
    SwipeDirection direction = SwipeDirection::Right;  // the dominant axis of delta
};

// Two fingers moving apart or together; reported every frame the distance changes.
struct PinchEvent {
    float scaleDelta = 1.0f;  // distance now / distance last frame
    float scale = 1.0f;       // distance now / distance when the second finger went down
    Vector2 center;           // midpoint of the two fingers
};

// Swipe and pinch recognition from the touches of each frame (after Input). Listeners are
// called during the input step of the frame.
class Gestures : public PlayerService {
public:
    // A swipe is a stroke of at least this many pixels...
    float minSwipeDistance = 50.0f;
    // ...made in at most this many seconds (unscaled time).
    float maxSwipeDuration = 0.5f;

    Gestures();
    static Gestures& current();

    int AddSwipeListener(std::function<void(const SwipeEvent&)> fn);
    int AddPinchListener(std::function<void(const PinchEvent&)> fn);
    void RemoveListener(int id);

private:
    struct Stroke {
        Vector2 start;
        double startTime = 0;
        bool pinched = false;
    };
    void Step();

    std::map<int, Stroke> strokes_;
    int pinchA_ = -1, pinchB_ = -1;
    float pinchStart_ = 0, pinchLast_ = 0;
    int nextId_ = 1;
    std::vector<std::pair<int, std::function<void(const SwipeEvent&)>>> swipe_;
    std::vector<std::pair<int, std::function<void(const PinchEvent&)>>> pinch_;
};

}  // namespace engine
