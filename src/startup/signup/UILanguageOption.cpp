/*
 * Shows one language flag in its normal or selected look and carries out a touch on it. A touch
 * lets LsuLanguage review the rows, logs the choice, plays a voice clip and then stores the
 * language record on the parent, as first or secondary language depending on primaryRow.
 */
#include "startup/signup/UILanguageOption.h"

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "core/text/LangHelper.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "startup/login/LsuLanguage.h"
#include "startup/login/LsuManager.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(UILanguageOption);

namespace {
const engine::Color kWhite = engine::Color::white();
const engine::Color kGreen = engine::Color::FromBytes(22, 204, 144);
}  // namespace

// English is the fallback for EN and for a value without a case of its own.
std::string UILanguageOption::KeyOf(LANGUAGE l) {
    switch (l) {
        case LANGUAGE::ES: return "ui_spanish";
        case LANGUAGE::AR: return "ui_arab";
        case LANGUAGE::PT: return "ui_portuguese";
        default: return "ui_english";
    }
}

// Sprites assigned beforehand are kept; only empty ones are loaded by the language's name.
void UILanguageOption::Awake() {
    const std::string base = "UI/language_button_" + LanguageLowerName(optionLang);
    if (!spriteLangNormal) spriteLangNormal = BuiltInSprite::Load(base + "_white");
    if (!spriteLangSelected) spriteLangSelected = BuiltInSprite::Load(base + "_green");
    SetNormalState();
    if (button)
        button->onClick.AddListener([self = engine::Ref<UILanguageOption>(this)] {
            if (self) self->TouchLanguageOption();
        });
}

// Changes only this option's look and flag. Without a sprite the image keeps the one it has and
// still takes the tint.
void UILanguageOption::SetNormalState() {
    selected = false;
    if (image) {
        if (spriteLangNormal) image->sprite = spriteLangNormal;
        image->color = kWhite;
    }
}

void UILanguageOption::SetSelectedState() {
    selected = true;
    if (image) {
        if (spriteLangSelected) image->sprite = spriteLangSelected;
        image->color = kGreen;
    }
}

void UILanguageOption::TouchLanguageOption() {
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuLanguage) return;
    h->lsuLanguage->ReviewLanguageOptions(*this);
    const std::string name(LanguageName(optionLang));
    if (DataManager::instance)
        DataManager::instance->LogEvent("sign_up",
                                        std::string("lang_selected_primary_") + (primaryRow ? "True" : "False"), name);
    const std::string key = KeyOf(optionLang);
    // The folder follows the sign-up's interface language and the file name the touched one, so
    // Spanish ends in "sign_up_companion_ui_spanish". A clip that is not found is logged and the
    // touch goes on.
    const std::string path = "Companion/Sounds/LogIn SignUp/" +
                             std::string(LanguageName(LangHelper::signUpUILanguage)) + "/sign_up_companion_" + key;
    engine::AudioClipPtr clip = engine::LoadAudioClip(path);
    if (!clip)
        engine::Debug::LogError("<error> - AudioClip NULL");
    else if (ViewManager::instance && ViewManager::instance->audioSource)
        ViewManager::instance->audioSource->PlayOneShot(clip);
    // Looked up again, as the calls above may have changed what the hub holds.
    h = LsuManager::instance();
    if (!h || !h->lsuLanguage) return;
    // Stays empty when the language is not found, and the parent then keeps the language it had.
    std::optional<Language> record;
    if (DataManager::instance) record = DataManager::instance->GetLanguageByIsocode(name);
    if (primaryRow) {
        // Only the first language goes through this change; the secondary one just updates the
        // cloud's text.
        h->lsuLanguage->MakeChangesByLanguageSelected(key, optionLang);
        if (h->parent && record) h->parent->language = *record;
    } else {
        if (h->parent && record) h->parent->secondaryLanguage = *record;
        h->lsuLanguage->ChangeCloudText(key);
    }
}

}  // namespace vandoria
