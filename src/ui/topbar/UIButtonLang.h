#pragma once
// One language choice of the top bar's language pop-up.
#include "engine/scene/Component.h"

#include "core/text/LanguageCode.h"

namespace vandoria {

class UIMain;

class UIButtonLang : public engine::Behaviour {
public:
    engine::Ref<UIMain> uiMain;
    LANGUAGE myLang = LANGUAGE::_null;

    // The choice's touch: the top bar switches to myLang.
    void SetLang();
};

}  // namespace vandoria
