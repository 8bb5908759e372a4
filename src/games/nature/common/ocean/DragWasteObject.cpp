/*
 * Moves a piece of waste from a press through the drag to its rest in the basket. A press reaches
 * Press directly, through the touch sphere, or by hand-over from a piece in front that takes no
 * drag. LateUpdate then moves the held piece, Release hands the rest of the way to FinishMovement,
 * and LateUpdate settles the piece once it is low enough. `interpolator` is shared by the drag and
 * FinishMovement, so depth progress carries over when the finger lifts.
 */
#include "games/nature/common/ocean/DragWasteObject.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/host/AudioManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "util/orientation/NoGyro.h"

namespace vandoria {

ENGINE_COPYABLE(DragWasteObject);
ENGINE_COPYABLE(DragWasteTouch);

using engine::Ref;
using engine::Vector3;

namespace {

engine::AudioClipPtr BundleClip(const std::string& bundle, const std::string& name) {
    return ABManager::instance ? ABManager::instance->GetAsset<engine::AudioClip>(bundle, name) : nullptr;
}

}  // namespace

// `handed` is cleared first so that a release can't go to a piece left over from an earlier press.
// With no draggable piece behind, the press falls back to this sphere's own piece.
void DragWasteTouch::OnMouseDown() {
    handed = nullptr;
    if (piece && piece->TakesDrag()) {
        piece->OnMouseDown();
        return;
    }
    // This piece takes no drag now: the press goes to one behind it that does.
    handed = DragWasteObject::DraggableUnderPointer();
    if (handed)
        handed->OnMouseDown();
    else if (piece && piece->isActiveAndEnabled())
        piece->OnMouseDown();
}

void DragWasteTouch::OnMouseUp() {
    if (handed) {
        // The record is copied and emptied before the call, so the release goes to the piece that
        // got the press, and only once.
        const Ref<DragWasteObject> took = handed;
        handed = nullptr;
        took->OnMouseUp();
        return;
    }
    if (piece && piece->isActiveAndEnabled()) piece->OnMouseUp();
}

DragWasteObject* DragWasteObject::DraggableUnderPointer() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return nullptr;
    const Vector3 p = engine::Input::mousePosition();
    const engine::Ray ray = cam->ScreenPointToRay(Vector3(p.x, p.y, cam->nearClipPlane));
    std::vector<engine::RaycastHit> hits =
        engine::Physics::RaycastAll(ray, cam->farClipPlane, cam->cullingMask & engine::Physics::DefaultRaycastLayers);
    // Nearest first matters: the loop below stops at the first hit that is not a piece, so an
    // unsorted list could let a far obstacle hide a near piece.
    std::sort(hits.begin(), hits.end(),
              [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });
    for (const engine::RaycastHit& hit : hits) {
        engine::GameObject* g = hit.gameObject();
        if (!g) continue;
        DragWasteObject* piece = nullptr;
        if (auto* touch = g->GetComponent<DragWasteTouch>())
            piece = touch->piece.get();
        else
            piece = g->GetComponentInParent<DragWasteObject>();
        // A hit that belongs to no piece blocks the view, so nothing behind it can be grabbed.
        if (!piece) return nullptr;
        if (piece->TakesDrag()) return piece;
    }
    return nullptr;
}

void DragWasteObject::Awake() {
    t = transform();
    _rigidbody = GetComponent<engine::Rigidbody>();
    originalScale = transform()->localScale;
    cam = engine::Camera::main();
}

void DragWasteObject::Start() {
    pickClip = BundleClip("sounds/fx/water_pick", "water_pick");
    dropClip = BundleClip("sounds/fx/water_drop", "water_drop");
    // Only glass and metal have hit sounds, for example "underwater_glass_1" to
    // "underwater_glass_3". For other types the list stays empty and Contact plays nothing.
    hitClips.clear();
    const char* kind = wasteType == WasteType::GLASS ? "glass" : wasteType == WasteType::METAL ? "metal" : nullptr;
    if (kind)
        for (int i = 1; i <= 3; ++i)
            if (auto clip = BundleClip("sounds/fx/waters", "underwater_" + std::string(kind) + "_" + std::to_string(i)))
                hitClips.push_back(clip);
    if (!cam) cam = engine::Camera::main();
    if (isWasteOnAnimal && basket) {
        initialDistanceToBasket = DistanceToBasket();
        scaleDiffToBasket = transform()->localScale - scaleOnBasket;
    }
    // Only the first child with a sphere collider becomes the touch sphere. Its radius is stored
    // before it is tripled (0.5 becomes 1.5), so that Release can put the normal size back.
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::GameObject* child = transform()->GetChild(i)->gameObject();
        if (auto* sphere = child->GetComponent<engine::SphereCollider>()) {
            m_sphereCollider = sphere;
            sphereColliderInitialRad = sphere->radius;
            sphere->radius = sphereColliderInitialRad * 3.0f;
            auto* touch = child->GetComponent<DragWasteTouch>();
            if (!touch) touch = child->AddComponent<DragWasteTouch>();
            touch->piece = this;
            break;
        }
    }
    initialized = true;
}

float DragWasteObject::DistanceToBasket() const {
    if (!basket) return 0.0f;
    return Vector3::Distance(transform()->position(), basket->position());
}

float DragWasteObject::Depth(const Vector3& world) const { return cam ? cam->WorldToScreenPoint(world).z : 0.0f; }

// A loose piece is scaled by 1 + distance / maxDistance * scaleMultiplier: with the defaults, 2
// units away gives three times the original size, and at the basket it is the original size. A
// worn piece goes from its starting scale to `scaleOnBasket` as the distance falls to zero; a zero
// starting distance is skipped to avoid dividing by it.
void DragWasteObject::RefreshScale() {
    if (!basket) return;
    const float distance = DistanceToBasket();
    if (!isWasteOnAnimal) {
        const float f = std::fabs(distance / maxDistance * scaleMultiplier);
        transform()->localScale = originalScale * (1.0f + f);
    } else if (initialDistanceToBasket > 0.0f) {
        transform()->localScale = scaleOnBasket + scaleDiffToBasket * (distance / initialDistanceToBasket);
    }
}

void DragWasteObject::OnMouseDown() {
    handedPress = nullptr;
    if (!TakesDrag())
        if (DragWasteObject* behind = DraggableUnderPointer(); behind && behind != this) {
            handedPress = behind;
            behind->Press();
            return;
        }
    Press();
}

void DragWasteObject::OnMouseUp() {
    if (handedPress) {
        const Ref<DragWasteObject> took = handedPress;
        handedPress = nullptr;
        took->Release();
        return;
    }
    Release();
}

void DragWasteObject::Press() {
    if (!initialized || !canDrag) return;
    Play(pickClip);
    isDragging = true;
    // The finger moves the piece, not the view.
    NoGyro::locked = true;
    if (_rigidbody) _rigidbody->isKinematic = true;
    if (isWasteOnAnimal && cam) {
        transform()->SetParent(cam->transform(), true);
        // Measured again after the change of parent, because localScale is relative to the parent
        // and the value from Start belonged to the old one.
        scaleDiffToBasket = transform()->localScale - scaleOnBasket;
    }
    if (highlight) highlight->SetActive(false);
}

// A release without a running drag does nothing, so a finger lifted after an obstacle has already
// ended the drag has no second effect.
void DragWasteObject::Release() {
    if (!initialized || !canDrag || !isDragging) return;
    Play(dropClip);
    isDragging = false;
    NoGyro::locked = false;
    if (!dropped) {
        StartCoroutine(FinishMovement());
        if (m_sphereCollider) m_sphereCollider->radius = sphereColliderInitialRad;
    }
    if (isWasteOnAnimal) {
        // Letting go of a worn piece is enough to count it.
        Collected();
        if (m_sphereCollider) m_sphereCollider->radius = sphereColliderInitialRad;
    }
}

void DragWasteObject::Collected() {
    if (onCollectedInvoked) return;
    onCollectedInvoked = true;
    if (onCollected) onCollected(gameObject());
}

void DragWasteObject::LateUpdate() {
    if (!initialized || !basket) return;
    engine::Transform* own = transform();
    if (isDragging && !dropped) {
        // At 0.5 seconds and 0.02 seconds a frame this adds 0.04, so the depth takes about 25
        // frames. After that `wasteOverBasket` runs on every held frame, so its handler must bear
        // repeated calls.
        if (interpolator < 1.0f)
            interpolator += engine::Time::deltaTime() / movementDuration;
        else if (wasteOverBasket)
            wasteOverBasket();
        // The blend starts from the piece's present depth: at depth 10, with the basket at 4 and
        // the interpolator at 0.5, z is 7. The pointer gives x and y, and FinishMovement reuses
        // them after the release.
        const float depth = Depth(own->position());
        const float z = depth + (Depth(basket->position()) - depth) * engine::Mathf::Clamp01(interpolator);
        const Vector3 pointer = engine::Input::mousePosition();
        lastInputPos = Vector3(pointer.x, pointer.y, z);
        if (cam) own->SetPosition(cam->ScreenToWorldPoint(lastInputPos));
        RefreshScale();
    }
    // This also runs when no drag is on, which is how a released, falling piece settles. Height
    // alone is not enough: a piece held low before its depth has reached the basket's must not
    // count.
    if (interpolator >= 1.0f && own->position().y <= basket->position().y && !dropped) {
        dropped = true;
        if (_rigidbody) {
            // With X and Z frozen the piece can only sink straight down, slowed by the drag value.
            _rigidbody->isKinematic = false;
            _rigidbody->drag = dragValueOnDrop;
            _rigidbody->constraints =
                engine::RigidbodyConstraints::FreezePositionX | engine::RigidbodyConstraints::FreezePositionZ;
        }
        own->SetParent(basket.get(), true);
        Collected();
        if (!disablingFalling.IsRunning()) disablingFalling = StartCoroutine(DisableFalling());
    }
    if (isWasteOnAnimal && own->position().y > basket->position().y) RefreshScale();
}

// Finishes the depth move that the drag began. If the interpolator is already at 1 the loop is
// skipped and the piece falls at once. The body stays kinematic until the loop ends, so physics
// doesn't pull against the positions set here.
engine::Routine DragWasteObject::FinishMovement() {
    const Vector3 p0 = transform()->position();
    if (!isWasteOnAnimal && cam) transform()->SetParent(cam->transform(), true);
    while (interpolator < 1.0f) {
        interpolator += engine::Time::deltaTime() / movementDuration;
        if (cam && basket) {
            const Vector3 target =
                cam->ScreenToWorldPoint(Vector3(lastInputPos.x, lastInputPos.y, Depth(basket->position())));
            transform()->SetPosition(p0 + (target - p0) * engine::Mathf::Clamp01(interpolator));
        }
        RefreshScale();
        co_await engine::Wait::Frame();
    }
    if (_rigidbody && !dropped) {
        _rigidbody->isKinematic = false;
        _rigidbody->drag = dragValueOnDrop;
    }
    if (wasteOverBasket) wasteOverBasket();
}

// After one second it waits until the piece no longer moves down, then freezes it. Disabling the
// component makes TakesDrag false, so presses look past the settled piece.
engine::Routine DragWasteObject::DisableFalling() {
    co_await engine::Wait::Seconds(1.0f);
    while (_rigidbody && _rigidbody->velocity().y < 0.0f) {
        engine::Debug::Log("Velocity Y: " + std::to_string(_rigidbody->velocity().y));
        co_await engine::Wait::Frame();
    }
    engine::Debug::Log("Rigidbody disabled");
    if (_rigidbody) _rigidbody->isKinematic = true;
    SetEnabled(false);
}

void DragWasteObject::Contact(engine::GameObject* other) {
    if (!other) return;
    if (other->CompareTag("Waste") && !hitClips.empty()) {
        // A hit within the repeat delay of the piece's last one stays silent.
        const float now = engine::Time::time();
        // `lastHitPlayedTime` starts at minus infinity, so the first hit always passes this test.
        if (now - lastHitPlayedTime >= delayToPlaySameHitAgain) {
            Play(hitClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(hitClips.size())))]);
            lastHitPlayedTime = now;
        }
    }
    engine::Debug::Log("Collision Enter: " + other->tag);
    if (other->CompareTag("OBSTACLE") && isDragging) Release();
}

void DragWasteObject::OnCollisionEnter(const engine::Collision& collision) { Contact(collision.gameObject); }

// A held piece is kinematic and meets the rocks only through their trigger volumes.
void DragWasteObject::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->CompareTag("OBSTACLE")) Contact(other.gameObject());
}

}  // namespace vandoria
