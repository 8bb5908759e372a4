/*
 * Binds a component to the maintenance window held by the view service, sizes its parts from the
 * canvas and handles its button. AttachTo finds the parts and connects the touch, but sets no
 * sizes; SetSizeUI does that in a separate call and skips parts that were not found.
 */
#include "ui/windows/UIWindowsMaintenance.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "ui/helpers/CanvasMetrics.h"

namespace vandoria {

ENGINE_COPYABLE(UIWindowsMaintenance);

using engine::Vector2;
using engine::Vector3;

// All sizes follow from the canvas width; the height only moves the panel, by 5 percent of it. A
// phone canvas of 900 x 1600 gives a panel of 720 x 936 at y 80, and a button 500 wide and about
// 143 high at y -321. A tablet of the same width gets a panel 513 wide and a button 360 wide.
MaintenanceSizes MaintenanceSizes::For(float w, float h, bool tablet) {
    MaintenanceSizes s;
    s.wB = tablet ? w / 2.5f : w / 1.8f;
    s.hB = s.wB / 1.4f;
    s.wW = tablet ? w * 57.0f / 100.0f : w * 80.0f / 100.0f;
    s.hW = s.wW * 1.3f;
    s.panelPosition = Vector2(0.0f, h * 0.5f * 10.0f / 100.0f);
    s.titleSize = Vector2(s.wW, s.hB / 2.5f * 0.5f);
    s.titlePosition = Vector2(0.0f, s.hW * 12.0f / -100.0f);
    s.buttonSize = Vector2(s.wB, s.hB / 2.5f);
    s.buttonY = s.hB * -90.0f / 100.0f;
    return s;
}

void UIWindowsMaintenance::SetSizeUI() {
    const CanvasMetrics m = CanvasMetrics::Current();
    const MaintenanceSizes s = MaintenanceSizes::For(m.width, m.height, m.tablet);
    wW = s.wW;
    hW = s.hW;
    wB = s.wB;
    hB = s.hB;
    if (rectWindows) {
        rectWindows->SetSizeDelta(Vector2(wW, hW));
        rectWindows->localPosition = Vector3(0.0f, s.panelPosition.y, 0.0f);
    }
    if (textTitle) {
        textTitle->SetSizeDelta(s.titleSize);
        textTitle->SetAnchoredPosition(s.titlePosition);
    }
    if (button) {
        button->SetSizeDelta(s.buttonSize);
        // Only y and z are set; the button keeps the x it already has.
        button->localPosition = Vector3(button->localPosition.x, s.buttonY, 0.0f);
    }
}

void UIWindowsMaintenance::TouchButton() {
    // Without a view service there is no top bar to hide through it, so the window's own canvas
    // group is turned off before the scene loads.
    if (ViewManager::instance) {
        ViewManager::instance->HideUIMain();
        ViewManager::instance->ShowWindowMaintenance(false);
    } else {
        ViewManager::TurnOffCanvasGroup(canvasGroup.get());
    }
    engine::SceneManager::LoadScene(SceneName(SCENE::MainApp));
}

UIWindowsMaintenance* UIWindowsMaintenance::AttachTo(ViewManager& vm) {
    if (!vm.uIWindowsMaintenance) return nullptr;
    engine::GameObject* window = vm.uIWindowsMaintenance->gameObject();
    // An existing component is reused, so attaching again does not stack a second one on the
    // window.
    auto* self = window->GetComponent<UIWindowsMaintenance>();
    if (!self) self = window->AddComponent<UIWindowsMaintenance>();
    self->canvasGroup = vm.uIWindowsMaintenance;
    // The lookups depend on the child names "Windows" and "Title"; a child that is missing or is
    // no RectTransform gives null.
    auto* panel = dynamic_cast<engine::RectTransform*>(window->transform()->Find("Windows"));
    self->rectWindows = panel;
    if (panel) self->textTitle = dynamic_cast<engine::RectTransform*>(panel->Find("Title"));
    if (vm.buttonWindowsMaintenance) {
        self->button = dynamic_cast<engine::RectTransform*>(vm.buttonWindowsMaintenance->transform());
        // The listener holds a Ref and tests it on each touch, so a touch after the component is
        // destroyed does nothing.
        engine::Ref<UIWindowsMaintenance> ref(self);
        // Clearing first keeps one touch from running TouchButton twice after a repeated attach;
        // it also drops listeners added elsewhere.
        vm.buttonWindowsMaintenance->onClick.RemoveAllListeners();
        vm.buttonWindowsMaintenance->onClick.AddListener([ref]() {
            if (ref) ref->TouchButton();
        });
    }
    return self;
}

}  // namespace vandoria
