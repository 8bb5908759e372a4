#pragma once
// The Arabic letters and short vowel marks of the letter activities, each named by a code
// ("u0628": "u" and the four hexadecimal digits of its character), with its English name,
// the similar-sounding Latin letter id the activities pick names and assets by, and its
// vowel type. Every look-up searches the table from its first entry.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandoria {

enum class ArVowelType : int { None = 0, Short = 1, Long = 2 };

class ArabChars {
public:
    struct ArabChar {
        std::string unicode;
        std::string alphabethSimilar;
        std::string charName;
        ArVowelType vowelType = ArVowelType::None;
        bool IsVowel() const { return vowelType != ArVowelType::None; }
    };

    // The 33 entries in their fixed order ("u0647" stands twice, as 19 "Heh" and 20 "Ha").
    static const std::vector<ArabChar>& arabChars();

    // The character a listed code names (exact match); nothing for an unlisted code.
    static std::optional<std::string> GetArabChar(std::string_view unicode);
    // Every code, in table order.
    static std::vector<std::string> GetUnicodeStringList();
    // `count` codes from `startIndex` (a start past the end takes the last entry); empty when
    // `count` < 1 or `startIndex` < 0.
    static std::vector<std::string> GetUnicodeStringList(int startIndex, int count);
    // The similar-letter id of the first entry with this code; nothing when unlisted.
    static std::optional<std::string> GetAlphabetSimilarID(std::string_view unicode);
    // The codes of the short and long vowels, in table order.
    static std::vector<std::string> GetUnicodeVowels();
    // The code of an entry drawn from the shared generator.
    static std::string GetUnicodeRandom();

    // In Arabic, every code in `msg` replaced by its character and the result shaped for
    // display (no diacritics, Hindu digits); in any other language `msg` as it is.
    static std::string Handle(std::string_view msg);

    // Logs a header line, then one line per entry: `ac` and the similar id in upper case.
    static void DebugOutputACS(std::string_view ac);
};

}  // namespace vandoria
