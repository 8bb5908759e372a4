#pragma once

namespace vandoria {

class CharUtils {
public:
    // The vowel without its acute accent (Á É Í Ó Ú, á é í ó ú); every other character as it
    // is, Ñ, ñ, Ü and ü included.
    static char16_t RemoveSimpleDiacritics(char16_t c);
};

}  // namespace vandoria
