#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Text.h"

namespace vandoria {

// The finish screen's coin counter.
class NewUICoinsIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textNumbersCoins;

    // After `delay` seconds, shows current + 1 ... target, one value per frame; nothing
    // when current is not below target.
    engine::Routine SetTextCoinsProgressively(int current, int target, int delay);
};

}  // namespace vandoria
