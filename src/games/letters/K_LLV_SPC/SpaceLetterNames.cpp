/*
 * Turns a language and a character into the names of the letter's template, matching id, clip and
 * card pictures. The cases of a single language are tried first, and whatever they don't catch
 * falls through to the plain vowel or the character itself.
 */
#include "games/letters/K_LLV_SPC/SpaceLetterNames.h"

#include "engine/core/Utf.h"

#include "ui/helpers/StringUtils.h"
#include "widgets/scene/CharUtils.h"

namespace vandoria {

namespace {

std::string Utf8(char16_t c) { return engine::Utf::ToUtf8(std::u16string(1, c)); }

// The Portuguese letters with their own templates and pictures.
const char* PortugueseName(char16_t c) {
    switch (c) {
        case u'ã': return "pt_ac";
        case u'õ': return "pt_oc";
        case u'ç': return "pt_cc";
        case u'ô': return "pt_op";
        case u'ê': return "pt_ep";
        default: return nullptr;
    }
}

}  // namespace

char16_t SpaceLetterNames::Plain(char16_t c) {
    switch (c) {
        case u'á': return u'a';
        case u'é': return u'e';
        case u'í': return u'i';
        case u'ó': return u'o';
        case u'ú': return u'u';
        default: return c;
    }
}

std::string SpaceLetterNames::Code(char16_t c) { return StringUtils::GetUnicodeFromChar(Utf8(c), true); }

SpaceLetterNames::Shell SpaceLetterNames::ForShell(LANGUAGE lang, char16_t c, const std::string& fillerCode) {
    if (lang == LANGUAGE::ES && c == u'ñ') return {"letter_nn", c, "nn"};
    // A character without a Portuguese name, such as "á", goes on to the general case below.
    if (lang == LANGUAGE::PT)
        if (const char* n = PortugueseName(c)) return {std::string("letter_") + n, c, Utf8(c)};
    if (lang == LANGUAGE::AR) {
        // Only the template comes from fillerCode; the id stays "." and the clip is named by the
        // code of "." itself.
        if (c == ARABIC_FILLER) return {"letter_" + fillerCode, c, "audio_" + Code(c)};
        return {"letter_" + Code(c), c, "audio_" + Code(c)};
    }
    // For "á" the template is "letter_a" and the id "a", but the clip is worked out from the
    // accented character, not from the plain one.
    const char16_t plain = Plain(c);
    return {"letter_" + Utf8(plain), plain, Utf8(CharUtils::RemoveSimpleDiacritics(c))};
}

std::string SpaceLetterNames::GetLetterCharForImage(LANGUAGE lang, char16_t c) {
    const char16_t plain = Plain(c);
    // A change means an accented vowel; doubling it gives "aa" for "á", apart from the "a" of the
    // plain letter.
    if (plain != c) return Utf8(plain) + Utf8(plain);
    if (lang == LANGUAGE::ES && c == u'ñ') return "nn";
    if (const char* n = PortugueseName(c)) return n;
    return Utf8(c);
}

SpaceLetterNames::Card SpaceLetterNames::ForCard(LANGUAGE lang, char16_t c) {
    if (lang == LANGUAGE::AR) return {"outline_" + Code(c), "filled_" + Code(c)};
    const std::string n = GetLetterCharForImage(lang, c);
    return {"letter_challenge_03_outline_" + n, "letter_challenge_03_fill_" + n};
}

}  // namespace vandoria
