/*
 * Stateless lookups that turn a language into its letters, its UI key or its audio code, plus a
 * replacement step for single letters.
 */
#include "core/text/LangHelper.h"

#include "util/text/UnicodeText.h"

namespace vandoria {

std::vector<std::string> LangHelper::GetAlphaList(bool uppercase, const Exceptions& exceptions, LANGUAGE lang) {
    std::string_view alphabet = (lang == LANGUAGE::ES || lang == LANGUAGE::AR) ? abcES : abcEN;
    std::vector<std::string> letters;
    // Decoding first keeps "ñ", two bytes in UTF-8, as one letter.
    for (char32_t c : UnicodeText::ToUtf32(alphabet)) {
        std::string letter = UnicodeText::FromUtf32(std::u32string(1, c));
        // Rows are compared with the untouched letter, so they don't chain: with {a, b} and {b,
        // c}, "a" ends as "b".
        const std::string original = letter;
        for (const auto& [from, to] : exceptions) {
            if (from == original) letter = to;
        }
        // Upper-casing comes last, so the first column of `exceptions` has to be lower case to
        // match.
        letters.push_back(uppercase ? UnicodeText::ToUpper(letter) : letter);
    }
    return letters;
}

std::string LangHelper::GetLangUIByLanguage(LANGUAGE l) {
    switch (l) {
        case LANGUAGE::ES: return "ui_spanish";
        case LANGUAGE::EN: return "ui_english";
        case LANGUAGE::AR: return "ui_arab";
        case LANGUAGE::PT: return "ui_portuguese";
        case LANGUAGE::_null: break;
    }
    return {};
}

std::string LangHelper::GetLangWord(LANGUAGE lang, LANGUAGE langExt, std::string_view parentSecondaryIsoCode) {
    if (lang != LANGUAGE::AR) return std::string(LanguageName(lang));
    // For AR with "null" and a `langExt` of EN this gives "EN"; another parent code is passed on
    // as written, with no case change.
    if (parentSecondaryIsoCode.empty() || parentSecondaryIsoCode == "null") return std::string(LanguageName(langExt));
    return std::string(parentSecondaryIsoCode);
}

}  // namespace vandoria
