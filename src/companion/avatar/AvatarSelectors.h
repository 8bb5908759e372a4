#pragma once
// The dressing icons of a canvas: dragged onto the 3D companion (an object tagged
// "COMPANION", found through its rigid body by a ray of at most 100 units from the main
// camera), `ItemSelector` puts one accessory on and `SuitSelector` a whole suit, both saved
// in the child's profile; anywhere else nothing changes. Released, an icon jumps back.
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include "companion/avatar/AvatarProfile.h"

namespace vandoria {

// The records a suit selector is set up with.
struct GameObjects {
    std::vector<engine::ObjectTemplatePtr> gameObjects;
};
struct SuitPrefabs {
    IntelligencesSuits suitName = IntelligencesSuits::INTERPERSONAL;
    std::vector<engine::ObjectTemplatePtr> prefabs;
};
struct Suits {
    std::vector<SuitPrefabs> prefabs;
};

// The drag shared by both icons.
class AvatarDropIcon : public engine::Behaviour {
public:
    static constexpr float RAY_LENGTH = 100.0f;

    engine::Vector3 initPos;
    engine::Ref<engine::RectTransform> rectTransform;

    // Called when the component exists: its own rectangle.
    void Awake() override;
    // Called before the first update: where the icon goes back to.
    void Start() override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // The profile of the companion under a screen point, if it is one.
    static AvatarProfile* CompanionAt(engine::Vector2 screen);

protected:
    virtual void Dropped(AvatarProfile& profile) = 0;
};

class ItemSelector : public AvatarDropIcon {
public:
    engine::ObjectTemplatePtr itemPrefab;

protected:
    void Dropped(AvatarProfile& profile) override { profile.PutItem(itemPrefab); }
};

class SuitSelector : public AvatarDropIcon {
public:
    bool isPredefinedSuit = false;
    GameObjects suitPrefabs;
    IntelligencesSuits intelligenceSuit = IntelligencesSuits::INTERPERSONAL;
    Suits suits;

    // The prefabs of the last entry of `suits` for `intelligenceSuit`; none without one.
    std::vector<engine::ObjectTemplatePtr> GetSuitPrefabsByIntelligence() const;

protected:
    void Dropped(AvatarProfile& profile) override;
};

}  // namespace vandoria
