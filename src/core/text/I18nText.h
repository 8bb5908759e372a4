#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "core/text/LanguageCode.h"
#include "core/text/TextTable.h"

namespace engine {
class Text;
}

namespace vandoria {

// Shows the text of `key` from the current language's table on the text widget of its
// object, and follows language changes (checked once a second).
class I18nText : public engine::Behaviour {
public:
    std::string key;
    TYPE_I18nText type = TYPE_I18nText::UI;
    bool uppercase = false;
    engine::Ref<engine::Text> text;
    bool changedLang = false;
    LANGUAGE firstLang = LANGUAGE::_null;

    // Called before the first update: takes the language and shows the text.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Writes the looked-up text on the widget; nothing without one.
    void SetText();

private:
    engine::Routine UpdateCR();
    engine::Coroutine update_;
};

}  // namespace vandoria
