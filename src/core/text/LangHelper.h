#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/StaticReset.h"

#include "core/text/LanguageCode.h"

namespace vandoria {

// Alphabets and small language helpers of the letter activities.
class LangHelper {
public:
    static constexpr std::string_view abcEN = "abcdefghijklmnopqrstuvwxyz";
    static constexpr std::string_view abcES = "abcdefghijklmn\xC3\xB1opqrstuvwxyz";
    static constexpr std::string_view abcAR = "abcdefghijklmn\xC3\xB1opqrstuvwxyz";

    // Rows {letter, replacement}.
    using Exceptions = std::vector<std::pair<std::string, std::string>>;

    // The letters of `lang`'s alphabet, one string each: 27 with "ñ" for ES and AR, 26 otherwise.
    // A letter equal to the first column of a row of `exceptions` becomes that row's second
    // column (the last matching row wins); with `uppercase` every result is upper-cased.
    static std::vector<std::string> GetAlphaList(bool uppercase, const Exceptions& exceptions, LANGUAGE lang);

    // The UI-table key naming a language: "ui_spanish", "ui_english", "ui_arab", "ui_portuguese";
    // empty for any other value.
    static std::string GetLangUIByLanguage(LANGUAGE l);

    // Language code of recorded word audio: the code of `lang`; in Arabic, the parent's secondary
    // ISO code, or the code of `langExt` when that is empty or the text "null".
    static std::string GetLangWord(LANGUAGE lang, LANGUAGE langExt, std::string_view parentSecondaryIsoCode);

    // The interface language chosen during sign-up.
    static LANGUAGE GetSignUpLang() { return signUpUILanguage; }
    static void SetSignUpLang(LANGUAGE l) { signUpUILanguage = l; }

    struct State {
        LANGUAGE signUpUILanguage = LANGUAGE::_null;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    static inline LANGUAGE& signUpUILanguage = state().signUpUILanguage;
};

}  // namespace vandoria
