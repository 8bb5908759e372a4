/*
 * Moves an icon with the pointer while it is dragged, then looks for a companion under the point
 * where it is released. A hit counts only when its rigid body's object carries the companion tag
 * and has an AvatarProfile; that profile then goes to Dropped, which each icon type overrides to
 * put its own prefabs on. The way back depends on Start having stored the icon's position before
 * the first drag.
 */
#include "companion/avatar/AvatarSelectors.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/scene/Tags.h"

namespace vandoria {

ENGINE_COPYABLE(ItemSelector);
ENGINE_COPYABLE(SuitSelector);

void AvatarDropIcon::Awake() { rectTransform = dynamic_cast<engine::RectTransform*>(transform()); }

void AvatarDropIcon::Start() { initPos = transform()->position(); }

void AvatarDropIcon::OnDrag(engine::PointerEventData& data) {
    transform()->SetPosition(engine::Vector3(data.position.x, data.position.y, 0));
}

// The icon goes back before the ray is cast, so it returns whatever the drop hits. The ray uses
// the pointer's position, which that move does not change.
void AvatarDropIcon::OnEndDrag(engine::PointerEventData& data) {
    transform()->SetPosition(initPos);
    if (AvatarProfile* profile = CompanionAt(data.position)) Dropped(*profile);
}

AvatarProfile* AvatarDropIcon::CompanionAt(engine::Vector2 screen) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    engine::RaycastHit hit;
    // Every layer: the world's companion stands on the one taps pass through.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector3(screen.x, screen.y, 0)), hit, RAY_LENGTH,
                                  engine::Physics::AllLayers))
        return nullptr;
    // The tag is read from the object that owns the rigid body, not from the collider that was
    // hit. A collider without a body counts as a miss.
    engine::Rigidbody* body = hit.rigidbody();
    engine::GameObject* go = body ? body->gameObject() : nullptr;
    if (!go || !go->CompareTag(TagName(Tags::COMPANION))) return nullptr;
    return go->GetComponent<AvatarProfile>();
}

std::vector<engine::ObjectTemplatePtr> SuitSelector::GetSuitPrefabsByIntelligence() const {
    const std::vector<engine::ObjectTemplatePtr>* found = nullptr;
    for (const auto& entry : suits.prefabs)
        if (entry.suitName == intelligenceSuit) found = &entry.prefabs;
    return found ? *found : std::vector<engine::ObjectTemplatePtr>{};
}

void SuitSelector::Dropped(AvatarProfile& profile) {
    // A predefined suit the table lacks puts nothing on.
    if (isPredefinedSuit) {
        if (auto prefabs = GetSuitPrefabsByIntelligence(); !prefabs.empty()) profile.PutSuit(prefabs);
        return;
    }
    profile.PutSuit(suitPrefabs.gameObjects);
}

}  // namespace vandoria
