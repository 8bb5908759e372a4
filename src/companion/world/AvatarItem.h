#pragma once
// An accessory of the companion: `Item` names it (the id it is saved under); `AvatarItem`
// says where it hangs, what comes with it and which slots it hides. Accessory templates are
// built-in JSON files made by the builder "AvatarItem":
//   {"prefab": "AvatarItem", "id": "...", "bodyParentPart": 5, "localPosition": [x, y, z],
//    "localRotation": [x, y, z], "dependentObjects": ["Items/Prefabs/..."], "disableBodyParts": [8],
//    "parts": [...]}
// where the optional "parts" draw the accessory as the "Parts" builder does (PartsTemplate.h).
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include "companion/world/BodyParts.h"

namespace vandoria {

class Item : public engine::Behaviour {
public:
    std::string id;
    std::string description;
    int minAge = 0;
    int maxAge = 0;
};

class AvatarItem : public Item {
public:
    static constexpr const char* BUILDER = "AvatarItem";

    BodyParts bodyParentPart = BodyParts::HEAD;
    engine::Vector3 localPosition;  // relative to the slot
    engine::Vector3 localRotation;  // Euler angles in degrees, relative to the slot
    std::vector<engine::ObjectTemplatePtr> dependentObjects;
    std::vector<int> disableBodyParts;

    // The accessory template at a built-in resource path; null (logged) when there is none
    // or it cannot be read. Registers the builder on first use.
    static engine::ObjectTemplatePtr LoadTemplate(const std::string& path);
    // The template of an accessory id through AccessoriesPaths; null for an unknown id.
    static engine::ObjectTemplatePtr LoadById(const std::string& id);
};

}  // namespace vandoria
