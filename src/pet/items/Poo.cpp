/*
 * Runs one dropping from its appearance to its cleaning. Start takes the resting size and the
 * icon; each tap shows the hint and plays a squash that ends in RestoreSize; contact with the
 * dragged shovel reports to PetPoo and hides the object. Taps may follow each other quickly, since
 * each one stops the tween and the hint timer of the last.
 */
#include "pet/items/Poo.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/tween/Tween.h"

#include "pet/items/PetPoo.h"
#include "pet/scene/PetsManager.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(Poo);

void Poo::Awake() {
    if (!pooHint || pooHint->transform()->childCount() == 0) return;
    Transform* first = pooHint->transform()->GetChild(0);
    if (first->childCount() > 0) pooHintIcon = first->GetChild(0)->GetComponent<SpriteRenderer>();
}

void Poo::Start() {
    startSize = transform()->localScale;
    if (pooHintIcon && PetPoo::instance && PetPoo::instance->shovelIcon) pooHintIcon->sprite = PetPoo::instance->shovelIcon;
    if (pooHint) pooHint->SetActive(false);
}

void Poo::Update() {
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vector3 camPos = cam->transform()->position();
    const Vector3 at = transform()->position();
    // The doubled position minus the camera's is the camera's mirror point behind the dropping: at
    // x 2 with the camera at x 5, it looks towards x -1.
    transform()->LookAt(invertLook ? Vector3(at * 2.0f - camPos) : camPos);
}

void Poo::OnMouseDown() {
    ShowHint();
    Tween::Kill(transform());
    // The tween can end after the dropping is gone, so the callback checks a Ref.
    Ref<Poo> self(this);
    Tween::Scale(transform(), 0.5f, animationTime)->SetEase(Ease::InOutSine)->OnComplete([self] {
        if (self) self->RestoreSize();
    });
}

void Poo::OnTriggerEnter(Collider& other) {
    // Without cleaned_, a second contact could lower the stored count twice for one dropping.
    if (cleaned_ || other.gameObject()->name != SHOVEL_DRAG) return;
    cleaned_ = true;
    if (PetsManager::instance && PetsManager::instance->petPoo) PetsManager::instance->petPoo->CleanPoo();
    if (PetsManager* manager = PetsManager::instance.get(); manager && manager->fxItemDestroy) {
        manager->fxItemDestroy->transform()->SetPosition(transform()->position());
        manager->fxItemDestroy->Play();
    }
    gameObject()->SetActive(false);
}

void Poo::ShowHint() {
    if (!pooHint) return;
    pooHint->SetActive(true);
    StopAllCoroutines();
    StartCoroutine(HideHintLater());
}

Routine Poo::HideHintLater() {
    co_await Wait::Seconds(hideDelay);
    HideHint();
}

void Poo::HideHint() {
    if (pooHint) pooHint->SetActive(false);
}

void Poo::RestoreSize() { Tween::Scale(transform(), startSize, 2.0f * animationTime)->SetEase(Ease::OutBounce); }

}  // namespace vandoria
