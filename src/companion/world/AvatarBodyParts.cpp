/*
 * Gives accessories their slots to hang from and paints the companion's body, skin and
 * extremities. BindModel connects a model: it finds slot nodes by name, gives renderers their own
 * materials, fills the gaps with empty objects and then reads the default colour and the material
 * lists. The hue setters rely on that default saturation and value, so a material must have been
 * read before they are called. They also store each hue in PlayerPrefs, from where LoadColors
 * paints it again. Slots() and SLOT_NAMES must both keep the BodyParts order, as slots are
 * addressed by number.
 */
#include "companion/world/AvatarBodyParts.h"

#include <array>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(AvatarBodyParts);

namespace {

// Entry i names slot i. An entry too many does not compile, but one too few leaves a null name at
// the end.
constexpr std::array<const char*, BODY_PARTS_COUNT> SLOT_NAMES = {
    "HEAD",           "EYES",       "EARS",        "MOUTH",     "NOSE",       "BODY",
    "WAIST",          "CROTCH",     "HAIR",        "LEFT_HAND", "RIGHT_HAND", "LEFT_KNEE",
    "RIGHT_KNEE",     "LEFT_ANKLE", "RIGHT_ANKLE", "LEFT_FOOT", "RIGHT_FOOT", "LEFT_SHOULDER",
    "RIGHT_SHOULDER", "LEGS",       "LEG_LEFT",    "LEG_RIGHT", "EXTERNAL"};

}  // namespace

// Pointers to the fields themselves, so BindModel and CreateMissingSlots can fill slots through
// them. They are valid only as long as this component lives.
std::vector<engine::Ref<engine::Transform>*> AvatarBodyParts::Slots() {
    return {&head,      &eyes,         &ears,          &mouth,    &nose,      &body,      &waist,      &crotch,
            &hair,      &leftHand,     &rightHand,     &leftKnee, &rightKnee, &leftAnkle, &rightAnkle, &leftFoot,
            &rightFoot, &leftShoulder, &rightShoulder, &legs,     &leg_left,  &leg_right, &external};
}

engine::Transform* AvatarBodyParts::GetBodyPartParentTransform(int slot) const {
    if (slot < 0 || slot >= BODY_PARTS_COUNT) return nullptr;
    // The cast is needed because Slots() hands out writable pointers; here they are only read.
    return const_cast<AvatarBodyParts*>(this)->Slots()[slot]->get();
}

void AvatarBodyParts::Start() {
    InitDefaultBodyColor();
    GetSkinAndExtremitiesMaterials();
}

void AvatarBodyParts::InitDefaultBodyColor() {
    // Without a body mesh or material the defaults stay as they were, at first 0.
    if (!companionBodyMesh || !companionBodyMesh->sharedMaterial()) return;
    const engine::MaterialPtr& m = companionBodyMesh->sharedMaterial();
    // A drawn model's material carries only its drawing colour.
    const engine::Color c = m->HasProperty("_BaseColor") ? m->GetColor("_BaseColor") : m->color();
    // Takes the colour the material has now, so a call after painting makes the painted colour the
    // default.
    engine::Color::RGBToHSV(c, defaultBodyHue, defaultBodySaturation, defaultBodyLuminance);
}

void AvatarBodyParts::GetSkinAndExtremitiesMaterials() {
    // Cleared first, so the method can run again, as it does in both BindModel and Start, without
    // listing materials twice. It has to run again whenever renderers get new materials, or the
    // setters would paint the old ones.
    skinMaterials.clear();
    extremitiesMaterials.clear();
    // The model's own materials may carry the instance suffix or not.
    const auto named = [](const engine::MaterialPtr& m, const std::string& base) {
        return m && (m->name == base || m->name == base + " (Instance)");
    };
    for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>())
        for (const auto& m : r->sharedMaterials) {
            if (named(m, "cc_body_arms")) skinMaterials.push_back(m);
            if (named(m, "cc_body_hands")) extremitiesMaterials.push_back(m);
        }
}

engine::Color AvatarBodyParts::SetSkinColor(const engine::Color& colour) {
    for (const auto& m : skinMaterials) m->SetColor("_Color", colour);
    return colour;
}

engine::Color AvatarBodyParts::SetExtremitiesColor(const engine::Color& colour) {
    for (const auto& m : extremitiesMaterials) m->SetColor("_Color", colour);
    return colour;
}

engine::Color AvatarBodyParts::SetBodyColorByHue(float hue) {
    // Only the hue varies and only the hue is stored. With a default saturation and value of 0,
    // every hue would come out black.
    const engine::Color c = engine::Color::HSVToRGB(hue, defaultBodySaturation, defaultBodyLuminance, true);
    SetBodyColor(c);
    engine::PlayerPrefs::SetFloat(AVATAR_COLOR_BODY, hue);
    return c;
}

engine::Color AvatarBodyParts::SetSkinColorByHue(float hue) {
    // Uses the body's saturation and value too, so skin and body differ only in hue.
    const engine::Color c = engine::Color::HSVToRGB(hue, defaultBodySaturation, defaultBodyLuminance, true);
    SetSkinColor(c);
    engine::PlayerPrefs::SetFloat(AVATAR_COLOR_SKIN, hue);
    return c;
}

engine::Color AvatarBodyParts::SetExtremitiesColorByHue(float hue) {
    const engine::Color c = engine::Color::HSVToRGB(hue, defaultBodySaturation, defaultBodyLuminance, true);
    SetExtremitiesColor(c);
    engine::PlayerPrefs::SetFloat(AVATAR_COLOR_EXT, hue);
    return c;
}

void AvatarBodyParts::LoadColors() {
    const float body = engine::PlayerPrefs::GetFloat(AVATAR_COLOR_BODY, 0.0f);
    // Written as a negation so that NaN is turned away as well. A stored body hue of 0 counts as
    // nothing saved, and then the skin and extremity hues are not read either.
    if (!(body > 0.0f)) return;
    SetBodyColorByHue(body);
    // A missing hue becomes 0 here, and the setter stores that 0.
    SetSkinColorByHue(engine::PlayerPrefs::GetFloat(AVATAR_COLOR_SKIN, 0.0f));
    SetExtremitiesColorByHue(engine::PlayerPrefs::GetFloat(AVATAR_COLOR_EXT, 0.0f));
}

engine::Color AvatarBodyParts::SetBodyColor(const engine::Color& colour) {
    if (companionBodyMesh)
        if (const auto& m = companionBodyMesh->sharedMaterial()) {
            m->SetColor("_BaseColor", colour);
            m->SetColor("_Color", colour);
        }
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
    // Fills only empty slots, so a second call changes nothing.
    for (int i = 0; i < BODY_PARTS_COUNT; ++i)
        if (!*slots[i]) *slots[i] = engine::GameObject::Create(SLOT_NAMES[i], transform())->transform();
}

void AvatarBodyParts::BindModel(engine::GameObject* model, const std::vector<std::string>& slotNodes,
                                const std::string& bodyMaterial) {
    // Without a model, the slots not yet set all become empty objects below.
    if (model) {
        std::vector<engine::Transform*> nodes;
        std::vector<engine::Transform*> open{model->transform()};
        // Collects the nodes once for all slots, using a stack instead of recursion. The last
        // child is visited first: a root with children A and B gives root, B and what is under B,
        // then A. If two nodes share a name, the first in this order gets the slot.
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            nodes.push_back(t);
            for (engine::Transform* c : t->children()) open.push_back(c);
        }
        const auto slots = Slots();
        // `slotNodes` may be shorter than the enumeration; the remaining slots are left to
        // CreateMissingSlots.
        for (int i = 0; i < BODY_PARTS_COUNT && i < static_cast<int>(slotNodes.size()); ++i) {
            if (*slots[i] || slotNodes[i].empty()) continue;
            for (engine::Transform* t : nodes)
                if (t->gameObject()->name == slotNodes[i]) {
                    *slots[i] = t;
                    break;
                }
        }
        for (auto* r : model->GetComponentsInChildren<engine::Renderer>(true)) {
            // Read before materials() gives the renderer its own copies, because their names end
            // in " (Instance)" and would no longer equal `bodyMaterial`.
            const engine::MaterialPtr first = r->sharedMaterial();
            // Called for its effect alone; the returned list is not needed.
            r->materials();
            if (!companionBodyMesh && first && !bodyMaterial.empty() && first->name == bodyMaterial)
                companionBodyMesh = r;
        }
    }
    // Comes after the search, since a slot filled with an empty object would be skipped there. The
    // colour and the lists are read last, so that they refer to the renderers' own materials.
    CreateMissingSlots();
    InitDefaultBodyColor();
    GetSkinAndExtremitiesMaterials();
}

}  // namespace vandoria
