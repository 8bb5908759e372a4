#pragma once
// The flag pictures and the name key of one language in the top bar.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

#include "core/text/LanguageCode.h"

namespace vandoria {

struct UILanguageIcon {
    LANGUAGE lang = LANGUAGE::_null;
    std::string ui18 = "ui_lang";             // text key of the language's name
    std::shared_ptr<engine::Sprite> iconOn;   // the language is in use
    std::shared_ptr<engine::Sprite> iconOff;  // otherwise
};

}  // namespace vandoria
