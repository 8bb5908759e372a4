/*
 * Turns UTF-8 text into display order by cutting it at line feeds, running each line through
 * FriBidi and joining the results again. Shape decodes to UTF-32 so that one element is one code
 * point, ShapeLine filters, shapes and reorders, and the result is encoded back. No state is kept
 * between calls.
 */
#include "core/text/ArabicShaper.h"

#include <fribidi.h>
#include <vector>

#include <unicode/uchar.h>

#include "util/text/UnicodeText.h"

namespace vandoria {

namespace {

bool InArabicBlocks(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// One line (no line breaks inside) from logical to shaped display order.
std::u32string ShapeLine(std::u32string line, const ArabicShaper::Options& options) {
    std::u32string str;
    str.reserve(line.size());
    for (char32_t c : line) {
        if (!options.showDiacritics && ArabicShaper::IsDiacritic(c)) continue;
        // '7' becomes 0x0660 + 7 = U+0667. Done before the bidi types are read, so they describe
        // the digits that are shown.
        if (options.hinduDigits && c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
        str += c;
    }
    if (str.empty()) return str;

    const auto len = static_cast<FriBidiStrIndex>(str.size());
    // FriBidi writes through this pointer, so the shape and reorder calls below change `str`
    // itself.
    auto* chars = reinterpret_cast<FriBidiChar*>(str.data());
    std::vector<FriBidiCharType> types(str.size());
    std::vector<FriBidiBracketType> brackets(str.size());
    std::vector<FriBidiLevel> levels(str.size());
    std::vector<FriBidiJoiningType> joining(str.size());

    fribidi_get_bidi_types(chars, len, types.data());
    fribidi_get_bracket_types(chars, len, types.data(), brackets.data());
    // The first strong letter decides the line's direction; lines without one read right to left.
    FriBidiParType base = FRIBIDI_PAR_WRTL;
    // Zero means failure; the filtered text then goes back unshaped, in logical order.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()) == 0) return str;
    fribidi_get_joining_types(chars, len, joining.data());
    // The join step overwrites this copy with each letter's joined form. It depends on logical
    // neighbours, so it runs before the reorder.
    std::vector<FriBidiArabicProp> props(joining.begin(), joining.end());
    fribidi_join_arabic(types.data(), len, levels.data(), props.data());
    fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), len, props.data(), chars);
    if (fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), len, 0, base, levels.data(), chars, nullptr) == 0)
        return str;

    // A ligature leaves a filler where its second letter was.
    std::u32string out;
    out.reserve(str.size());
    for (char32_t c : str) {
        if (c != FRIBIDI_CHAR_FILL) out += c;
    }
    return out;
}

}  // namespace

bool ArabicShaper::IsDiacritic(char32_t c) {
    // The block test leaves out marks of other scripts, such as U+0301; U+064E passes both tests.
    return InArabicBlocks(c) && u_charType(static_cast<UChar32>(c)) == U_NON_SPACING_MARK;
}

std::string ArabicShaper::Shape(std::string_view text) { return Shape(text, Options{}); }

std::string ArabicShaper::Shape(std::string_view text, Options options) {
    std::u32string all = UnicodeText::ToUtf32(text);
    std::u32string out;
    out.reserve(all.size());
    size_t start = 0;
    // `<=` lets empty text, and the empty line after a final line feed, take one last pass that
    // ends at the break.
    while (start <= all.size()) {
        size_t end = all.find(U'\n', start);
        if (end == std::u32string::npos) end = all.size();
        size_t lineEnd = end;
        // The carriage return of a CR LF pair stays out of the reordering and is put back at the
        // line's end.
        bool carriageReturn = lineEnd > start && all[lineEnd - 1] == U'\r';
        if (carriageReturn) --lineEnd;
        out += ShapeLine(all.substr(start, lineEnd - start), options);
        if (carriageReturn) out += U'\r';
        if (end == all.size()) break;
        out += U'\n';
        start = end + 1;
    }
    return UnicodeText::FromUtf32(out);
}

}  // namespace vandoria
