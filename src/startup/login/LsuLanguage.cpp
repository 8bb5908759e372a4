#include "startup/login/LsuLanguage.h"

#include "engine/core/Ascii.h"
#include "engine/platform/PlayerPrefs.h"

#include "core/data/DataManager.h"
#include "core/text/TextTable.h"
#include "startup/forms/UICloudMessages.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuManager.h"

namespace vandoria {

void LsuLanguage::SetLanguageUserLogged() {
    DataManager* data = DataManager::instance;
    if (!data) return;
    data->SetLanguageUserAccount();
    Parent& parent = data->zukaUser.parent;
    const std::string primary = engine::Ascii::ToUpper(parent.language.isoCode);
    const std::string inUse = engine::PlayerPrefs::GetString(DataManager::USER_LANG_IN_USE);
    if (primary.empty() || primary == engine::Ascii::ToUpper(inUse)) return;
    engine::PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, primary);
    const LANGUAGE lang = DataManager::GetLanguageEnumByIsoCode(primary);
    DataManager::lang = DataManager::lang_base = lang;
    DataManager::LoadI18NText(TextTable::FileNameFor(lang));
    LsuManager* h = LsuManager::instance();
    if (h && h->lsuCloud && h->lsuCloud->cloud && !UICloudMessages::lastMsg.empty())
        h->lsuCloud->cloud->SetLastTextMsg(UICloudMessages::lastMsg);
    if (parent.secondaryLanguage.isoCode.empty()) {
        parent.secondaryLanguage = Language(std::string(LanguageName(DataManager::lang_ext)));
        data->SaveZukaUserData();
    }
}

}  // namespace vandoria
