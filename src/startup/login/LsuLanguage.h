#pragma once
// The family's two languages: aligned with the logged parent's, or chosen on the sign-up's
// languages view (a primary and a secondary row that exclude each other's language).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "core/text/LanguageCode.h"

namespace vandoria {

class UILanguageOption;

class LsuLanguage : public engine::Behaviour {
public:
    std::vector<engine::Ref<UILanguageOption>> languageOptionsNative;  // primary row
    std::vector<engine::Ref<UILanguageOption>> languageOptionsExtra;   // secondary row
    LANGUAGE primaryUserSelected = LANGUAGE::_null;
    LANGUAGE extraUserSelected = LANGUAGE::_null;

    void SetLanguageUserLogged();

    // View 3 shown: the stored choices are selected and applied.
    void InitLanguageOptions();
    // An option touched: its row and the other row's same language reset, it is selected.
    void ReviewLanguageOptions(UILanguageOption& opt);
    void MakeChangesByLanguageSelected(const std::string& langName, LANGUAGE optionLang);
    // The cloud shows the UI text `langName`, without voice.
    void ChangeCloudText(const std::string& langName);
    // Applies both choices: languages, preferences, parent records and the text table.
    void SaveLangOptions();
};

}  // namespace vandoria
