/*
 * Carries an item through the pet scene: grabbed by pointer, dragged, thrown or put back, then
 * held in the pet's mouth, worn or destroyed. The three mouse handlers share selectedItem,
 * lastPositionOnDrag and trot, and act only while both isInteractable and interaction are true.
 * Physics and the pointer take turns: the body is kinematic while held and dynamic again on
 * release. PetsManager::instance supplies sounds, drag depths and follow notices. Awake has to run
 * first, as it finds the body and collider and sets the resting name and rotation.
 */
#include "pet/items/PetObjectItem.h"

#include "engine/core/Debug.h"
#include <optional>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "pet/behaviour/PetObject.h"
#include "pet/cameras/PetCameraWalker.h"
#include "pet/scene/PetsManager.h"
#include "pet/view/UIPetValueIndicator.h"
#include "pet/view/UIPetView.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(PetObjectItem);

namespace {
Vector3 PointerPosition() {
    const auto p = Application::platform();
    if ((p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer) && Input::touchCount() > 0) {
        const Vector2 at = Input::GetTouch(0).position;
        return Vector3(at.x, at.y, 0.0f);
    }
    return Input::mousePosition();
}

// The camera depth of the ground seen at a screen point; none off the ground.
std::optional<float> GroundDepth(const Vector3& pointer) {
    Camera* cam = Camera::main();
    const int ground = LayerMask::GetMask({PetsManager::GROUND_LAYER});
    if (!cam || ground == 0) return std::nullopt;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(pointer), hit, Mathf::Infinity, ground)) return std::nullopt;
    // ScreenToWorldPoint wants the depth along the camera's forward axis, not the length of the
    // ray. A hit at (3, 0, 4) in camera space is 5 away but 4 deep, so 4 is returned.
    const Vector3 local = cam->transform()->InverseTransformPoint(hit.point);
    return local.z > 0.0f ? std::optional<float>(local.z) : std::nullopt;
}

// The orientation fallback and the walking camera's taps, off while an item is held.
void SetGyro(bool on) {
    if (PetsManager::instance) PetsManager::instance->SetGyro(on);
    if (PetCameraWalker::instance) PetCameraWalker::instance->canWalk = on;
}
}  // namespace

void PetObjectItem::Awake() {
    rb = GetComponent<Rigidbody>();
    col = GetComponent<Collider>();
    tname = referenceItemName.empty() ? "no_name_item" : referenceItemName;
    trot = transform()->localEulerAngles();
}

void PetObjectItem::OnMouseDown() {
    if (!isInteractable || !interaction) return;
    if (PetsManager::instance) PetsManager::instance->PlaySound("effect_item_grab", true);
    selectedItem = true;
    if (rb) rb->isKinematic = true;
    wasUsed = true;
    SetGyro(false);
}

void PetObjectItem::OnMouseDrag() {
    if (!isInteractable || !interaction) return;
    // Poo::OnTriggerEnter knows the shovel by this name: a tname of pet_all_shovel becomes
    // pet_all_shovel_drag. It is built from tname, so repeated drag calls do not pile up suffixes.
    gameObject()->name = tname + "_drag";
    if (onDragRotation != Vector3::zero()) transform()->SetLocalEulerAngles(onDragRotation);
    PetsManager* manager = PetsManager::instance.get();
    float depth = manager ? (manager->inARMode ? manager->itemsDistanceAR : manager->itemsDistanceVR) : 1.0f;
    const Vector3 pointer = PointerPosition();
    // A tool of the garden (the shovel) follows the ground under the finger, so that it
    // reaches the droppings lying there.
    if (objectNest && restoreOnEndDrag)
        if (auto ground = GroundDepth(pointer)) depth = *ground;
    userPosition = Vector3(pointer.x, pointer.y, depth);
    if (Camera* cam = Camera::main()) transform()->SetPosition(cam->ScreenToWorldPoint(userPosition));
    // At most one sample is taken per 0.1 s, so on release the difference to it can cover a
    // stretch of the movement instead of a single frame's jitter.
    if (Time::time() > saveLastPositionTime) {
        lastPositionOnDrag = transform()->position();
        saveLastPositionTime = Time::time() + 0.1f;
    }
    if (manager) manager->PetItemDragFollow(this);
}

void PetObjectItem::OnMouseUp() {
    if (!isInteractable || !interaction) return;
    gameObject()->name = tname;
    if (onDragRotation != Vector3::zero()) transform()->SetLocalEulerAngles(trot);
    selectedItem = false;
    if (rb) rb->isKinematic = false;
    PetsManager* manager = PetsManager::instance.get();
    if (canBeLaunched) {
        if (manager) manager->PlaySound("effect_item_trow", true);
        const Vector3 position = transform()->position();
        // Normalizing gives length 1, or 0 when the two points coincide, so the 0.1 test below
        // picks out a pointer that stood still. From (0, 1, 2) to (0, 1, 4) the throw goes along
        // (0, 0, 1).
        Vector3 direction = Vector3(position - lastPositionOnDrag).normalized();
        // Not moved since the last sample: thrown along the line from the origin through it.
        if (direction.magnitude() < 0.1f) direction = Vector3(2.0f * position - lastPositionOnDrag).normalized();
        // The direction has unit length, so the push is 5 however fast the drag was. The body had
        // to leave its kinematic state first, since a kinematic body ignores forces.
        if (rb) rb->AddForce(5.0f * direction, ForceMode::Impulse);
        if (manager) manager->PetItemStartFollow(this);
    }
    if (objectNest && restoreOnEndDrag) Nest();
    SetGyro(true);
    // An item settles its need once: later releases still throw or nest it, but end here.
    if (launched) return;
    launched = true;
    if (!manager) return;
    UIPetView* view = manager->petView.get();
    // The class number doubles as the index of the need's indicator; OTHER and numbers past the
    // list leave the last indicator as it was.
    const int bar = static_cast<int>(petItem.classPetItem);
    if (view && petItem.classPetItem != ClassPetItem::OTHER &&
        bar < static_cast<int>(view->uIPetValueIndicators.size()))
        manager->lastPetValueIndicator = view->uIPetValueIndicators[static_cast<std::size_t>(bar)];
    // The thrown item settles its own use, whatever was touched since.
    if (manager->lastPetValueIndicator) manager->lastPetValueIndicator->DoneItem(petItem.id);
}

void PetObjectItem::PlaySounds(PetItemSound::SOUND_CATEGORY category) {
    if (!PetsManager::instance) return;
    for (const PetItemSound& s : soundList)
        if (s.category == category) PetsManager::instance->PlaySound(s.soundName, true);
}

void PetObjectItem::PutInMouth(Transform* parentPetMouth) {
    // Frozen before it is attached, or the dynamic body would keep falling instead of staying at
    // the mouth.
    UserInteraction(false);
    transform()->SetParent(parentPetMouth, true);
    transform()->localPosition = Vector3::zero();
    transform()->SetLocalEulerAngles(inMouthRotation);
    PlaySounds(PetItemSound::SOUND_CATEGORY::PET_MOUTH);
    if (!returnToUserOnCatch) ReleaseOfMouth();
}

void PetObjectItem::ReleaseOfMouth() { StartCoroutine(ReleaseOfMouthCR()); }

Routine PetObjectItem::ReleaseOfMouthCR() {
    co_await Wait::Seconds(5.0f);
    UserInteraction(true);
    transform()->SetParent(nullptr, true);
}

// Collider, body and flag change together: off means no pointer hits, no physics and no reaction
// in the mouse handlers, even to a drag already begun.
void PetObjectItem::UserInteraction(bool enabled) {
    if (col) col->SetEnabled(enabled);
    if (rb) rb->isKinematic = !enabled;
    interaction = enabled;
}

void PetObjectItem::HitWithPet() {
    if (rb) rb->AddForce(Vector3::up(), ForceMode::Impulse);
    PlaySounds(PetItemSound::SOUND_CATEGORY::PET_HIT);
}

void PetObjectItem::DestroyItem() {
    if (destroyDelayTime > 0.0f)
        StartCoroutine(DestroyItemCR());
    else
        Kill();
}

Routine PetObjectItem::DestroyItemCR() {
    co_await Wait::Seconds(destroyDelayTime);
    Kill();
}

// The effect and the sound belong to the manager, so they can outlast the item destroyed at the
// end; the effect is moved to the item's place first.
void PetObjectItem::Kill() {
    if (PetsManager* manager = PetsManager::instance.get()) {
        if (manager->fxItemDestroy) {
            manager->fxItemDestroy->transform()->SetPosition(transform()->position());
            manager->fxItemDestroy->Play();
        }
        manager->PlaySound(referenceItemName, false);
    }
    Destroy(gameObject());
}

void PetObjectItem::Nest() {
    transform()->SetLocalEulerAngles(nestRotation);
    transform()->localPosition = nestPosition;
    trot = transform()->localEulerAngles();
}

void PetObjectItem::Nest(PetObject* pet) {
    if (!pet) return;
    Debug::Log("<pet> >> Nest - " + pet->gameObject()->name);
    Transform* point = nullptr;
    switch (startsIn) {
        case STARTS_IN::headtop: point = pet->headPoint.get(); break;
        case STARTS_IN::neck: point = pet->neckPoint.get(); break;
        case STARTS_IN::mouth: point = pet->mouthPoint.get(); break;
        case STARTS_IN::none: break;
    }
    // Attached with the world pose kept, which rewrites the local values; the resets below must
    // therefore come after it. With no point set, the item is reset under the parent it already
    // has.
    if (point) transform()->SetParent(point, true);
    if (startsIn != STARTS_IN::none) {
        transform()->localPosition = Vector3::zero();
        transform()->localRotation = Quaternion::identity();
        const float s = pet->scaleModifierForCostumes;
        transform()->localScale = Vector3(s, s, s);
    }
    trot = transform()->localEulerAngles();
    // A tool the child holds (the shovel) waits at its own place in the garden.
    if (startsIn == STARTS_IN::none && objectNest) Nest();
    gameObject()->SetActive(true);
}

void PetObjectItem::Nest(Transform* t) {
    transform()->SetParent(t, true);
    transform()->SetLocalEulerAngles(nestRotation);
    transform()->localPosition = nestPosition;
    trot = transform()->localEulerAngles();
}

void PetObjectItem::Release() {
    transform()->SetParent(nullptr, true);
    gameObject()->SetActive(false);
}

}  // namespace vandoria
