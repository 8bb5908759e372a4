/*
 * Reads the stick's vector each frame to turn and slide the rig taken from orientationMan. Start
 * records the rig's position, the centre that Update's leash is measured from.
 */
#include "pet/cameras/PetCameraJoy.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "pet/view/UIPetView.h"
#include "util/images/BuiltInSprite.h"
#include "util/orientation/OrientationMan.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(PetCameraJoy);

void PetCameraJoy::Start() {
    if (orientationMan) cam = orientationMan->transform();
    const bool support = orientationMan && orientationMan->orientationSupport;
    if (joyIcon) BuiltInSprite::Apply(joyIcon.get(), std::string("UI/icon_arrow_") + (support ? "2axis" : "4axis"));
    if (cam) spawnPosition = cam->position();
}

void PetCameraJoy::Update() {
    if (!cam) return;
    const Vector3 v = sources().vector ? sources().vector() : Vector3::zero();
    const float dt = Time::deltaTime();
    // Turning comes first, so the move below already uses the new heading.
    if (!(orientationMan && orientationMan->orientationSupport) && v.x != 0.0f)
        cam->Rotate(Vector3(0.0f, -(v.x * rotationSpeed * dt), 0.0f));
    const Vector3 p = cam->position();
    if (Vector3::Distance(p, spawnPosition) < LEASH) {
        const Vector3 f = cam->forward();
        // Forward's height is dropped to keep the rig level; a negative v.z moves it ahead.
        cam->SetPosition(p + Vector3(f.x * -v.z, 0.0f, f.z * -v.z) * (moveSpeed * dt));
    } else {
        // Beyond the leash the stick cannot move it: 8.5 units away becomes 8.415 next frame.
        cam->SetPosition(p + (spawnPosition - p) * 0.01f);
    }
    if (rectJoy) rectJoy->SetAnchoredPosition(uiPetView && uiPetView->showingBannerItemsOptions ? bannerOpenPos : normalPos);
}

}  // namespace vandoria
