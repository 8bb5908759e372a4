/*
 * Keeps a text widget in step with the current language. Start shows the first text, then a
 * coroutine that lives while the component is enabled compares DataManager::lang with firstLang
 * and calls SetText again after a change. changedLang carries a noticed change over to the tick at
 * which the tables are ready.
 */
#include "core/text/I18nText.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Text.h"

#include "core/data/DataManager.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

ENGINE_COPYABLE(I18nText);

void I18nText::Start() {
    changedLang = false;
    firstLang = DataManager::lang;
    text = GetComponent<engine::Text>();
    if (text) SetText();
}

void I18nText::OnEnable() { update_ = StartCoroutine(UpdateCR()); }

// firstLang survives the stop, so a language change made while disabled is noticed by the
// coroutine of the next OnEnable.
void I18nText::OnDisable() { StopCoroutine(update_); }

void I18nText::SetText() {
    if (!text) return;
    std::string value;
    switch (type) {
        case TYPE_I18nText::UI: value = DataManager::GetTextUI(key); break;
        case TYPE_I18nText::Companion: value = DataManager::GetTextCompanion(key); break;
        case TYPE_I18nText::Activities: value = DataManager::GetTextActivities(key); break;
        case TYPE_I18nText::Words: value = DataManager::GetTextWords(key); break;
        case TYPE_I18nText::NamesCharacters: value = DataManager::GetTextNameCharacter(key); break;
        case TYPE_I18nText::PetCatalog: value = DataManager::GetTextPetCatalog(key); break;
        // Returning here leaves the widget's present text alone.
        default: engine::Debug::LogError("<text> - Not set text " + key); return;
    }
    // Upper-casing comes after the lookup, so `key` keeps its own case.
    text->text = uppercase ? UnicodeText::ToUpper(value) : value;
}

engine::Routine I18nText::UpdateCR() {
    for (;;) {
        if (DataManager::instance && DataManager::lang != firstLang) {
            firstLang = DataManager::lang;
            changedLang = true;
        }
        // A change seen while a table is loading is applied at a later tick.
        if (changedLang && DataManager::isTextAppReady) {
            // Cleared before the text is written, so one change causes one refresh.
            changedLang = false;
            SetText();
        }
        co_await engine::Wait::Seconds(1.0f);
    }
}

}  // namespace vandoria
