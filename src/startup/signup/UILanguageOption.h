#pragma once
// One language button of the sign-up's languages view, in the primary or the secondary row.
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include "core/text/LanguageCode.h"

namespace vandoria {

class UILanguageOption : public engine::Behaviour {
public:
    LANGUAGE optionLang = LANGUAGE::_null;
    bool primaryRow = true;
    bool selected = false;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::SpritePtr spriteLangNormal, spriteLangSelected;

    // Loads the two pictures, shows the white one and binds the button.
    void Awake() override;
    void TouchLanguageOption();
    void SetNormalState();
    void SetSelectedState();

    // "ui_spanish", "ui_english", "ui_arab" or "ui_portuguese".
    static std::string KeyOf(LANGUAGE l);
};

}  // namespace vandoria
