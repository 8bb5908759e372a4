/*
 * Sizes the pieces of the canvas once from its rectangle, mostly as shares of the height so that
 * the square pieces stay square. The started flag lets Init be called ahead of Start without doing
 * the work twice.
 */
#include "games/letters/K_LLV_SPC/SpaceLettersCanvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(SpaceLettersCanvas);

using engine::Vector2;

void SpaceLettersCanvas::Start() { Init(); }

void SpaceLettersCanvas::Init() {
    if (started) return;
    started = true;
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect) {
        widthCanvas = rect->rect().width;
        heightCanvas = rect->rect().height;
    }
    const float W = widthCanvas, H = heightCanvas;
    // A canvas 800 high gives a circle of 184, a letter view of 104, a panel of 80 and a card of
    // 184.
    if (circleRect) circleRect->SetSizeDelta(Vector2(H * CIRCLE_SHARE, H * CIRCLE_SHARE));
    if (letterViewRect) letterViewRect->SetSizeDelta(Vector2(H * LETTER_VIEW_SHARE, H * LETTER_VIEW_SHARE));
    heightPanelWatermark = H * PANEL_SHARE;
    if (panelWatermarkRect) panelWatermarkRect->SetSizeDelta(Vector2(W + 10.0f, heightPanelWatermark));
    if (cardWinnerRect) cardWinnerRect->SetSizeDelta(Vector2(H * CARD_SHARE, H * CARD_SHARE));
    if (uiTextArab) uiTextArab->gameObject()->SetActive(false);
}

}  // namespace vandoria
