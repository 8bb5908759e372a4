#include "companion/world/AvatarBodyParts.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(AvatarBodyParts);

namespace {

constexpr std::array<const char*, BODY_PARTS_COUNT> SLOT_NAMES = {
    "HEAD",           "EYES",       "EARS",        "MOUTH",     "NOSE",       "BODY",
    "WAIST",          "CROTCH",     "HAIR",        "LEFT_HAND", "RIGHT_HAND", "LEFT_KNEE",
    "RIGHT_KNEE",     "LEFT_ANKLE", "RIGHT_ANKLE", "LEFT_FOOT", "RIGHT_FOOT", "LEFT_SHOULDER",
    "RIGHT_SHOULDER", "LEGS",       "LEG_LEFT",    "LEG_RIGHT", "EXTERNAL"};

}  // namespace

std::vector<engine::Ref<engine::Transform>*> AvatarBodyParts::Slots() {
    return {&head,      &eyes,         &ears,          &mouth,    &nose,      &body,      &waist,      &crotch,
            &hair,      &leftHand,     &rightHand,     &leftKnee, &rightKnee, &leftAnkle, &rightAnkle, &leftFoot,
            &rightFoot, &leftShoulder, &rightShoulder, &legs,     &leg_left,  &leg_right, &external};
}

engine::Transform* AvatarBodyParts::GetBodyPartParentTransform(int slot) const {
    if (slot < 0 || slot >= BODY_PARTS_COUNT) return nullptr;
    return const_cast<AvatarBodyParts*>(this)->Slots()[slot]->get();
}

engine::Color AvatarBodyParts::SetBodyColor(const engine::Color& colour) {
    if (companionBodyMesh)
        if (const auto& m = companionBodyMesh->sharedMaterial()) m->SetColor("_BaseColor", colour);
    for (const auto& lid : eyelids)
        if (lid)
            for (const auto& m : lid->sharedMaterials)
                if (m) m->SetColor("_Color", colour);
    return colour;
}

void AvatarBodyParts::DisableBodyParts(const std::vector<int>& slots) {
    for (int s : slots)
        if (engine::Transform* t = GetBodyPartParentTransform(s)) t->gameObject()->SetActive(false);
}

void AvatarBodyParts::EnableBodyParts(const std::vector<int>& slots) {
    for (int s : slots)
        if (engine::Transform* t = GetBodyPartParentTransform(s)) t->gameObject()->SetActive(true);
}

void AvatarBodyParts::CreateMissingSlots() {
    const auto slots = Slots();
    for (int i = 0; i < BODY_PARTS_COUNT; ++i)
        if (!*slots[i]) *slots[i] = engine::GameObject::Create(SLOT_NAMES[i], transform())->transform();
}

}  // namespace vandoria
