#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/EventSystem.h"

namespace vandoria {

// A UI element (or a world object on a camera's canvas) that follows the pointer while held
// and, on release, goes back to where it started, with a pick-up and a drop sound. Its
// presses come through the object's event trigger; its home is taken half a second after it
// starts, and presses and releases in the second after that are ignored.
class UniversalDragNDrop : public engine::Behaviour {
public:
    int requiredFingers = 1;  // it moves only while exactly this many touches are down
    bool returnOriginDrop = true;
    float returnDelay = 0;  // seconds before going home; 0 at once
    bool moveToTopOnClick = false;
    bool canvasScreenSpaceCamera = false;  // positions through the main camera
    float cameraPlaneDistance = 10;
    bool dragging = false;
    engine::Vector2 initialPosition;
    float initialPositionSet = 0;  // engine time of the last SetInitialPosition
    engine::Ref<engine::AudioSource> m_audioSource;

    // Called when created: the element's audio source, added when missing.
    void Awake() override;
    // Called before the first frame: the event entries, then the home after 0.5 s.
    void Start() override;
    // Called each frame: a held element follows the pointer.
    void Update() override;

    // The current x and y become home, now.
    void SetInitialPosition();
    // The current x and y become home and the element goes to (x, y, 0); the time is kept.
    void SetInitialPositionCurrent();
    // Back home, with the drop sound when the source can play.
    void ReturnToOrigin();
    void OnPointerDownDelegate(engine::PointerEventData& data);
    void OnPointerUpDelegate(engine::PointerEventData& data);

private:
    engine::Routine Starting();
    engine::Routine ReturnLater(float seconds);
    // A press or release now falls in the guard after the home was taken (or before it).
    bool Guarded() const;

    bool initialTaken_ = false;
    engine::AudioClipPtr pick_, drop_;
};

}  // namespace vandoria
