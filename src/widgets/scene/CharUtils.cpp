/*
 * Maps ten precomposed accented vowels to plain ones, keeping their case; a vowel followed by a
 * separate combining accent passes through unchanged, and so does that accent.
 */
#include "widgets/scene/CharUtils.h"

namespace vandoria {

char16_t CharUtils::RemoveSimpleDiacritics(char16_t c) {
    switch (c) {
        case u'\u00C1': return u'A';
        case u'\u00C9': return u'E';
        case u'\u00CD': return u'I';
        case u'\u00D3': return u'O';
        case u'\u00DA': return u'U';
        case u'\u00E1': return u'a';
        case u'\u00E9': return u'e';
        case u'\u00ED': return u'i';
        case u'\u00F3': return u'o';
        case u'\u00FA': return u'u';
        default: return c;
    }
}

}  // namespace vandoria
