/*
 * Hangs the character, and the companion below it, under a camera so that they keep one place in
 * its view. Start must do the parenting before the pose step, which writes a local scale and
 * position.
 */
#include "activity/finish/widgets/CompanionInLevelCompleted.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionInLevelCompleted);

void CompanionInLevelCompleted::Start() {
    if (!camera3D || !character) return;
    if (companion3D) companion3D->transform()->SetParent(character->transform(), false);
    character->transform()->SetParent(camera3D->transform(), false);
    FixCompanionPositionInCamera();
}

void CompanionInLevelCompleted::FixCompanionPositionInCamera() {
    if (!camera3D || !character) return;
    engine::Transform* t = character->transform();
    // A viewport width of 1 gives a scale of 2.5, a width of 0.5 gives 1.25.
    const float scale = 2.5f * camera3D->rect.width;
    t->localScale = engine::Vector3(scale, scale, scale);
    t->localPosition = engine::Vector3(0.0f, -4.1f, 7.0f);
    t->SetEulerAngles(engine::Vector3(8.0f, 0.0f, 0.0f));
}

}  // namespace vandoria
