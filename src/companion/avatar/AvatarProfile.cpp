/*
 * Keeps the current child's avatar look and dresses companion models in suits. EnsureStart wires
 * the body parts and accessories once, then LoadProfile applies the stored record. Later changes
 * go to those two components first, and Record() gathers the result for the child's file. Random
 * looks and intelligence suits bypass that save. The static dressing functions work on any avatar
 * object, through the application's hooks or, without models, by placing empty marker objects
 * under its body.
 */
#include "companion/avatar/AvatarProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "backend/API.h"
#include "companion/world/AvatarAccessories.h"
#include "companion/world/AvatarBodyParts.h"
#include "companion/world/AvatarItem.h"
#include "core/children/ChildrenManager.h"
#include "core/progress/ChildProgressFiles.h"

namespace vandoria {

ENGINE_COPYABLE(AvatarProfile);

namespace {

// This suffix marks a worn accessory: DressWithoutModels removes children by it and
// WearWithoutModel looks for it to avoid duplicates.
const std::string kClone = "(Clone)";

// Where accessories go: the avatar's first child, "body_controller", "body".
engine::Transform* BodyOf(engine::GameObject* avatar) {
    // Any missing link of the path gives null, and both callers then leave the avatar as it is.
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
    // Reached only with a value outside the enumeration, which gets the same empty list as the
    // plain look.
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
    // Runs backwards because detaching a child shifts the ones after it; the indexes still to be
    // visited stay valid.
    for (int i = body->childCount() - 1; i >= 0; --i) {
        engine::GameObject* worn = body->GetChild(i)->gameObject();
        const std::string& n = worn->name;
        // Compares the last seven characters, so "cc_accessory_body_hat(Clone)" matches, while an
        // object named just "(Clone)" is kept because the name must be longer than the suffix.
        if (n.size() > clone.size() && n.compare(n.size() - clone.size(), clone.size(), clone) == 0) {
            // Detaching takes the object out of `body` at once, so the removal doesn't depend on
            // when Destroy takes effect.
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

namespace {

// The empty string stands for "no current child"; loading and saving both stop on it.
std::string ChildId() {
    const ZukaChild* child = ChildrenManager::CurrentChild();
    return child ? std::to_string(child->childId) : std::string();
}

engine::Routine SaveLater(engine::Ref<AvatarProfile> profile) {
    co_await engine::Wait::Seconds(1.0f);
    // The reference turns null if the component is destroyed during the wait, and the save is then
    // skipped.
    if (profile) profile->SaveCustomizations();
}

}  // namespace

std::string AvatarProfile::Hex(const engine::Color& c) {
    // Clamping comes before scaling, so a channel never needs more than two hex digits: 0.5 gives
    // 127.5, rounded to 128 and written as 80, and 1.7 gives FF.
    const auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Exactly "#", six digits and the terminating zero.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

void AvatarProfile::Start() { EnsureStart(); }

void AvatarProfile::EnsureStart() {
    if (initialized) return;
    // Set before the work, so a call that comes back here during loading returns at once, and
    // Start does nothing more if another method has already run this step.
    initialized = true;
    avatarBodyParts = gameObject()->GetComponent<AvatarBodyParts>();
    // Only a component added here gets Init with the body parts; one already on the object is
    // taken as it is, and a reference set beforehand is kept.
    if (!gameObject()->GetComponent<AvatarAccessories>()) {
        avatarAccessories = gameObject()->AddComponent<AvatarAccessories>();
        avatarAccessories->Init(avatarBodyParts.get());
    } else if (!avatarAccessories) {
        avatarAccessories = gameObject()->GetComponent<AvatarAccessories>();
    }
    // Comes last because PutItem and SetBodyColor return without effect until the two components
    // are wired.
    if (loadProfile) LoadProfile();
}

void AvatarProfile::LoadProfile() {
    const std::string id = ChildId();
    if (id.empty()) return;
    // Without a file the look is saved and read back once; a second miss (the back end
    // switched off, a failed write) keeps the look as it is.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A fresh record for each attempt, so nothing from a failed parse carries over.
        AvatarProfileJSON record;
        auto json = ChildProgressFiles::LoadAvatarProfileData(id);
        if (json && TryParseJson(json->dump(), record)) {
            for (const std::string& accessory : record.accesoriesIds) {
                auto t = AvatarItem::LoadById(accessory);
                if (!t) {
                    engine::Debug::LogError("<avatarprofile> unknown accessory " + accessory + ": skipped");
                    continue;
                }
                // PutItem also saves, so the file is rewritten during this loop; the ids come from
                // the local `record` and are not affected. The colour is applied after the items,
                // so the save it triggers covers both.
                PutItem(t);
            }
            engine::Color colour = BODY_COLOR;
            // Assigned again on failure so that the fallback doesn't depend on what the parser
            // left in `colour`.
            if (!engine::Color::TryParseHtmlString(record.bodyColor, colour)) colour = BODY_COLOR;
            SetBodyColor(colour, true);
            return;
        }
        if (attempt == 1) break;
        engine::Debug::Log("<avatarprofile><data><file> - NULL avatarProfileJSON (You need create one, CREATING...)");
        if (const ZukaChild* child = ChildrenManager::CurrentChild()) SetBodyColorByHexa(child->colorAvatar);
        // SetBodyColorByHexa saves only when the text parses and both components exist; this call
        // makes the file in the remaining cases as well.
        SaveCustomizations();
    }
    engine::Debug::LogError("<avatarprofile> no profile file for " + id + " after creating it: the look stays");
}

void AvatarProfile::SetBodyColor(const engine::Color& colour, bool saveChange) {
    if (!avatarBodyParts) return;
    // Keeps the colour that AvatarBodyParts reports back, not the argument, so the record follows
    // what the body reports.
    bodyColor = avatarBodyParts->SetBodyColor(colour);
    // Without AvatarAccessories the record would hold an empty accessory list, so this path leaves
    // the file alone.
    if (saveChange && avatarAccessories) SaveCustomizations();
}

void AvatarProfile::SetBodyColorByHexa(const std::string& hexa) {
    engine::Color colour;
    // The parser gets the "#" form, so "1EC169" is read as "#1EC169".
    if (engine::Color::TryParseHtmlString("#" + hexa, colour)) SetBodyColor(colour, true);
}

AvatarProfileJSON AvatarProfile::Record() const {
    AvatarProfileJSON record;
    record.bodyColor = Hex(bodyColor);
    record.skinColor = Hex(skinColor);
    record.extremitiesColor = Hex(extremitiesColor);
    if (avatarAccessories) record.accesoriesIds = avatarAccessories->getAccessoriesIds();
    return record;
}

void AvatarProfile::SaveCustomizations() {
    const AvatarProfileJSON record = Record();
    if (API::disconnect) return;
    const std::string id = ChildId();
    if (!id.empty()) ChildProgressFiles::SaveAvatarProfileData(id, ToOrderedJson(record));
}

void AvatarProfile::SaveCustomizationWithDelay() {
    // Restarts the countdown: changes at 0 s and 0.4 s lead to a single save at 1.4 s. It stops
    // all coroutines of this component, so another one started on it would be cut off too.
    StopAllCoroutines();
    StartCoroutine(SaveLater(engine::Ref<AvatarProfile>(this)));
}

void AvatarProfile::PutItem(const engine::ObjectTemplatePtr& itemTemplate) {
    if (!avatarAccessories) return;
    avatarAccessories->WearItem(itemTemplate);
    SaveCustomizations();
}

void AvatarProfile::PutSuit(const std::vector<engine::ObjectTemplatePtr>& templates) {
    if (!avatarAccessories) return;
    avatarAccessories->WearSuit(templates);
    SaveCustomizations();
}

void AvatarProfile::SetBodyColor(float hue) {
    if (!avatarBodyParts) return;
    bodyColor = avatarBodyParts->SetBodyColorByHue(hue);
    SaveCustomizationWithDelay();
}

void AvatarProfile::RandomAvatar() {
    // Runs the start-up step first, since a later Start would otherwise load the saved look over
    // the random one.
    EnsureStart();
    if (avatarBodyParts) {
        // Unlike SetBodyColor(float), nothing here is assigned to the colour fields, so a later
        // Record() still reports the earlier colours.
        avatarBodyParts->SetBodyColorByHue(engine::Random::Range(0.0f, 1.0f));
        avatarBodyParts->SetSkinColorByHue(engine::Random::Range(0.0f, 1.0f));
        avatarBodyParts->SetExtremitiesColorByHue(engine::Random::Range(0.0f, 1.0f));
    }
    if (avatarAccessories) avatarAccessories->WearRandomAccessories();
}

void AvatarProfile::LoadAvatar() {
    // There is no EnsureStart here, so before the components are wired this call does nothing.
    if (avatarBodyParts) avatarBodyParts->LoadColors();
    if (avatarAccessories) avatarAccessories->WearSavedItems();
}

AvatarProfile* AvatarProfile::Of(engine::GameObject* avatar) {
    // Climbs from the avatar itself towards the root, so the nearest profile wins; a null avatar
    // skips the loop.
    for (engine::Transform* t = avatar ? avatar->transform() : nullptr; t; t = t->parent())
        if (auto* profile = t->gameObject()->GetComponent<AvatarProfile>()) return profile;
    return nullptr;
}

void AvatarProfile::SetIntelligenceSuit(IntelligencesSuits suit) {
    EnsureStart();
    if (!avatarAccessories) return;
    std::vector<engine::ObjectTemplatePtr> templates;
    // An id without a template is left out and the rest of the suit is still worn. INTRAPERSONAL
    // passes an empty list on to WearSuit.
    for (const std::string& id : SuitAccessories(suit))
        if (auto t = AvatarItem::LoadById(id)) templates.push_back(std::move(t));
    avatarAccessories->WearSuit(templates);
}

}  // namespace vandoria
