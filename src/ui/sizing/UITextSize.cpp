/*
 * Chooses a text's best-fit limits by device class and then destroys its own component, so the
 * fields count just once. On an iPhone, or with debugIphoneX set, the text keeps the limits it
 * has, but the component still goes.
 */
#include "ui/sizing/UITextSize.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/scene/ScreenUtils.h"

namespace vandoria {

ENGINE_COPYABLE(UITextSize);

void UITextSize::Awake() {
    text = GetComponent<engine::Text>();
    Apply();
}

void UITextSize::Update() { Apply(); }

void UITextSize::Apply() {
    if (!debugIphoneX && engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) {
        const bool tablet = ScreenUtils::DeviceDiagonalSizeInInches() > ScreenUtils::TABLET_DIAGONAL_INCHES;
        engine::Debug::Log(tablet ? "Is tablet" : "Is phone");
        if (text) {
            text->resizeTextMaxSize = tablet ? tabletSize : standardSize;
            // The lower limit stays untouched unless minSize is on.
            if (minSize) text->resizeTextMinSize = tablet ? tabletMinSize : standardPhoneMinSize;
        }
    }
    engine::Destroy(this);
}

}  // namespace vandoria
