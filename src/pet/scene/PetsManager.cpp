/*
 * Runs the pet scene: it loads the templates, puts the current pet into the world and creates the
 * items, house and costumes around it. `Awake` must fill the template lists before `Start` places
 * a pet, and what appears in the scene is a copy of a template, except for the effects, which are
 * used directly. `InstantiatePet` clears the old pet and its items and, once the new pet stands,
 * ends in `RefreshItemsActived`, which puts the pet's active items back. Touched items come in
 * through `InstantiateItem`; `petLastItem` and `itemsHistory` record what is out, and the pet is
 * mostly told of events by message.
 */
#include "pet/scene/PetsManager.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

#include "backend/API.h"
#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/pets/PetItems.h"
#include "core/pets/PetNeeds.h"
#include "pet/behaviour/PetHint.h"
#include "pet/behaviour/PetObject.h"
#include "pet/items/PetObjectItem.h"
#include "pet/items/PetPoo.h"
#include "pet/scene/PetTemplates.h"
#include "pet/view/UIPetView.h"
#include "ui/hints/UIHintVR.h"
#include "util/images/BuiltInSprite.h"
#include "util/json/JsonLimits.h"
#include "util/orientation/NoGyro.h"

namespace vandoria {

using namespace engine;
using engine::Debug;

ENGINE_COPYABLE(PetsManager);

namespace {
// Every active object of the loaded scenes named `name`.
std::vector<GameObject*> ActiveNamed(const std::string& name) {
    std::vector<GameObject*> found;
    for (GameObject* g : SceneManager::GetActiveScene().GetRootGameObjects()) {
        std::vector<GameObject*> stack{g};
        // An explicit stack replaces recursion; the last child is visited first, so the result
        // does not follow the hierarchy's order.
        while (!stack.empty()) {
            GameObject* at = stack.back();
            stack.pop_back();
            // An inactive object hides its whole subtree, which keeps the templates under their
            // inactive holder out of the result.
            if (!at->activeInHierarchy()) continue;
            if (at->name == name) found.push_back(at);
            for (Transform* c : at->transform()->children()) stack.push_back(c->gameObject());
        }
    }
    return found;
}
}  // namespace

// A bad file is logged and skipped while the rest load, so the result can be shorter than the
// folder.
std::vector<Ref<GameObject>> PetsManager::LoadTemplates(const std::string& folder, Transform* holder) {
    PetTemplates::Register();
    std::vector<Ref<GameObject>> made;
    for (const std::string& path : Resources::List(folder)) {
        auto text = Resources::LoadText(path);
        // An empty `reason` means the text passed. The limits are checked before parsing, so the
        // parser never sees text that breaks them.
        std::optional<std::string> reason = text ? JsonLimits::CheckText(text->text) : "unreadable";
        nlohmann::json j;
        if (!reason) {
            // With exceptions switched off, broken text yields a discarded value; that is not an
            // object either, so one test catches both cases.
            j = nlohmann::json::parse(text->text, nullptr, false);
            if (!j.is_object()) reason = "not an object";
        }
        if (reason) {
            Debug::LogError("<pet> - Skipped template " + path + ": " + *reason);
            continue;
        }
        // The name is the part after the last slash: "Pets/Prefabs/FX_pet_love" gives
        // "FX_pet_love". Without a slash, npos + 1 wraps to 0 and the whole path is kept.
        const ObjectTemplate t{path.substr(path.find_last_of('/') + 1), std::move(j)};
        if (GameObject* g = ObjectTemplates::Instantiate(t, holder)) made.emplace_back(g);
    }
    return made;
}

// Needs `templates_` to be set. An object without a PetObjectItem is left out of the list but
// stays below the holder until the manager is destroyed.
std::vector<Ref<PetObjectItem>> PetsManager::LoadItems(const std::string& folder, bool logNames) {
    std::vector<Ref<PetObjectItem>> items;
    for (auto& g : LoadTemplates(folder, templates_->transform())) {
        if (logNames) Debug::Log("<pet> - toy: " + g->name);
        if (auto* item = g->GetComponent<PetObjectItem>())
            items.emplace_back(item);
        else
            Debug::LogError("<pet> - Template without item: " + g->name);
    }
    return items;
}

Ref<ParticleSystem> PetsManager::MakeEffect(const std::string& name) {
    // One template file, read like the folders' ("Pets/Prefabs/<name>").
    GameObject* made = nullptr;
    const std::string path = std::string("Pets/Prefabs/") + name;
    // `CheckText` returns a reason for refusal, so an empty result is the good case here.
    if (auto text = Resources::LoadText(path); text && !JsonLimits::CheckText(text->text)) {
        nlohmann::json j = nlohmann::json::parse(text->text, nullptr, false);
        if (j.is_object()) made = ObjectTemplates::Instantiate(ObjectTemplate{name, std::move(j)});
    }
    // A missing file, bad JSON and an object without a particle system all end as the same empty
    // reference, so users of the effects test them first.
    Ref<ParticleSystem> effect(made ? made->GetComponent<ParticleSystem>() : nullptr);
    if (!effect) Debug::LogError("<pet> - No effect " + path);
    return effect;
}

void PetsManager::Awake() {
    instance = this;
    audioSource = GetComponent<AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<AudioSource>();
    petPoo = GetComponent<PetPoo>();
    // The templates wait, inactive, under one hidden holder.
    GameObject* holder = GameObject::Create("PetTemplates");
    // Switched off before anything is loaded into it, so the templates below it count as inactive
    // in the hierarchy.
    holder->SetActive(false);
    // Must come before the `LoadItems` calls, which take the holder from this field.
    templates_ = holder;
    petsPrefabs = LoadTemplates(PETS_FOLDER, holder->transform());
    foodsList = LoadItems(FOOD_FOLDER, false);
    toysList = LoadItems(TOYS_FOLDER, true);
    energyList = LoadItems(ENERGY_FOLDER, false);
    costumeList = LoadItems(COSTUMES_FOLDER, false);
    for (const std::string& path : Resources::List(SOUNDS_FOLDER))
        if (auto clip = LoadAudioClip(path)) petsSounds.push_back(clip);
    // One instance of each effect: the item vanishing, the love hearts, the tap spark.
    PetTemplates::Register();
    fxItemDestroy = MakeEffect("FX_item_destroy");
    fxPetLove = MakeEffect("FX_pet_love");
    fxPetTap = MakeEffect("FX_tap_pet");
    // The catalogue is loaded only if it is not there yet. Without it `allPetItems` is not filled,
    // and costumes are copied only for items in that list.
    if (PetItems::petCatalog || DataManager::LoadPetCatalog()) allPetItems = PetItems::GetAllPetItems();
    if (SpritePtr heart = BuiltInSprite::Load("Pets/UI/icon_heart")) iconHeart = heart->texture;
    // Only a warning, as a pet can still be placed: `InstantiatePet` skips the drop to the ground
    // when the layer mask is zero.
    if (LayerMask::NameToLayer(GROUND_LAYER) < 0) Debug::LogWarning("<pet> - no layer " + std::string(GROUND_LAYER));
}

void PetsManager::Start() {
    if (inARMode) {
        InstantiatePet(GetCurrentPet(), Vector3(0.0f, 0.0f, 1.0f), Quaternion::identity());
    } else {
        if (uiHintVR) uiHintVR->Show();
        // While `API::disconnect` is false the name is looked up again inside, and outside AR the
        // camera decides the position, so neither argument matters then.
        InstantiatePet("", Vector3::zero(), Quaternion::identity());
    }
    StartCoroutine(Reviews());
}

void PetsManager::OnDestroy() {
    // A newer manager may already have taken `instance`; clearing it without this test would cut
    // that one off.
    if (instance.get() == this) instance = nullptr;
    if (templates_) Destroy(templates_.get());
}

// Updates at once and then about every second, so `petLastPosition` can lag the pet by that long.
Routine PetsManager::Reviews() {
    while (true) {
        UpdateReviews();
        co_await Wait::Seconds(1.0f);
    }
}

// Empty when there is no current pet. The name is not a promise that a template for it was loaded.
std::string PetsManager::GetCurrentPet() const {
    std::string name;
    if (API::disconnect) {
        name = "pet_dog_1";
    } else if (const ZukaPet* pet = PetNeeds::currentZukaPet()) {
        name = pet->petType.name;
    }
    for (const auto& p : petsPrefabs)
        if (p && p->name == name) return p->name;
    return name;
}

void PetsManager::UpdateReviews() {
    if (petActiveInWorld) petLastPosition = petActiveInWorld->transform()->position();
    // Tried again on each pass until the component turns up, then never looked up while the
    // reference holds.
    if (!noGyro && gyroTransform) noGyro = gyroTransform->GetComponent<NoGyro>();
}

// The result is a point, not a direction: `itemSpawnDistance` ahead of the camera. A camera at (0,
// 1, -3) looking along +z with a distance of 2 gives (0, 1, -1). Without a main camera it is the
// origin.
Vector3 PetsManager::GetCamLookDirection() const {
    Camera* cam = Camera::main();
    if (!cam) return Vector3::zero();
    return cam->transform()->position() + cam->transform()->forward() * itemSpawnDistance;
}

void PetsManager::InstantiatePet(const std::string& petID) {
    InstantiatePet(petID, Vector3::zero(), Quaternion::identity());
}

void PetsManager::RefreshCheckmarksPetSelected() {
    if (petView) petView->RefreshCheckmarksPetSelected();
}

void PetsManager::ShowAvatarPetSelected() {
    if (petView) petView->ShowAvatarPetSelected();
}

// Replaces the pet in a fixed order: save the shared effects, destroy the old pet and items, copy
// the new pet, make the costumes once, then hang the effects and active items on the new pet.
void PetsManager::InstantiatePet(const std::string& prefabNameOfPet, Vector3 arPos, Quaternion arRot) {
    if (petActiveInWorld) {
        // Destroying the pet would take its children along. The hearts and the balloon are reused
        // for the next pet, so both are detached first.
        if (fxPetLove) fxPetLove->transform()->SetParent(nullptr, true);
        if (petHint && petHint->balloonParent) petHint->balloonParent->SetParent(nullptr, true);
        Destroy(petActiveInWorld->gameObject());
    }
    // Also removes pets that `petActiveInWorld` does not point to, since `BuildPet` tags each pet
    // it makes.
    for (GameObject* tagged : GameObject::FindGameObjectsWithTag(PET_TAG)) Destroy(tagged);
    for (auto& item : itemsHistory)
        if (item) Destroy(item->gameObject());
    itemsHistory.clear();
    petActiveInWorld = nullptr;

    std::string name = prefabNameOfPet;
    // While `API::disconnect` is false the current pet's type replaces the name passed in; the
    // argument counts only when it is true.
    if (!API::disconnect) {
        const ZukaPet* pet = PetNeeds::currentZukaPet();
        // Without a current pet there is nothing to place.
        name = pet ? pet->petType.name : std::string();
    }
    Debug::Log("<pet> - prefabNameOfPet: " + name);
    for (const auto& prefab : petsPrefabs) {
        if (!prefab || prefab->name != name || name.empty()) continue;
        petLastPosition.y += 1.0f;
        GameObject* made = Object::Instantiate(prefab.get(), nullptr);
        if (!made) break;
        made->transform()->SetPosition(petLastPosition);
        made->transform()->SetRotation(Quaternion::identity());
        // The copy needs the template's exact name, because `PlaySound` builds clip names from it.
        made->name = prefab->name;
        petActiveInWorld = made->GetComponent<PetObject>();
        if (inARMode) {
            made->transform()->SetPosition(arPos);
            made->transform()->SetRotation(arRot);
        } else {
            // A half turn about y makes the pet face -z, towards a camera that looks along +z.
            made->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
            made->transform()->SetPosition(GetCamLookDirection());
        }
        RaycastHit hit;
        // The pet is then lowered onto the ground below it. If the layer is missing or the ray
        // hits nothing, it stays at the height set above.
        const int ground = LayerMask::GetMask({GROUND_LAYER});
        if (ground != 0 &&
            Physics::Raycast(made->transform()->position(), Vector3::down(), hit, Mathf::Infinity, ground))
            made->transform()->SetPosition(hit.point);
    }
    // Costumes are copied once and outlive a change of pet; a filled list skips this step.
    if (costumeListActive.empty()) {
        for (const PetItem& item : allPetItems) {
            // Only catalogue items of class OTHER are costumes, and a template must carry the
            // item's id as its `referenceItemName`.
            if (item.classPetItem != ClassPetItem::OTHER) continue;
            for (const auto& costume : costumeList) {
                if (!costume || costume->referenceItemName != item.id) continue;
                GameObject* copy = Object::Instantiate(costume->gameObject(), nullptr);
                if (!copy) continue;
                copy->name = costume->gameObject()->name;
                copy->SetActive(false);
                costumeListActive.emplace_back(copy->GetComponent<PetObjectItem>());
            }
        }
    }
    // Checked after the costumes, so those exist even if no pet was found. The hearts and the
    // balloon then stay without a parent until a later call succeeds.
    if (!petActiveInWorld) {
        Debug::LogError("<pet> - Pet Not Found: " + name);
        return;
    }
    Transform* pet = petActiveInWorld->transform();
    if (fxPetLove) {
        fxPetLove->transform()->SetParent(pet, false);
        // Detaching kept the world size, so the local scale may have changed: 1 under a pet of
        // scale 2 became 2. It is reset here.
        fxPetLove->transform()->localScale = Vector3::one();
        fxPetLove->transform()->localPosition = Vector3(0.0f, 1.0f, 0.0f);
    }
    if (petHint && petHint->balloonParent) {
        petHint->balloonParent->SetParent(pet, false);
        petHint->balloonParent->localScale = Vector3::one();
        petHint->balloonParent->localRotation = Quaternion::identity();
        petHint->balloonParent->localPosition = Vector3(0.0f, 1.8f, -1.0f);
    }
    // An empty id means that no object has to be removed by name.
    RefreshItemsActived("");
}

// Takes everything off first and then puts the active items back on, so it can be called again at
// any time. `last_id` names an item whose objects must go.
void PetsManager::RefreshItemsActived(const std::string& last_id) {
    ZukaPet* pet = PetNeeds::currentZukaPet();
    const std::size_t count = pet ? pet->activeItems.size() : 0;
    Debug::LogWarning("<pet> >> RefreshItemsActived() " + std::to_string(count) + " for " +
                      (petActiveInWorld ? petActiveInWorld->gameObject()->name : std::string()));
    if (petActiveInWorld) petActiveInWorld->gameObject()->SendMessage("SetClothes", false);
    for (auto& costume : costumeListActive)
        if (costume) costume->Release();
    if (!last_id.empty())
        for (GameObject* g : ActiveNamed(last_id)) Destroy(g);
    // Placed after the clean-up on purpose: without a current pet the coat and costumes still come
    // off.
    if (!pet) return;
    // The pet view scenes hold the house; the houses menu and the scene choice do not.
    const std::string scene = SceneManager::GetActiveScene().name();
    const bool petScene = scene == SceneName(SCENE::PetView) || scene == SceneName(SCENE::PetViewVR) ||
                          scene == PetTemplates::PET_VIEW_AR;
    // Walks a copy of the list, so a change to `activeItems` during the calls below cannot break
    // the loop.
    for (const std::string& id : std::vector<std::string>(pet->activeItems)) {
        // These coats belong to the pet's own model and are switched by message, not nested like
        // the costumes.
        if (id == "pet_dog_coat_sunshine" || id == "pet_cat_coat_sunshine") {
            if (petActiveInWorld) petActiveInWorld->gameObject()->SendMessage("SetClothes", true);
        } else if (id == "pet_cat_house" || id == "pet_cat_bed_normal" || id == "pet_dog_house") {
            // Skips only the house; the costumes later in the list are still applied.
            if (!petScene) continue;
            Debug::LogWarning("<pet> - Need set: " + id);
            const std::optional<PetItem> petItem = PetItems::GetPetItem(id);
            if (!petItem) continue;
            if (PetObjectItem* t = GetPetObjectItem(id, *petItem)) SetItemInScene(t, *petItem);
        } else {
            for (auto& costume : costumeListActive)
                if (costume && costume->gameObject()->name == id) {
                    costume->Nest(petActiveInWorld.get());
                    break;
                }
        }
    }
}

// Returns the template itself, not a copy; `CreatePetObjectItem` makes the object for the scene.
// The item's class picks the list, and the first matching `referenceItemName` wins.
PetObjectItem* PetsManager::GetPetObjectItem(const std::string& name, const PetItem& petItem) const {
    const std::vector<Ref<PetObjectItem>>* list = nullptr;
    const char* kind = "";
    switch (petItem.classPetItem) {
        case ClassPetItem::FOOD: list = &foodsList, kind = "FOOD"; break;
        case ClassPetItem::TOY: list = &toysList, kind = "TOY"; break;
        case ClassPetItem::ENERGY: list = &energyList, kind = "ENERGY"; break;
        // Costumes have no list here; returning now also keeps `list` from being null in the loop
        // below.
        case ClassPetItem::OTHER: return nullptr;
    }
    for (const auto& temp : *list) {
        if (!temp || temp->referenceItemName != name) continue;
        Debug::Log(std::string("<pet> GetPetObjectItem() FOUND ") + kind +
                   " - temp.referenceItemName: " + temp->gameObject()->name + " == item: " + name);
        return temp.get();
    }
    return nullptr;
}

void PetsManager::InstantiateItem(const ZukaItemCatalog& itemCatalog, const PetItem& petItem) {
    if (!petActiveInWorld) return;
    if (petLastItem || !itemsHistory.empty()) {
        // If a single-instance item is already out, no second one is made. Touching a house again
        // sends the pet to it instead.
        for (auto& existing : itemsHistory) {
            if (!existing || existing->referenceItemName != itemCatalog.name || existing->allowMultipleInstances)
                continue;
            if (existing->houseBehaviour) {
                ZukaPet* pet = PetNeeds::currentZukaPet();
                // The energy is given only below 25: a pet at 24 gets the call with 5, a pet at 25
                // does not.
                if (pet && pet->sleep < 25.0f) pet->AddEnergy(5);
                GoToHouse(existing->transform()->position());
            }
            return;
        }
        if (PetObjectItem* last = petLastItem.get()) {
            // The previous item goes if it is neither indestructible nor used yet. A used or
            // indestructible one stays, unless `destroyIfOtherItemIsUsed` is set.
            if ((!last->indestructible && !last->wasUsed) || last->destroyIfOtherItemIsUsed)
                Destroy(last->gameObject());
        }
    }
    Debug::LogWarning("<pet> - InstantiateItem - Try to create: " + itemCatalog.name + " " +
                      std::to_string(static_cast<int>(petItem.classPetItem)));
    if (DataManager::instance) DataManager::instance->LogEvent("pet_view", "item_used", itemCatalog.name);
    if (PetObjectItem* t = GetPetObjectItem(itemCatalog.name, petItem)) {
        // A new copy is handed over through `itemTemp`, which the next line puts into the history.
        CreatePetObjectItem(t, petItem);
        itemsHistory.push_back(itemTemp);
    } else {
        Debug::LogWarning(petItem.classPetItem == ClassPetItem::OTHER ? " - OTHER"
                                                                      : " - Prefab NOT FOUND for item option touch");
    }
}

void PetsManager::GoToHouse(Vector3 houseLocation) {
    if (petActiveInWorld) petActiveInWorld->gameObject()->SendMessage("ActionWantToRest", houseLocation);
}

void PetsManager::CreatePetObjectItem(PetObjectItem* item, const PetItem& petItem) {
    if (!item) return;
    // Allows one active house of a kind. The search by name works because each spawned copy is
    // renamed to its `referenceItemName` below.
    if (item->houseBehaviour && !ActiveNamed(item->referenceItemName).empty()) return;
    GameObject* made = Object::Instantiate(item->gameObject(), nullptr);
    if (!made) return;
    made->transform()->SetPosition(GetCamLookDirection());
    made->transform()->SetRotation(Quaternion::identity());
    auto* spawned = made->GetComponent<PetObjectItem>();
    itemTemp = spawned;
    petLastItem = spawned;
    spawned->petItem = petItem;
    made->name = spawned->referenceItemName;
    // A `spawnAt` other than zero overrides the spot in front of the camera.
    if (spawned->spawnAt != Vector3::zero()) made->transform()->SetPosition(spawned->spawnAt);
    made->transform()->localRotation = Quaternion::identity();
    // Comes after item data, name and position are set, so the pet is given a finished item.
    if (petActiveInWorld) petActiveInWorld->ActionStareNewItem(spawned);
    // Nesting items are attached to the main camera; without one they stay where they were
    // spawned.
    if (spawned->objectNest)
        if (Camera* cam = Camera::main()) spawned->Nest(cam->transform());
}

void PetsManager::SetItemInScene(PetObjectItem* iT, const PetItem& petItem) {
    if (!iT) return;
    Debug::Log("<pet> >> SetItemInScene " + petItem.id);
    // The last copy is named after its `referenceItemName` and `iT` after its template file, so
    // the test recognises the same item only when both names agree.
    if (!petLastItem || petLastItem->gameObject()->name != iT->gameObject()->name) CreatePetObjectItem(iT, petItem);
    if (!iT->houseBehaviour) return;
    if (inARMode && petActiveInWorld) {
        Transform* pet = petActiveInWorld->transform();
        // Two units ahead of the pet, at the height `yAR`: a pet at (0, 0, 1) facing +z gives (0,
        // yAR, 3).
        housePosition = pet->position() + 2.0f * pet->forward();
        housePosition.y = yAR;
    } else if (petLastItem) {
        // Outside AR the place lies one unit ahead of the spawned item, so this has to follow the
        // creation above.
        housePosition = petLastItem->transform()->position() + petLastItem->transform()->forward();
    }
}

void PetsManager::PetItemStartFollow(PetObjectItem* petObjectItem) {
    if (petActiveInWorld) petActiveInWorld->gameObject()->SendMessage("FollowItem", petObjectItem);
}

void PetsManager::PetItemDragFollow(PetObjectItem* petObjectItem) {
    if (petActiveInWorld) petActiveInWorld->gameObject()->SendMessage("LookDragItem", petObjectItem);
}

void PetsManager::SetGyro(bool active) {
    // Has no effect until `UpdateReviews` has found the NoGyro component.
    if (noGyro) noGyro->SetEnabled(active);
}

// A pet sound is looked up with the pet's name added: "eat" for "pet_dog_1" means the clip
// "eat_pet_dog_1". A global sound uses the reference as it stands.
void PetsManager::PlaySound(const std::string& soundRef, bool isGlobal) {
    if (!audioSource) return;
    const std::string petName = petActiveInWorld ? petActiveInWorld->gameObject()->name : std::string();
    const std::string name = isGlobal ? soundRef : soundRef + "_" + petName;
    auto find = [&](const std::string& clip) -> AudioClipPtr {
        for (const auto& c : petsSounds)
            if (c && c->name == clip) return c;
        return nullptr;
    };
    if (AudioClipPtr clip = find(name)) {
        // Global sounds may overlap others, while a pet sound is dropped if something is playing.
        // The return below still applies, so a dropped sound does not lead to the idle clip.
        if (isGlobal || !audioSource->isPlaying()) audioSource->PlayOneShot(clip);
        return;
    }
    // Reached when no clip matched, for global sounds as well: the pet's idle clip stands in if
    // the source is silent.
    if (AudioClipPtr idle = find("idle_" + petName); idle && !audioSource->isPlaying()) audioSource->PlayOneShot(idle);
}

void PetsManager::PreviewScreen(Transform* hotSpot) {
    if (!petActiveInWorld) return;
    // A null `hotSpot` is the request to leave the preview.
    if (hotSpot)
        petActiveInWorld->EnablePreviewMode(hotSpot);
    else
        petActiveInWorld->DisablePreviewMode();
}

void PetsManager::ReloadScene() { SceneManager::LoadScene(SceneManager::GetActiveScene().name()); }

}  // namespace vandoria
