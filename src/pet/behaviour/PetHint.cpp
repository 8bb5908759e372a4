/*
 * Keeps the balloon turned to the main camera and shows or hides it on request. Awake registers
 * the instance and finds the body's renderer, and Start poses and hides the balloon. Update stores
 * the camera position in camPos, from which ShowHint picks the opacity.
 */
#include "pet/behaviour/PetHint.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(PetHint);

void PetHint::Awake() {
    instance = this;
    if (balloonChild) balloonParentMesh = balloonChild->GetComponent<Renderer>();
}

void PetHint::Start() {
    if (balloonChild) {
        balloonChild->localPosition = Vector3(0.0f, 1.0f, 0.0f);
        balloonChild->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    }
    HideHint();
}

void PetHint::OnDestroy() {
    // Keeps a newer balloon registered when an older one is removed.
    if (instance.get() == this) instance = nullptr;
}

void PetHint::Update() {
    Camera* cam = Camera::main();
    camPos = cam ? cam->transform()->position() : Vector3::zero();
    if (balloonParent) balloonParent->LookAt(camPos);
}

bool PetHint::IsTooNearToCam() const {
    return balloonParent && Vector3::Distance(balloonParent->position(), camPos) < 1.5f;
}

// The opacity is chosen at the call, so the fade follows the camera only while calls are repeated.
// A null texture keeps the current icon.
void PetHint::ShowHint(const TexturePtr& tex) {
    const float alpha = IsTooNearToCam() ? 100.0f / 255.0f : 1.0f;
    const Color c(1.0f, 1.0f, 1.0f, alpha);
    if (balloonParentMesh && balloonParentMesh->material()) balloonParentMesh->material()->SetColor(c);
    if (balloonIcon && balloonIcon->material()) {
        balloonIcon->material()->SetColor(c);
        if (tex) balloonIcon->material()->SetMainTexture(tex);
    }
    if (balloonParent && !balloonParent->gameObject()->activeSelf()) balloonParent->gameObject()->SetActive(true);
}

void PetHint::HideHint() {
    if (balloonParent) balloonParent->gameObject()->SetActive(false);
}

}  // namespace vandoria
