#pragma once
// The space game's canvas: sizes its aiming circle, the letter to find, the bottom panel and
// the word card from the canvas rectangle, once.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria {

class SpaceLettersCanvas : public engine::Behaviour {
public:
    static constexpr float CIRCLE_SHARE = 0.23f;
    static constexpr float LETTER_VIEW_SHARE = 0.13f;
    static constexpr float PANEL_SHARE = 0.10f;
    static constexpr float CARD_SHARE = 0.23f;

    engine::Ref<engine::RectTransform> circleRect, letterViewRect, panelWatermarkRect, cardWinnerRect;
    engine::Ref<engine::Text> uiTextArab;
    float widthCanvas = 0.0f, heightCanvas = 0.0f, heightPanelWatermark = 0.0f;
    bool started = false;

    // Called before the first frame: Init.
    void Start() override;
    // Once: the pieces sized from the canvas (W x H); the Arabic text hidden.
    void Init();
};

}  // namespace vandoria
