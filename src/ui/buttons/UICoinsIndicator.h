#pragma once
// The current child's coins: one in the top bar, one in the world HUD.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UICoinsIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> coinCounter;
    engine::Ref<engine::Text> textNumbersCoins;
    bool inMain = false;  // the top bar's indicator
    float numberWidthMeasure = 20.0f;
    float numberPosXMeasure = 3.0f;
    float initPosXCoinCounter = 42.1f;
    float initPosYCoinCounter = -23.2f;
    float initWidthCoinCounter = 233.69f;  // 57.3 in the top bar
    bool doneSet = false;
    static constexpr float TIME_PRO_COINS = 4.0f;

    // Called when enabled / disabled: starts / stops the fill routine.
    void OnEnable() override;
    void OnDisable() override;

    // Fills the indicator once a current child (or student) exists.
    void SetDataCoins();
    // Shows the current coins and resizes the counter; call after every change.
    void RefreshCoins();
    void ReviewSizeCoinCounter();
    engine::Routine SetTextCoinsProgressively(int current, int target);

private:
    engine::Routine Fill();
    engine::Coroutine fill_;
};

}  // namespace vandoria
