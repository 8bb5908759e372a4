#pragma once
#include <string>
#include <string_view>

namespace vandoria {

// Prepares Arabic text for a renderer that draws glyphs left to right without shaping:
// letters take their contextual presentation forms (isolated, initial, medial, final), lam
// followed by alef becomes its ligature, and each line is reordered into display order (right
// to left for Arabic, with numbers and Latin runs kept readable). Text with no Arabic letters
// and no digits to convert comes back unchanged.
class ArabicShaper {
public:
    struct Options {
        // Keep the diacritic marks (harakat); off, they are removed before shaping.
        bool showDiacritics = false;
        // Write 0-9 as the Arabic-Indic digits U+0660..U+0669.
        bool hinduDigits = true;
    };

    // The shaping used for the text tables: no diacritics, Hindu digits.
    static std::string Shape(std::string_view text);
    static std::string Shape(std::string_view text, Options options);

    // True for the Arabic combining marks that `showDiacritics` controls.
    static bool IsDiacritic(char32_t c);
};

}  // namespace vandoria
