#pragma once
// One option of the melody list: its icon, title and achievement; a touch chooses it.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

class K5_LML_RMN;

class UIMelodyOption : public engine::Behaviour {
public:
    struct State {
        std::string lastOptionSelected;  // id of the option touched last
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::string& lastOptionSelected = state().lastOptionSelected;

    engine::Ref<engine::Text> textNameMelody, textAC;
    engine::Ref<engine::Image> imageIcon;
    std::string id;
    K5_LML_RMN* mainScript = nullptr;  // the game; it outlives its list
    engine::AudioClipPtr clipNameMelody;

    // Bound to the option's button.
    void Touch();
};

}  // namespace vandoria
