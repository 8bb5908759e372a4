#pragma once
// A slot of the pet inventory: an owned item with its count, the plus slot that leads to the
// store, or an empty circle.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "backend/records/ZukaItem.h"
#include "core/pets/PetCatalog.h"

namespace vandoria {

class AnimateScaleUpDown;
class UIPetView;

class UIItemInventory : public engine::Behaviour {
public:
    enum class modeUIItem : int { MODE_EMPTY = 0, MODE_PLUS = 1, MODE_ITEM = 2 };
    // Badge width per character of the count, set by the last badge.
    static inline float spaceByCharacter = 0.0f;

    engine::Ref<engine::Image> imageItem;
    engine::Ref<engine::GameObject> plusSymbol, emptyCircle;
    engine::Ref<AnimateScaleUpDown> animateTouch;
    engine::Ref<engine::Text> textQuantity;
    engine::Ref<engine::RectTransform> barQuantity;
    engine::Ref<engine::Image> circleImage;
    engine::Ref<UIPetView> petView;
    PetItem petItem;
    ZukaItemCatalog itemCatalog;
    modeUIItem mode = modeUIItem::MODE_EMPTY;

    void SetMode(modeUIItem m);
    // The count badge: an h x h square for one character, wider for more.
    void SetQuantity(const std::string& text, float h);
    // The slot's button.
    void TouchUIItem();

private:
    engine::Routine ShrinkBack(float seconds);
};

}  // namespace vandoria
