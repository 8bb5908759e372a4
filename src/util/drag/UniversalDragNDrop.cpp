/*
 * Turns pointer events into a `dragging` flag that Update reads to place the element, and sends
 * the element home on release. Start's routine registers the press and release handlers at once
 * but takes the home only after a wait, and Guarded measures its period from that moment. The
 * guard applies only with returnOriginDrop; without it presses count immediately and the element
 * stays where it is dropped.
 */
#include "util/drag/UniversalDragNDrop.h"

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventTrigger.h"

namespace vandoria {

ENGINE_COPYABLE(UniversalDragNDrop);

using namespace engine;

namespace {
constexpr float kHomeAfter = 0.5f;  // seconds from start to taking the home
constexpr float kGuard = 1.0f;      // seconds after taking it that presses are ignored
const char* const kPickClip = "Sounds/Effects/water_pick";
const char* const kDropClip = "Sounds/Effects/water_drop";
}  // namespace

void UniversalDragNDrop::Awake() {
    m_audioSource = GetComponent<AudioSource>();
    if (!m_audioSource) {
        m_audioSource = gameObject()->AddComponent<AudioSource>();
        m_audioSource->playOnAwake = false;
    }
    pick_ = LoadAudioClip(kPickClip);
    drop_ = LoadAudioClip(kDropClip);
}

void UniversalDragNDrop::Start() { StartCoroutine(Starting()); }

Routine UniversalDragNDrop::Starting() {
    auto* trigger = GetComponent<EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<EventTrigger>();
    // The trigger keeps these handlers, so they hold a Ref and test it before each call instead of
    // relying on a bare `this`.
    Ref<UniversalDragNDrop> self(this);
    trigger->Add(EventTrigger::EventTriggerType::PointerDown, [self](PointerEventData& d) {
        if (self) self->OnPointerDownDelegate(d);
    });
    trigger->Add(EventTrigger::EventTriggerType::PointerUp, [self](PointerEventData& d) {
        if (self) self->OnPointerUpDelegate(d);
    });
    // With returnOriginDrop, presses first count about 1.5 s after the start: 0.5 s of this wait
    // and 1 s of guard.
    co_await Wait::Seconds(kHomeAfter);
    SetInitialPosition();
}

void UniversalDragNDrop::SetInitialPosition() {
    const Vector3 p = transform()->position();
    initialPosition = Vector2(p.x, p.y);
    // A later call restarts the one-second guard as well as moving the home.
    initialPositionSet = Time::time();
    initialTaken_ = true;
}

void UniversalDragNDrop::SetInitialPositionCurrent() {
    const Vector3 p = transform()->position();
    initialPosition = Vector2(p.x, p.y);
    transform()->SetPosition(Vector3(p.x, p.y, 0));
}

bool UniversalDragNDrop::Guarded() const {
    // Until the home is taken the time since it means nothing: a press then would make the
    // dragged spot home and leave its release swallowed.
    return returnOriginDrop && (!initialTaken_ || Time::time() - initialPositionSet < kGuard);
}

void UniversalDragNDrop::OnPointerDownDelegate(PointerEventData&) {
    if (Guarded()) return;
    dragging = true;
    if (m_audioSource && pick_) m_audioSource->PlayOneShot(pick_);
    if (moveToTopOnClick) transform()->SetAsLastSibling();
}

void UniversalDragNDrop::OnPointerUpDelegate(PointerEventData&) {
    if (Guarded()) return;
    if (returnOriginDrop) {
        // With a delay, `dragging` is still cleared below right away, so the element rests at the
        // drop point until the routine takes it home.
        if (returnDelay != 0)
            StartCoroutine(ReturnLater(returnDelay));
        else
            ReturnToOrigin();
    }
    dragging = false;
}

Routine UniversalDragNDrop::ReturnLater(float seconds) {
    co_await Wait::Seconds(seconds);
    ReturnToOrigin();
}

void UniversalDragNDrop::ReturnToOrigin() {
    // Only the sound depends on the source; the move home below happens either way.
    if (m_audioSource && drop_ && m_audioSource->gameObject()->activeInHierarchy() && m_audioSource->enabled())
        m_audioSource->PlayOneShot(drop_);
    transform()->SetPosition(Vector3(initialPosition.x, initialPosition.y, 0));
}

void UniversalDragNDrop::Update() {
    // With requiredFingers at 1, a second touch freezes the element where it is; `dragging` stays
    // set, so it follows again once one finger is left.
    if (!dragging || Input::touchCount() != requiredFingers) return;
    const Vector3 pointer = Input::mousePosition();
    Camera* cam = Camera::main();
    // ScreenToWorldPoint reads z as the distance from the camera, which keeps the element
    // cameraPlaneDistance in front of it. Without the flag or a main camera, the pointer's pixels
    // serve directly as world coordinates.
    if (canvasScreenSpaceCamera && cam)
        transform()->SetPosition(cam->ScreenToWorldPoint(Vector3(pointer.x, pointer.y, cameraPlaneDistance)));
    else
        transform()->SetPosition(Vector3(pointer.x, pointer.y, 0));
}

}  // namespace vandoria
