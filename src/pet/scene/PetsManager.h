#pragma once
// The manager of a pet scene: loads the pet, item, costume, sound and effect templates,
// places the child's current pet and dresses it, spawns the items the child uses, plays the
// pet's sounds and relays item events to the pet.
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/StaticReset.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "backend/records/ZukaItem.h"
#include "core/Links.h"
#include "core/pets/PetCatalog.h"

namespace vandoria {

class NoGyro;
class PetHint;
class PetObject;
class PetObjectItem;
class PetPoo;
class UIHintVR;
class UIPetValueIndicator;
class UIPetView;

class PetsManager : public engine::Behaviour, public PetViewLink {
public:
    struct State {
        engine::Ref<PetsManager> instance;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The scene's manager; null outside a pet scene.
    static inline engine::Ref<PetsManager>& instance = state().instance;

    // The folders of the built-in templates, clips and effects.
    static constexpr const char* PETS_FOLDER = "Pets/Prefabs/Pets";
    static constexpr const char* FOOD_FOLDER = "Pets/Prefabs/Items/Food";
    static constexpr const char* TOYS_FOLDER = "Pets/Prefabs/Items/Toys";
    static constexpr const char* ENERGY_FOLDER = "Pets/Prefabs/Items/Energy";
    static constexpr const char* COSTUMES_FOLDER = "Pets/Prefabs/Items/Costumes";
    static constexpr const char* SOUNDS_FOLDER = "Pets/Sounds";
    static constexpr const char* PET_TAG = "PetObject";
    static constexpr const char* GROUND_LAYER = "LayerHit";

    engine::Ref<UIHintVR> uiHintVR;
    engine::Ref<engine::Transform> gyroTransform;
    engine::Ref<UIPetView> petView;
    engine::Ref<PetHint> petHint;
    bool inARMode = false;
    float yAR = 0.0f;
    float itemsDistanceVR = 1.0f;
    float itemsDistanceAR = 0.6f;
    int petLayer = ~0;
    float minLoveRequired = 50.0f;
    float minSleepRequired = 30.0f;
    float sleepNapTime = 15.0f;
    engine::TexturePtr iconHeart;
    engine::Ref<engine::ParticleSystem> fxItemDestroy, fxPetLove, fxPetTap;
    // The hidden template objects of the pets, by name.
    std::vector<engine::Ref<engine::GameObject>> petsPrefabs;
    std::vector<engine::AudioClipPtr> petsSounds;
    engine::Ref<PetObject> petActiveInWorld;
    engine::Ref<PetPoo> petPoo;
    engine::Vector3 petLastPosition;
    engine::Ref<PetObjectItem> petLastItem;
    std::vector<engine::Ref<PetObjectItem>> itemsHistory;
    std::vector<engine::Ref<PetObjectItem>> costumeListActive;
    std::vector<engine::Ref<PetObjectItem>> toysList, foodsList, energyList, costumeList;
    std::vector<PetItem> allPetItems;
    engine::Ref<NoGyro> noGyro;
    engine::Ref<UIPetValueIndicator> lastPetValueIndicator;
    engine::Vector3 housePosition;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<PetObjectItem> itemTemp;
    float itemSpawnDistance = 1.2f;

    // Called when created: the instance, the sibling source and droppings, every template,
    // clip and effect.
    void Awake() override;
    // Called before the first update: the first pet, and the reviews every second.
    void Start() override;
    // Called when removed: the instance is cleared when it is this one.
    void OnDestroy() override;

    void InstantiatePet(const std::string& prefabNameOfPet, engine::Vector3 arPos, engine::Quaternion arRot);
    std::string GetCurrentPet() const;
    void UpdateReviews();
    engine::Vector3 GetCamLookDirection() const;
    void RefreshItemsActived(const std::string& last_id);
    void InstantiateItem(const ZukaItemCatalog& itemCatalog, const PetItem& petItem);
    void GoToHouse(engine::Vector3 houseLocation);
    PetObjectItem* GetPetObjectItem(const std::string& name, const PetItem& petItem) const;
    void CreatePetObjectItem(PetObjectItem* item, const PetItem& petItem);
    void SetItemInScene(PetObjectItem* iT, const PetItem& petItem);
    void PetItemStartFollow(PetObjectItem* petObjectItem);
    void PetItemDragFollow(PetObjectItem* petObjectItem);
    void SetGyro(bool active);
    void PlaySound(const std::string& soundRef, bool isGlobal);
    void PreviewScreen(engine::Transform* hotSpot);
    void ReloadScene();

    // The pet view's change of pet (PetViewLink): the new pet before the camera.
    void RefreshCheckmarksPetSelected() override;
    void ShowAvatarPetSelected() override;
    void InstantiatePet(const std::string& petID) override;

    // The template objects of a folder as hidden objects under `holder`, named after each
    // template; templates that make nothing are logged and passed over.
    static std::vector<engine::Ref<engine::GameObject>> LoadTemplates(const std::string& folder,
                                                                      engine::Transform* holder);

private:
    std::vector<engine::Ref<PetObjectItem>> LoadItems(const std::string& folder, bool logNames);
    engine::Ref<engine::ParticleSystem> MakeEffect(const std::string& name);
    engine::Routine Reviews();
    engine::Ref<engine::GameObject> templates_;
};

}  // namespace vandoria
