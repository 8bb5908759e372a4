#pragma once
// The day-7 card: a chest that opens on the claim to show its two or three rewards.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "rewards/daily/DailyCompoundItem.h"

namespace vandoria {

class AnimateScalePopUp;

class DailyRewardDayCardCompound : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> itemsModule;  // the row of rewards
    engine::Ref<engine::Text> textDayName;
    engine::Ref<engine::Image> imageChest;
    std::vector<engine::SpritePtr> imgsChests;  // 0 closed, 1 open
    engine::Color blue = engine::Color::FromBytes(0x2A, 0x5C, 0xC8);
    engine::Color green = engine::Color::FromBytes(0x00, 0xC2, 0x6E);
    engine::Color white = engine::Color::white();
    engine::Color yellow = engine::Color::FromBytes(0xE0, 0x8A, 0x00);
    engine::Color arena = engine::Color::FromBytes(0xFF, 0xF1, 0xD0);
    engine::Color purple = engine::Color::FromBytes(0x8E, 0x4D, 0xE8);
    engine::Ref<engine::Image> imageBackgroud;
    engine::Ref<engine::GameObject> selectedMode;
    std::vector<engine::Ref<DailyCompoundItem>> compundedItems;
    engine::Ref<AnimateScalePopUp> anim;

    // The day's name; every slot hidden, then slot i filled and shown for item i (items
    // beyond the slots are left out).
    void SetInfoDay(const std::string& dayName, const std::vector<DailyCompoundItemObject>& items);
    void SetNormalStatus();
    void SetReadyToClaim();
    void SetPopUp(bool on);
    void SetClaimedStatus(bool claimed);
    void SetChestClosed();
    void SetChestOpen();
    void ShowItems();
};

}  // namespace vandoria
