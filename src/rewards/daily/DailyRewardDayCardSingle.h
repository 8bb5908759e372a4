#pragma once
// The card of one of days 1 to 6: the day's name, the reward's picture and "+quantity", in
// its normal, ready-to-claim (white on green, pulsing) or claimed (a tick over it) look.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

class AnimateScalePopUp;

class DailyRewardDayCardSingle : public engine::Behaviour {
public:
    engine::Ref<engine::Text> textDayName, textQuantity;
    engine::Ref<engine::Image> imageItem;
    engine::Color blue = engine::Color::FromBytes(0x2A, 0x5C, 0xC8);
    engine::Color green = engine::Color::FromBytes(0x00, 0xC2, 0x6E);
    engine::Color white = engine::Color::white();
    engine::Color yellow = engine::Color::FromBytes(0xE0, 0x8A, 0x00);
    engine::Color arena = engine::Color::FromBytes(0xFF, 0xF1, 0xD0);
    engine::Ref<engine::Image> imageBackgroud;
    engine::Ref<engine::GameObject> selectedMode;  // the claimed mark
    engine::Ref<AnimateScalePopUp> anim;

    void SetInfoDay(const std::string& dayName, const std::string& quantity, const engine::SpritePtr& sprite);
    void SetNormalStatus();
    void SetReadyToClaim();
    // On: the pulse runs; off: it stops and the card is back at scale 1.
    void SetPopUp(bool on);
    void SetClaimedStatus(bool claimed);
};

}  // namespace vandoria
