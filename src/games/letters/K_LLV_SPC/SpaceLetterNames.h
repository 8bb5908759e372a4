#pragma once
// How the space game names a letter's template, id and clip in the shell, and the two
// pictures of its bar card, by language and character.
#include <string>

#include "core/text/LanguageCode.h"

namespace vandoria {

struct SpaceLetterNames {
    struct Shell {
        std::string templateName;  // "letter_a", "letter_nn", "letter_u0628" ...
        char16_t id = 0;           // the character matched against the word
        std::string clip;          // the name clip
    };
    struct Card {
        std::string outline, filled;
    };
    static constexpr char16_t ARABIC_FILLER = u'.';

    // The accented vowels á é í ó ú as their plain vowels; any other character as it is.
    static char16_t Plain(char16_t c);
    // "u" and four upper-case hexadecimal digits of the character's NFKC form.
    static std::string Code(char16_t c);
    // The shell's names of character `c` of a word (in Arabic, "." is the filler, whose
    // template is named by `fillerCode`).
    static Shell ForShell(LANGUAGE lang, char16_t c, const std::string& fillerCode = "");
    // The card's picture names of character `c`.
    static Card ForCard(LANGUAGE lang, char16_t c);
    // The N of the Latin card pictures: "aa" for "á", "nn" for "ñ" in Spanish, "pt_ac" for
    // "ã" in Portuguese, else the character.
    static std::string GetLetterCharForImage(LANGUAGE lang, char16_t c);
};

}  // namespace vandoria
