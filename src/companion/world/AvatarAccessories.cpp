/*
 * Puts accessories on the companion and takes them off again, keeping `items` and `gameObjects` as
 * two parallel lists. Wearing goes through PutItem, which builds a copy from a template, clears
 * its slot, hides the slots it covers and hangs it up. WearItem adds the dependents, while
 * WearSuit and the saved and random looks first clear everything. Looks are saved as resource
 * paths in PlayerPrefs, so restoring one repeats the same WearItem calls in the same order.
 */
#include "companion/world/AvatarAccessories.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"

#include "companion/world/AccessoriesPaths.h"
#include "companion/world/AvatarBodyParts.h"
#include "companion/world/AvatarItem.h"

namespace vandoria {

using engine::PlayerPrefs;

ENGINE_COPYABLE(AvatarAccessories);

namespace {

// Taken off at once (hidden and out of its slot), destroyed at the end of the frame.
void TakeOff(engine::GameObject* go) {
    go->SetActive(false);
    go->transform()->SetParent(nullptr, false);
    engine::Destroy(go);
}

// The copy's accessory component (the template's builder puts it on the root).
AvatarItem* ItemOf(engine::GameObject* go) { return go ? go->GetComponent<AvatarItem>() : nullptr; }

}  // namespace

AvatarBodyParts* AvatarAccessories::Parts() {
    // Looked up on first need, so wearing works before Start has run; slots given through Init or
    // found earlier are kept.
    if (!avatarBodyParts) avatarBodyParts = gameObject()->GetComponent<AvatarBodyParts>();
    return avatarBodyParts.get();
}

void AvatarAccessories::Start() { Parts(); }

void AvatarAccessories::OnDestroy() {
    // The model goes too: its copies are only let go, not moved.
    for (const auto& go : gameObjects)
        if (go) engine::Destroy(go.get());
    gameObjects.clear();
    items.clear();
}

void AvatarAccessories::Init(AvatarBodyParts* bodyParts) {
    // The first slots win: a later call does not replace them.
    if (!avatarBodyParts) avatarBodyParts = bodyParts;
}

void AvatarAccessories::SetLists(std::vector<engine::Ref<AvatarItem>> newItems,
                                 std::vector<engine::Ref<engine::GameObject>> newObjects) {
    // Entry i of one list must belong to entry i of the other, because RemoveItem erases both by
    // the same index.
    items = std::move(newItems);
    gameObjects = std::move(newObjects);
}

void AvatarAccessories::WearItem(const engine::ObjectTemplatePtr& itemTemplate) {
    if (!itemTemplate) return;
    PutItem(itemTemplate);
    // The dependents as the worn copy lists them.
    if (items.empty() || !items.back()) return;
    // A copy of the list, because a dependent for the same slot takes off the very item that owns
    // the original while the loop runs.
    const std::vector<engine::ObjectTemplatePtr> dependents = items.back()->dependentObjects;
    // PutItem, not WearItem: a dependent's own dependents are not followed, so two templates that
    // name each other cannot loop.
    for (const auto& dependent : dependents) PutItem(dependent);
}

void AvatarAccessories::PutItem(const engine::ObjectTemplatePtr& itemTemplate) {
    if (!itemTemplate) return;
    AvatarBodyParts* parts = Parts();
    engine::GameObject* copy = engine::ObjectTemplates::Instantiate(*itemTemplate);
    AvatarItem* item = ItemOf(copy);
    // Also taken when no copy was made, as ItemOf passes null through.
    if (!item) {
        engine::Debug::LogError("<avatar> " + itemTemplate->name + " is no accessory");
        if (copy) TakeOff(copy);
        return;
    }
    // The old accessory must go before the new one hides its slots. If both hide slot 8, the hair,
    // removing the old one afterwards would show the hair again.
    RemoveItem(*item);
    if (parts) parts->DisableBodyParts(item->disableBodyParts);
    engine::Transform* slot = parts ? parts->GetBodyPartParentTransform(item->bodyParentPart) : nullptr;
    // Without a slot to hang from, the accessory hangs from this object itself.
    copy->transform()->SetParent(slot ? slot : transform(), false);
    copy->transform()->localPosition = item->localPosition;
    copy->transform()->localRotation = engine::Quaternion::Euler(item->localRotation);
    // Both lists grow together, which keeps their indices matched.
    gameObjects.emplace_back(copy);
    items.emplace_back(item);
}

void AvatarAccessories::WearSuit(const std::vector<engine::ObjectTemplatePtr>& templates) {
    RemoveAllItems();
    // When two templates share a slot, the later one stays.
    for (const auto& t : templates) PutItem(t);
}

void AvatarAccessories::RemoveAllItems() {
    AvatarBodyParts* parts = avatarBodyParts.get();
    // The slots are shown again while the items can still be read, before their objects are taken
    // off.
    for (const auto& item : items)
        if (item && parts) parts->EnableBodyParts(item->disableBodyParts);
    items.clear();
    for (const auto& go : gameObjects)
        if (go) TakeOff(go.get());
    gameObjects.clear();
}

void AvatarAccessories::RemoveItem(const AvatarItem& item) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Matches by slot, not by id, and skips items that are already gone. The first match is
        // enough, since PutItem empties a slot before filling it.
        if (!items[i] || items[i]->bodyParentPart != item.bodyParentPart) continue;
        if (AvatarBodyParts* parts = avatarBodyParts.get()) parts->EnableBodyParts(items[i]->disableBodyParts);
        // Fetched before the erase, which would otherwise drop the only reference held here.
        engine::GameObject* go = i < gameObjects.size() ? gameObjects[i].get() : nullptr;
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        if (i < gameObjects.size()) gameObjects.erase(gameObjects.begin() + static_cast<std::ptrdiff_t>(i));
        if (go) TakeOff(go);
        return;
    }
}

// True for whatever accessory occupies the same slot, even one with another id.
bool AvatarAccessories::HasItem(const AvatarItem& item) const {
    for (const auto& worn : items)
        if (worn && worn->bodyParentPart == item.bodyParentPart) return true;
    return false;
}

std::vector<std::string> AvatarAccessories::getAccessoriesIds() const {
    std::vector<std::string> ids;
    for (const auto& item : items)
        if (item) ids.push_back(item->id);
    return ids;
}

void AvatarAccessories::WearSavedItems() {
    RemoveAllItems();
    // Number 0 stands for the whole look: when it is empty, the other nine are not read and
    // nothing is worn.
    if (PlayerPrefs::GetString(std::string(AVATAR_ACC) + "0").empty()) return;
    for (int i = 0; i < RANDOM_PICKS; ++i) {
        const std::string path = PlayerPrefs::GetString(AVATAR_ACC + std::to_string(i));
        if (!path.empty()) WearItem(AvatarItem::LoadTemplate(path));
    }
}

void AvatarAccessories::WearRandomAccessories() {
    RemoveAllItems();
    const auto& table = AccessoriesPaths::accessoriesPath();
    for (int i = 0; i < RANDOM_PICKS; ++i) {
        const std::string& path = table[engine::Random::Range(0, static_cast<int>(table.size()))].second;
        WearItem(AvatarItem::LoadTemplate(path));
        // The path is stored even if a later pick replaces this one. If picks 2 and 7 share a
        // slot, both are saved and replaying them in order again leaves 7.
        PlayerPrefs::SetString(AVATAR_ACC + std::to_string(i), path);
    }
}

}  // namespace vandoria
