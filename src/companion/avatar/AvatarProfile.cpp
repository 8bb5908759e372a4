#include "companion/avatar/AvatarProfile.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace vandoria {

namespace {

const std::string kClone = "(Clone)";

// Where accessories go: the avatar's first child, "body_controller", "body".
engine::Transform* BodyOf(engine::GameObject* avatar) {
    if (!avatar || avatar->transform()->childCount() == 0) return nullptr;
    engine::Transform* controller = avatar->transform()->GetChild(0)->Find("body_controller");
    return controller ? controller->Find("body") : nullptr;
}

}  // namespace

std::vector<std::string> AvatarProfile::SuitAccessories(IntelligencesSuits suit) {
    switch (suit) {
        case IntelligencesSuits::INTERPERSONAL: return {"cc_accessory_arm_right_cane", "cc_accessory_body_hair_old"};
        case IntelligencesSuits::INTRAPERSONAL: return {};
        case IntelligencesSuits::MUSICAL: return {"cc_accessory_body_guitar", "cc_accessory_body_hat"};
        case IntelligencesSuits::VISUAL:
            return {"cc_accessory_body_beret", "cc_accessory_body_paint_brush", "cc_accessory_body_paint_holder"};
        case IntelligencesSuits::KINESTHETIC:
            return {"cc_accessory_arm_left_suit_kinesthetic", "cc_accessory_arm_right_suit_kinesthetic",
                    "cc_accessory_body_suit_kinesthetic",     "cc_accessory_container_football",
                    "cc_accessory_leg_left_suit_kinesthetic", "cc_accessory_leg_right_suit_kinesthetic"};
        case IntelligencesSuits::LINGUISTIC: return {"cc_accessory_body_book", "cc_accessory_body_eyeglass_linguistic"};
        case IntelligencesSuits::LOGICAL:
            return {"cc_accessory_arm_left_suit_logical", "cc_accessory_arm_right_suit_logical",
                    "cc_accessory_body_calculator",       "cc_accessory_body_eyeglass_logical",
                    "cc_accessory_body_suit_logical",     "cc_accessory_leg_left_suit_logical",
                    "cc_accessory_leg_right_suit_logical"};
        case IntelligencesSuits::NATURALISTIC:
            return {"cc_accessory_arm_left_suit_naturalistic",  "cc_accessory_arm_right_suit_naturalistic",
                    "cc_accessory_body_suit_naturalistic",      "cc_accessory_leg_left_suit_naturalistic",
                    "cc_accessory_leg_right_suit_naturalistic", "cc_accessory_body_magnifying_glass"};
    }
    return {};
}

void AvatarProfile::SetIntelligenceSuit(engine::GameObject* avatar, IntelligencesSuits suit) {
    if (avatar && setIntelligenceSuit) setIntelligenceSuit(avatar, suit);
}

void AvatarProfile::WearAccessory(engine::GameObject* avatar, const std::string& accessoryId) {
    if (avatar && !accessoryId.empty() && wearAccessory) wearAccessory(avatar, accessoryId);
}

void AvatarProfile::DressWithoutModels(engine::GameObject* avatar, IntelligencesSuits suit) {
    engine::Transform* body = BodyOf(avatar);
    if (!body) return;
    const std::string& clone = kClone;
    for (int i = body->childCount() - 1; i >= 0; --i) {
        engine::GameObject* worn = body->GetChild(i)->gameObject();
        const std::string& n = worn->name;
        if (n.size() > clone.size() && n.compare(n.size() - clone.size(), clone.size(), clone) == 0) {
            worn->transform()->SetParent(nullptr);
            engine::Destroy(worn);
        }
    }
    for (const std::string& accessory : SuitAccessories(suit)) engine::GameObject::Create(accessory + clone, body);
}

void AvatarProfile::WearWithoutModel(engine::GameObject* avatar, const std::string& accessoryId) {
    engine::Transform* body = BodyOf(avatar);
    if (!body || accessoryId.empty() || body->Find(accessoryId + kClone)) return;
    engine::GameObject::Create(accessoryId + kClone, body);
}

}  // namespace vandoria
