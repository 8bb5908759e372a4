#pragma once
#include <functional>
#include <string>

#include "engine/core/StaticReset.h"

#include "backend/records/JsonRecord.h"

namespace vandoria {

// One language of the back end's catalogue.
struct Language {
    int languageId = 0;
    std::string name;
    std::string isoCode;

    struct State {
        std::function<int(const std::string& isoCode)> languageIdResolver;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // Resolves a preset's `languageId` from the downloaded catalogue: the id of the first
    // entry with that ISO code, 0 when there is none. SetBackendContext points it at the
    // back end's context; while unset every preset gets 0.
    static inline std::function<int(const std::string& isoCode)>& languageIdResolver = state().languageIdResolver;

    Language() = default;
    // "ES", "EN", "AR" and "PT" (exactly, upper case) apply their preset; any other code
    // leaves the language empty.
    explicit Language(const std::string& isoCode);

    void SetLanguageES();
    void SetLanguageEN();
    void SetLanguageAR();
    void SetLanguagePT();
    // The preset of a UI language given as a LANGUAGE value (ES 1, EN 2, PT 4); any other
    // value, Arabic included, gives English.
    void SetLanguageByDevice(int uiLanguage);

private:
    void SetPreset(const char* code, const char* presetName);
};
VANDORIA_JSON_RECORD(Language, languageId, name, isoCode)

// A language given by id only, as sign-up bodies carry it.
struct LanguageDTO {
    int languageId = 0;

    LanguageDTO() = default;
    explicit LanguageDTO(int languageId) : languageId(languageId) {}
};
VANDORIA_JSON_RECORD(LanguageDTO, languageId)

}  // namespace vandoria
