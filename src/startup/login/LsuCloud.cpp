/*
 * Sizes the cloud from the hub's input field and moves it by its anchored position. Init records
 * the home position that the return moves use, so it has to run before anything shifts the cloud.
 */
#include "startup/login/LsuCloud.h"

#include "engine/scene/ObjectCopy.h"

#include "startup/login/LsuManager.h"

namespace vandoria {

ENGINE_COPYABLE(LsuCloud);

engine::RectTransform* LsuCloud::Rect() const {
    if (!cloudObject) return nullptr;
    return dynamic_cast<engine::RectTransform*>(cloudObject->transform());
}

void LsuCloud::Init() {
    SetSizeCloudNormal();
    if (engine::RectTransform* r = Rect()) originalPosCloud = r->anchoredPosition();
}

void LsuCloud::SetSize(float widthFactor) {
    engine::RectTransform* r = Rect();
    const LsuManager* h = LsuManager::instance();
    // With an input field of 600 by 100 the normal cloud is 600 by 180 and the extended one 660 by
    // 180.
    if (r && h) r->SetSizeDelta({widthFactor * h->wInputField, 1.8f * h->hInputField});
}

void LsuCloud::SetSizeCloudNormal() { SetSize(1.0f); }

void LsuCloud::SetSizeCloudExtend() { SetSize(1.1f); }

void LsuCloud::MoveCloudEnterCompanion() {
    engine::RectTransform* r = Rect();
    if (!r) return;
    const LsuManager* h = LsuManager::instance();
    r->SetAnchoredPosition({0.0f, -0.8f * (h ? h->width : 0.0f)});
    StartCoroutine(MoveCloudTop());
}

engine::Routine LsuCloud::MoveCloudTop() {
    co_await engine::Wait::Seconds(1.0f);
    const LsuManager* h = LsuManager::instance();
    const float speed = h && h->isTablet ? 400.0f : 300.0f;
    // Without a glider the cloud jumps straight to the recorded place, so it is never left below
    // the screen.
    if (cloudPosition)
        cloudPosition->MoveToOriginalPosition(speed);
    else if (engine::RectTransform* r = Rect())
        r->SetAnchoredPosition(originalPosCloud);
}

void LsuCloud::ScaleHeight(float k) {
    // Works on the current height, so calls add up: 100 becomes 65, then 42.25. Up followed by
    // centre gives 87.75, not 100; only MoveCloudOriginalPos restores the exact place. The
    // horizontal offset is set to 0.
    if (engine::RectTransform* r = Rect()) r->SetAnchoredPosition({0.0f, k * r->anchoredPosition().y});
}

void LsuCloud::MoveCloudUp() { ScaleHeight(0.65f); }

void LsuCloud::MoveCloudCenter() { ScaleHeight(1.35f); }

void LsuCloud::MoveCloudOriginalPos() {
    if (engine::RectTransform* r = Rect()) r->SetAnchoredPosition(originalPosCloud);
}

}  // namespace vandoria
