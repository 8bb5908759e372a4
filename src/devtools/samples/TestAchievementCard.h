#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// Reads the card definitions of "VIS_NAT_1_Draw" and logs the question count of its card
// "CAC_MOIL" ("num: N").
class TestAchievementCard : public engine::Behaviour {
public:
    static constexpr const char* ACTIVITY = "VIS_NAT_1_Draw";
    static constexpr const char* CARD = "CAC_MOIL";

    // Called before the first frame: sets the activity code, loads its cards, logs the count.
    void Start() override;
};

}  // namespace vandoria
