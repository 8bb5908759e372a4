#pragma once
// Static text helpers for forms and letter activities. Positions and lengths count UTF-16
// code units, as the rest of the system does.
#include <string>

namespace vandoria {

class StringUtils {
public:
    // Empty for an empty text; otherwise the first character in upper case.
    static std::string UCFirst(const std::string& s);
    // One or more of a-z and A-Z only.
    static bool IsAlpha(const std::string& s);
    // One or more of a-z, A-Z and 0-9 only.
    static bool IsAlphaNumeric(const std::string& s);
    // The first occurrence of `term` replaced; unchanged when it does not occur (or is empty).
    static std::string ReplaceFirst(const std::string& str, const std::string& term, const std::string& replace);
    // `length` units removed at `startPos` and `replace` put there; the range is clamped to
    // the text.
    static std::string ReplaceAt(const std::string& original, int startPos, int length, const std::string& replace);
    // á é í ó ú ü (and capitals) without their marks; every other character unchanged.
    static std::string RemoveAccents(const std::string& text);
    // The piece between the first occurrence of either separator and the next one (or the
    // end); empty when neither occurs.
    static std::string GetBetween(const std::string& str, char16_t start, char16_t end);
    // Every occurrence of `word` replaced by as many "_" as it has units, then every
    // character of `remove` deleted. An empty word replaces nothing.
    static std::string GetToCompleteString(const std::string& str, const std::string& word, const std::string& remove);
    // "HH:MM", each part with a leading 0 below 10.
    static std::string ToClockFormat(int h, int m);
    // The character whose code point is the hexadecimal number after the first character
    // ("u0627" gives alef); empty when that is not a valid code point.
    static std::string GetCharFromUnicode(const std::string& code);
    // "u" and the first UTF-16 unit in four upper-case hex digits; with `normalize`, of the
    // first unit of the NFKC form. Empty for an empty text.
    static std::string GetUnicodeFromChar(const std::string& character, bool normalize);
};

}  // namespace vandoria
