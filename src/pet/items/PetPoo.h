#pragma once
// The droppings the pet leaves while the child is away: one for every started period of
// `pooEveryHour` hours since the last count, at most `maxPoopsAtSameTime` new ones a visit.
// The count and the time belong to the device (preferences).
#include <optional>
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class PetPoo : public engine::Behaviour {
public:
    static constexpr const char* SAVED_TIME = "pet_poo_saved_time";
    static constexpr const char* SAVED_AMOUNT = "pet_poo_saved_amount";
    static constexpr const char* POO_NAME = "Mr. Poo Poo";
    static constexpr const char* POO_PREFAB = "Pets/Prefabs/Other/pet_poop";
    static constexpr const char* SHOVEL_ICON = "Pets/Pet Store/Images/pet_all_shovel";

    struct State {
        engine::Ref<PetPoo> instance;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline engine::Ref<PetPoo>& instance = state().instance;

    engine::SpritePtr shovelIcon;
    bool cleanPooTimers = false;
    float pooEveryHour = 4.0f;
    engine::Ref<engine::GameObject> pooPrefab;
    std::string savedTimeString;
    int pooSavedAmount = 0;
    float pooRadiusSize = 5.0f;
    engine::Ref<engine::GameObject> pooContainer;
    int maxPoopsAtSameTime = 10;

    // Called when created: the stored count (capped) and time, the container.
    void Awake() override;
    // Called before the first update: the time stored on a first visit, then the count.
    void Start() override;
    // Called when removed: the instance is cleared when it is this one.
    void OnDestroy() override;

    void SaveTime();
    void PooHandler();
    void MakePoo();
    void SavePoo();
    void CleanPoo();
    void CleanAllPoo();

    // The local time (engine::LocalClock) as stored, "YYYY-MM-DD HH:MM:SS", and the hours
    // from a stored text to now: none for any other text or an impossible date.
    static std::string NowText(double hoursAgo = 0.0);
    static std::optional<double> HoursSince(const std::string& text);
};

}  // namespace vandoria
