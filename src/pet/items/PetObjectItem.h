#pragma once
// An item of the pet scene (food, toy, energy item, costume, coat, house, shovel): the child
// grabs it, drags it before the camera and throws it; its flags tell the pet what to do when
// it reaches it; costumes nest on the pet and nested items on the camera.
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "core/pets/PetCatalog.h"

namespace vandoria {

class PetObject;

// One sound of an item, by what happens.
struct PetItemSound {
    enum class SOUND_CATEGORY : int { USER_GRAB = 0, USER_TROW, BOUNCE, PET_REACH, PET_MOUTH, PET_RETURN, PET_HIT };
    std::string soundName;  // the clip's name in "Pets/Sounds"
    SOUND_CATEGORY category = SOUND_CATEGORY::USER_GRAB;
};

class PetObjectItem : public engine::Behaviour {
public:
    enum class STARTS_IN : int { none = 0, mouth = 1, neck = 2, headtop = 3 };

    bool isInteractable = true;
    bool canBeLaunched = true;
    bool launched = false;
    bool houseBehaviour = false;
    bool indestructible = false;
    bool destroyIfOtherItemIsUsed = false;
    bool allowMultipleInstances = true;
    engine::Vector3 spawnAt;
    engine::Vector3 onDragRotation;
    std::string referenceItemName;
    engine::Vector3 inMouthRotation;
    float radiusOfDetection = 10.0f;
    float destroyDelayTime = 0.0f;
    std::vector<PetItemSound> soundList;
    STARTS_IN startsIn = STARTS_IN::none;
    bool putInMouth = false;
    bool destroyIfReachedByPet = false;
    bool doAnimationOnReached = false;
    bool lookUserOnReached = false;
    bool loopHitOnReached = false;
    bool returnToUserOnCatch = false;
    bool destroyIfReturnedToOwner = false;
    bool doAnimationOnReturned = false;
    bool lookUserOnReturned = false;
    bool wasUsed = false;
    bool objectNest = false;
    bool restoreOnEndDrag = false;
    engine::Vector3 nestPosition;
    engine::Vector3 nestRotation;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Collider> col;
    bool selectedItem = false;
    engine::Vector3 lastPositionOnDrag;
    float saveLastPositionTime = 0.0f;
    engine::Vector3 userPosition;
    bool interaction = true;
    std::string tname;
    engine::Vector3 trot;
    PetItem petItem;

    bool SelectedItem() const { return selectedItem; }

    // Called when created: body, collider, base name and rest rotation.
    void Awake() override;
    // Called before the first update: the child may touch it.
    void Start() override { interaction = true; }
    // Grab, drag and release by pointer on the collider.
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    void PutInMouth(engine::Transform* parentPetMouth);
    void ReleaseOfMouth();
    void HitWithPet();
    void DestroyItem();
    void Kill();
    void UserInteraction(bool enabled);
    // Back to the nest pose.
    void Nest();
    // Worn by the pet at its attachment point.
    void Nest(PetObject* petActiveInWorld);
    // Nested on a transform (the camera) at the nest pose.
    void Nest(engine::Transform* t);
    // Taken off: detached and hidden.
    void Release();

private:
    void PlaySounds(PetItemSound::SOUND_CATEGORY category);
    engine::Routine ReleaseOfMouthCR();
    engine::Routine DestroyItemCR();
};

}  // namespace vandoria
