/*
 * Fills a language record from a code or a device language number, both ending in SetPreset.
 */
#include "backend/records/Language.h"

namespace vandoria {

// The match is exact: "es" or "FR" selects no preset and the fields keep their defaults.
Language::Language(const std::string& code) {
    if (code == "ES")
        SetLanguageES();
    else if (code == "EN")
        SetLanguageEN();
    else if (code == "AR")
        SetLanguageAR();
    else if (code == "PT")
        SetLanguagePT();
}

void Language::SetPreset(const char* code, const char* presetName) {
    isoCode = code;
    name = presetName;
    // Uses the isoCode set above; without a resolver the id is 0.
    languageId = languageIdResolver ? languageIdResolver(isoCode) : 0;
}

void Language::SetLanguageES() { SetPreset("ES", "Spanish"); }
void Language::SetLanguageEN() { SetPreset("EN", "English"); }
void Language::SetLanguageAR() { SetPreset("AR", "Arabic"); }
void Language::SetLanguagePT() { SetPreset("PT", "Portuguese"); }

// Unlike the constructor, an unlisted value falls back to English.
void Language::SetLanguageByDevice(int uiLanguage) {
    switch (uiLanguage) {
        case 1: SetLanguageES(); break;
        case 4: SetLanguagePT(); break;
        default: SetLanguageEN(); break;
    }
}

}  // namespace vandoria
