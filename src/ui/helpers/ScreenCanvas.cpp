/*
 * Builds the root object of a screen canvas and returns it inactive, so the caller has to activate
 * it once its content is in place.
 */
#include "ui/helpers/ScreenCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"

namespace vandoria {

using namespace engine;

RectTransform* CreateScreenCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    RectTransform* root = RectTransform::Create(name, parent);
    GameObject* go = root->gameObject();
    // Comes before the components are added, so their settings are in place before the object is
    // first active.
    go->SetActive(false);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPhysicalSize;
    scaler->defaultSpriteDPI = 96.0f;
    scaler->fallbackScreenDPI = 96.0f;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<GraphicRaycaster>();
    return root;
}

}  // namespace vandoria
