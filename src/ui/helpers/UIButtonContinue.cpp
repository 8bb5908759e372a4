/*
 * Drives a continue button's clickability, colours and arrow-or-loader picture. The enable and
 * disable methods set all three, so either one also ends a loading display. The two loader methods
 * change less: EnableLoader swaps the pictures and leaves clickability alone, while
 * EnableOnlyLoader ties clickability to the loader and leaves arrow and colours alone.
 */
#include "ui/helpers/UIButtonContinue.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(UIButtonContinue);

void UIButtonContinue::SetButton(bool enable) {
    if (!buttonContinue) return;
    // The trigger on the same object is switched along with the button, so that its event handlers
    // don't stay enabled while the button is off.
    if (auto* trigger = buttonContinue->gameObject()->GetComponent<engine::EventTrigger>()) trigger->SetEnabled(enable);
    buttonContinue->SetEnabled(enable);
}

void UIButtonContinue::EnableButtonContinue() {
    SetButton(true);
    if (imgBanner) imgBanner->color = colorEnableBanner;
    if (shadow) shadow->effectColor = colorEnableShadow;
    if (arrow) arrow->SetActive(true);
    if (loader) loader->SetActive(false);
}

void UIButtonContinue::DisableButtonContinue() {
    SetButton(false);
    if (imgBanner) imgBanner->color = colorDisableBanner;
    if (shadow) shadow->effectColor = colorDisableShadow;
    if (arrow) arrow->SetActive(true);
    if (loader) loader->SetActive(false);
}

void UIButtonContinue::EnableLoader(bool show) {
    if (show) {
        if (arrow) arrow->SetActive(false);
        if (loader) loader->SetActive(true);
        engine::Debug::Log("<ui><loader> - Show Loader False");
    } else {
        if (arrow) arrow->SetActive(true);
        if (loader) loader->SetActive(false);
        engine::Debug::Log("<ui><loader> - Show Arrow True");
    }
}

void UIButtonContinue::EnableOnlyLoader(bool show) {
    // Without a loader the button's state is left as it was, even for show = false.
    if (!loader) return;
    loader->SetActive(show);
    SetButton(!show);
}

// Stores nothing: the caller assigns the returned object to `arrow` or `loader` if the button is
// to manage it.
engine::GameObject* UIButtonContinue::AddIcon(engine::Transform* button, const std::string& name,
                                              const std::string& sprite, engine::Vector2 min, engine::Vector2 max) {
    auto* image =
        engine::RectTransform::CreateFilling(name, button, min, max)->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image->gameObject();
}

}  // namespace vandoria
