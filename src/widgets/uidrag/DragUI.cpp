/*
 * Moves a UI element with the pointer and, on release, searches what lies beneath it for a target.
 * Start stores the home position, the audio source and the sounds; a press starts the pick sound
 * and the delayed name clip, and a drag event stores its data and moves the element. Release tests
 * the hits, then either reports the drop or, if asked, sends the element home. The pick and drop
 * sounds share one source, so the later one replaces the earlier.
 */
#include "widgets/uidrag/DragUI.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/host/AudioManager.h"

namespace vandoria {

ENGINE_COPYABLE(DragUI);

using namespace engine;

DragUI::State& DragUI::state() { return StaticReset::Of<State>(); }

void DragUI::Start() {
    _t = GetComponent<RectTransform>();
    if (!forcedInitialPosition) {
        initialPosition = transform()->position();
        Debug::Log("position is good , lord " + gameObject()->name);
    }
    audioSource = GetComponent<AudioSource>();
    pickClip = LoadAudioClip("Sounds/Effects/water_pick");
    dropClip = LoadAudioClip("Sounds/Effects/water_drop");
}

void DragUI::ResetPosition() {
    if (_t) _t->SetPosition(initialPosition);
}

// Start overwrites this value unless forcedInitialPosition is set, so set that flag too when
// calling this before the first frame.
void DragUI::SetInitialPosition(float x, float y) { initialPosition = Vector3(x, y, 0); }

std::vector<RaycastResult> DragUI::Hits(const Vector2& at) const {
    std::vector<RaycastResult> hits;
    if (m_Raycaster)
        m_Raycaster->Raycast(at, hits);
    else
        hits = EventSystem::current().RaycastAll(at);
    return hits;
}

std::vector<GameObject*> DragUI::GetRaycastResults() const {
    std::vector<GameObject*> out;
    for (const RaycastResult& r : Hits(dragEventData.position))
        if (r.gameObject) out.push_back(r.gameObject.get());
    return out;
}

// Counts down by frame time: a delay of 0.25 with frames of 0.1 s goes 0.15, 0.05, -0.05 and plays
// after three frames.
Routine DragUI::PlayOptionNameClip() {
    float delay = delayToPlayOptionNameClip;
    while (delay > 0) {
        delay -= Time::deltaTime();
        co_await Wait::Frame();
    }
    if (AudioManager::instance) AudioManager::instance->PlayClip(audioClip);
}

void DragUI::OnPointerDown(PointerEventData&) {
    if (pickClip && audioSource) {
        audioSource->clip = pickClip;
        audioSource->Play();
    }
    if (audioClip) StartCoroutine(PlayOptionNameClip());
    if (actionOnPointerDown) actionOnPointerDown(this);
}

void DragUI::OnDrag(PointerEventData& data) {
    transform()->SetPosition(Vector3(data.position.x, data.position.y, 0));
    // Stored before the callback runs, so GetRaycastResults called from it uses this event's
    // position.
    dragEventData = data;
    if (actionOnDrag) actionOnDrag(this);
}

void DragUI::OnPointerUp(PointerEventData& data) {
    lastPosition = data.position;
    if (dropClip && audioSource) {
        audioSource->clip = dropClip;
        audioSource->Play();
    }
    bool dropped = false;
    if (dropOnTarget) {
        for (const RaycastResult& r : Hits(data.position)) {
            GameObject* hit = r.gameObject.get();
            if (!hit) continue;
            Debug::Log("Hit " + hit->name);
            if (hit->tag != targetTag) continue;
            Debug::Log("Dropped on target");
            optionDragUsed = hit->name;
            targetDropped = hit;
            dropped = true;
            // Without name validation the search goes on, so the last hit with the right tag
            // becomes the target.
            if (!validateObjectName) continue;
            Debug::Log(hit->name + " " + targetObjectName);
            if (hit->name == targetObjectName) {
                Debug::Log("The target's name matched");
                break;
            }
            // A wrong name cancels the drop but the search continues: a wrong hit followed by the
            // right one fires both callbacks.
            dropped = false;
            if (actionDroppedOnWrongTarget) actionDroppedOnWrongTarget(this);
        }
    }
    if (dropped) {
        if (actionDroppedOnTarget) actionDroppedOnTarget(this);
    } else if (returnToInitialPosOnDrop) {
        Debug::Log("Returning to initial position");
        ResetPosition();
    }
    if (actionOnPointerUp) actionOnPointerUp(this);
}

}  // namespace vandoria
