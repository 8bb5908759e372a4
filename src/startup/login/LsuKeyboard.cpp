/*
 * Polls the on-screen keyboard each frame and shifts the view container and the companion to
 * match. The opening step runs on every frame while the keyboard shows, so it follows a change of
 * height; the closing step runs once, guarded by statusMovedCanvas. The companion's resting place
 * is kept in between and put back at the end.
 */
#include "startup/login/LsuKeyboard.h"

#include <cmath>

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "startup/login/LsuCompanion.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuUiElements.h"

namespace vandoria {

ENGINE_COPYABLE(LsuKeyboard);

engine::Rect LsuKeyboard::AndroidArea(int screenWidth, int screenHeight) {
    // Integer division on both terms: a height of 1925 gives 962 - 192 = 770.
    return {0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight / 2 - screenHeight / 10)};
}

LsuManager* LsuKeyboard::hub() const { return LsuManager::instance(); }

float LsuKeyboard::CanvasScale() const {
    LsuManager* h = hub();
    // Keyboard heights are in screen pixels, so they are divided by this scale to get canvas
    // units: 768 pixels at scale 2 move the container by 384.
    const float s =
        (h && h->lsuUiElements && h->lsuUiElements->mainCanvas) ? h->lsuUiElements->mainCanvas->lossyScale().x : 1.0f;
    // A canvas not yet scaled (or a damaged scale) moves nothing off screen.
    return (std::isfinite(s) && s > 0.0f) ? s : 1.0f;
}

void LsuKeyboard::Update() {
    if (engine::TouchScreenKeyboard::visible()) {
        areaKeyboard = engine::Application::platform() == engine::RuntimePlatform::Android
                           ? AndroidArea(engine::Screen::width(), engine::Screen::height())
                           : engine::TouchScreenKeyboard::area();
        MoveCanvasOpenedKeyboard();
    } else if (statusMovedCanvas) {
        MoveCanvasClosedKeyboard();
    }
}

void LsuKeyboard::MoveCanvasOpenedKeyboard() {
    // Set before the early returns, so the closing step still runs even if nothing could be moved.
    statusMovedCanvas = true;
    const float h = areaKeyboard.height;
    // No height is known yet; everything stays put and the next frame tries again.
    if (h == 0.0f) return;
    LsuManager* hb = hub();
    if (!hb) return;
    const float scale = CanvasScale();
    if (hb->lsuUiElements && hb->lsuUiElements->containerView)
        hb->lsuUiElements->containerView->localPosition = {0.0f, h / scale, 0.0f};
    engine::GameObject* companion = hb->lsuCompanion ? hb->lsuCompanion->companion.get() : nullptr;
    if (!companion) return;
    engine::Transform* t = companion->transform();
    // Taken only on the first frame of an opening. Later frames would record the raised position
    // as the resting one.
    if (!doneLastPosition) {
        lastPositionCompanion = t->localPosition;
        doneLastPosition = true;
    }
    // The companion rises by 1.1 times the keyboard height, converted to its own units: 768 pixels
    // at scale 1 give 844.8 / 52.5, about 16.1. The result replaces its height instead of adding
    // to it, so repeating it each frame does not drift.
    t->localPosition = {lastPositionCompanion.x, (h + h / 10.0f) / scale / 52.5f, lastPositionCompanion.z};
}

void LsuKeyboard::MoveCanvasClosedKeyboard() {
    statusMovedCanvas = false;
    LsuManager* hb = hub();
    if (!hb) return;
    if (hb->lsuUiElements && hb->lsuUiElements->containerView)
        hb->lsuUiElements->containerView->localPosition = {0.0f, 0.0f, 0.0f};
    // Without a recorded place there is nothing valid to restore, so the companion is left where
    // it is.
    if (doneLastPosition && hb->lsuCompanion && hb->lsuCompanion->companion)
        hb->lsuCompanion->companion->transform()->localPosition = lastPositionCompanion;
    doneLastPosition = false;
}

}  // namespace vandoria
