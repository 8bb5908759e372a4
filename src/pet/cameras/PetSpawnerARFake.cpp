/*
 * Waits for the first press, then lowers the floor and has PetsManager create a pet ahead of the
 * camera. petCreated ends the waiting, while the floor is still kept active every frame.
 */
#include "pet/cameras/PetSpawnerARFake.h"

#include "engine/input/Input.h"
#include "engine/scene/ObjectCopy.h"

#include "core/Links.h"
#include "core/view/ViewManager.h"
#include "pet/behaviour/PetObject.h"
#include "pet/scene/PetsManager.h"
#include "ui/hints/UIHandMove.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(PetSpawnerARFake);

void PetSpawnerARFake::Update() {
    if (ARFloor && !ARFloor->activeSelf()) ARFloor->SetActive(true);
    if (petCreated) return;
    const bool down = Input::GetMouseButtonDown(0) ||
                      (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began);
    // Without a camera the press is ignored and a later one can still place the pet.
    if (!down || !cam) return;
    if (ARFloor) ARFloor->transform()->SetPosition(Vector3(0.0f, -2.0f, 0.0f));
    PlacePetInWorld(cam->position() + cam->forward(), Quaternion::identity());
    petCreated = true;
}

void PetSpawnerARFake::PlacePetInWorld(Vector3 pos, Quaternion rot) {
    if (ViewManager::instance)
        if (auto* banner = LinkOf<MessageBannerLink>(ViewManager::instance->bannerCompanion)) banner->HideMessageNow();
    if (handHint) handHint->HideHand();
    PetsManager* manager = PetsManager::instance.get();
    if (!manager) return;
    // The pet is created at the origin, then moved through petActiveInWorld: a camera at (0, 1.2,
    // 0) facing +z puts it at (0, 2.2, 1).
    manager->InstantiatePet("", Vector3::zero(), Quaternion::identity());
    if (PetObject* pet = manager->petActiveInWorld.get()) {
        pet->transform()->SetPosition(pos + Vector3(0.0f, 1.0f, 0.0f));
        pet->transform()->SetRotation(rot);
    }
}

}  // namespace vandoria
