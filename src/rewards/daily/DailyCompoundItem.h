#pragma once
// One reward slot of the day-7 row, and the record the day-7 card is filled from.
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

struct DailyCompoundItemObject {
    engine::SpritePtr spr;
    int amount = 0;  // shown after "+"
};

class DailyCompoundItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textQuantity;
    engine::Ref<engine::Image> imageItem;

    void SetInfo(const DailyCompoundItemObject& item);
};

}  // namespace vandoria
