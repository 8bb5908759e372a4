/*
 * Keeps the chosen languages in step across the option rows, DataManager's static languages, the
 * preferences, the parent records and the loaded text table. After a login the parent's record
 * leads; on the languages view the selected options lead, and primaryUserSelected and
 * extraUserSelected are read back from the rows before SaveLangOptions applies them.
 * LANGUAGE::_null stands for no choice in a row.
 */
#include "startup/login/LsuLanguage.h"

#include "engine/core/Ascii.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "core/text/TextTable.h"
#include "startup/forms/UICloudMessages.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuView.h"
#include "startup/signup/UILanguageOption.h"
#include "ui/helpers/UIButtonContinue.h"

namespace vandoria {

ENGINE_COPYABLE(LsuLanguage);

void LsuLanguage::SetLanguageUserLogged() {
    DataManager* data = DataManager::instance;
    if (!data) return;
    data->SetLanguageUserAccount();
    Parent& parent = data->zukaUser.parent;
    const std::string primary = engine::Ascii::ToUpper(parent.language.isoCode);
    const std::string inUse = engine::PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE);
    // Compared in upper case, so es and ES count as equal. When the language already matches, the
    // method ends here and the secondary language below is not filled in either.
    if (primary.empty() || primary == engine::Ascii::ToUpper(inUse)) return;
    engine::PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, primary);
    const LANGUAGE lang = DataManager::GetLanguageEnumByIsoCode(primary);
    DataManager::lang = DataManager::lang_base = lang;
    DataManager::LoadI18NText(TextTable::FileNameFor(lang));
    LsuManager* h = LsuManager::instance();
    // Comes after the new text table is loaded, so the message already on the cloud is set again
    // in the new language.
    if (h && h->lsuCloud && h->lsuCloud->cloud && !UICloudMessages::lastMsg.empty())
        h->lsuCloud->cloud->SetLastTextMsg(UICloudMessages::lastMsg);
    // A secondary language already in the record is kept; only a missing one is filled from the
    // current extra language and saved.
    if (parent.secondaryLanguage.isoCode.empty()) {
        parent.secondaryLanguage = Language(std::string(LanguageName(DataManager::lang_ext)));
        data->SaveZukaUserData();
    }
}

namespace {
LANGUAGE FirstSelected(const std::vector<engine::Ref<UILanguageOption>>& row) {
    for (const auto& o : row)
        if (o && o->selected) return o->optionLang;
    return LANGUAGE::_null;
}

// Touches every option in the row, so a language that the row does not offer leaves nothing
// selected.
void Select(std::vector<engine::Ref<UILanguageOption>>& row, LANGUAGE lang) {
    for (auto& o : row) {
        if (!o) continue;
        if (o->optionLang == lang)
            o->SetSelectedState();
        else
            o->SetNormalState();
    }
}
}  // namespace

void LsuLanguage::InitLanguageOptions() {
    Select(languageOptionsNative, DataManager::lang_base);
    Select(languageOptionsExtra, DataManager::lang_ext);
    // Read back from the rows instead of copied from DataManager: a stored language without an
    // option gives _null, and with a _null primary the save below does nothing.
    primaryUserSelected = FirstSelected(languageOptionsNative);
    extraUserSelected = FirstSelected(languageOptionsExtra);
    SaveLangOptions();
}

void LsuLanguage::ReviewLanguageOptions(UILanguageOption& opt) {
    auto& own = opt.primaryRow ? languageOptionsNative : languageOptionsExtra;
    auto& other = opt.primaryRow ? languageOptionsExtra : languageOptionsNative;
    for (auto& o : own)
        if (o) o->SetNormalState();
    // With ES as primary and EN as secondary, touching EN in the primary row clears EN here. The
    // secondary choice becomes _null and the continue button is disabled until another one is
    // picked.
    for (auto& o : other)
        if (o && o->selected && o->optionLang == opt.optionLang) o->SetNormalState();
    // Has to follow the resets, since the touched option's own row was cleared as a whole.
    opt.SetSelectedState();
    primaryUserSelected = FirstSelected(languageOptionsNative);
    extraUserSelected = FirstSelected(languageOptionsExtra);
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuView || !h->lsuView->buttonContinue) return;
    if (primaryUserSelected != LANGUAGE::_null && extraUserSelected != LANGUAGE::_null)
        h->lsuView->buttonContinue->EnableButtonContinue();
    else
        h->lsuView->buttonContinue->DisableButtonContinue();
}

void LsuLanguage::MakeChangesByLanguageSelected(const std::string& langName, LANGUAGE) {
    // The choices are applied first, which loads the new text table before the cloud's text is
    // set.
    SaveLangOptions();
    ChangeCloudText(langName);
}

void LsuLanguage::ChangeCloudText(const std::string& langName) {
    LsuManager* h = LsuManager::instance();
    if (h && h->lsuCloud && h->lsuCloud->cloud) h->lsuCloud->cloud->SetLastTextMsg(langName);
}

void LsuLanguage::SaveLangOptions() {
    DataManager* data = DataManager::instance;
    // Without a primary language nothing is written, not even a chosen secondary one.
    if (!data || primaryUserSelected == LANGUAGE::_null) return;
    DataManager::lang = DataManager::lang_base = primaryUserSelected;
    const std::string primary(LanguageName(primaryUserSelected));
    engine::PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, primary);
    const std::string extra(extraUserSelected == LANGUAGE::_null ? "" : LanguageName(extraUserSelected));
    // With no secondary choice, the earlier extra language stays in DataManager, the preferences
    // and both parent records.
    if (!extra.empty()) {
        DataManager::lang_ext = extraUserSelected;
        engine::PlayerPrefs::SetString(DataManager::USER_LANG_EXT_SELECTED, extra);
    }
    LsuManager* h = LsuManager::instance();
    if (h && h->parent) {
        // The hub's record takes the full entry looked up by code, or a blank Language when the
        // code is not found; the stored parent below gets one built from the code alone. This
        // method does not call SaveZukaUserData, so the records change in memory only.
        h->parent->language = data->GetLanguageByIsocode(primary).value_or(Language{});
        if (!extra.empty()) h->parent->secondaryLanguage = data->GetLanguageByIsocode(extra).value_or(Language{});
    }
    data->zukaUser.parent.language = Language(primary);
    if (!extra.empty()) data->zukaUser.parent.secondaryLanguage = Language(extra);
    DataManager::LoadI18NText("nuvix_" + engine::Ascii::ToLower(primary));
}

}  // namespace vandoria
