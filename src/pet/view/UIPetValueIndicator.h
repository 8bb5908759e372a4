#pragma once
// A need bar of the pet screen's bottom bar (play, food or sleep): its fill follows the pet's
// level every second, the warnings follow the three levels, and the thrown item's first use
// is settled here.
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

#include <optional>
#include <string>

#include "backend/records/ZukaItem.h"
#include "core/pets/PetCatalog.h"

namespace vandoria {

class UIPetView;

class UIPetValueIndicator : public engine::Behaviour {
public:
    enum class INDICATOR : int { PLAY = 0, HUNGRY = 1, SLEEP = 2 };

    struct State {
        engine::Ref<UIPetValueIndicator> instance;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The bar made last (the sleep bar); null outside a pet scene.
    static inline engine::Ref<UIPetValueIndicator>& instance = state().instance;

    engine::Ref<engine::Image> imgIconItem;
    engine::Ref<engine::Image> imgFill;
    INDICATOR valueIndicator = INDICATOR::PLAY;
    engine::Ref<UIPetView> petView;
    bool done = false;

    // The item class the bar serves.
    ClassPetItem ItemClass() const { return static_cast<ClassPetItem>(static_cast<int>(valueIndicator)); }

    // Called when created: becomes the instance.
    void Awake() override { instance = this; }
    // Called before the first update: the screen, and the refresh every second.
    void Start() override;
    // Called when removed: the instance is cleared when it is this one.
    void OnDestroy() override;
    // The fill shows `value` (0 to 100).
    void ChangeValueFilled(float value);
    // The three warnings follow the current pet's levels.
    static void ApplyWarnings();
    // The bar's button: the item options of its class.
    void Touch();
    // The first use of the thrown item `id`: the back end is told, one unit is taken and
    // the bar's need raised (on the device also when the request fails, but not when the
    // session has expired).
    void DoneItem(const std::string& id);

private:
    engine::Routine Refresh();
    engine::Routine CallConsumeItem(ZukaItemCatalog entry, std::optional<PetItem> petItem);
    void ConsumeItem(const std::string& id, const std::optional<PetItem>& petItem);
};

}  // namespace vandoria
