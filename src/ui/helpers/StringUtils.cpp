/*
 * Text helpers that turn UTF-8 into UTF-16 or UTF-32 where characters matter and convert the
 * result back to UTF-8. UCFirst works by code point and the position and separator methods by
 * UTF-16 unit, while the alphabet tests and ReplaceFirst work straight on the bytes. No state is
 * shared, so the methods can be called in any order.
 */
#include "ui/helpers/StringUtils.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "util/text/UnicodeText.h"
#include "util/text/Utf16.h"

namespace vandoria {

namespace {

// Tests bytes, not characters: the bytes of a non-ASCII letter are 0x80 or above and match none of
// the ranges, so "ñ" fails. The empty check is needed because all_of is true for an empty range.
bool AllOf(const std::string& s, bool digits) {
    if (s.empty()) return false;
    return std::all_of(s.begin(), s.end(), [digits](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (digits && c >= '0' && c <= '9');
    });
}

std::string Hex4(unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "u%04X", value);
    return buffer;
}

}  // namespace

std::string StringUtils::UCFirst(const std::string& s) {
    if (s.empty()) return {};
    // Split by code point so that a first letter of several bytes stays whole: "ñu" gives "ñ" and
    // "u".
    const std::u32string chars = UnicodeText::ToUtf32(s);
    const std::string first = UnicodeText::FromUtf32(std::u32string_view(chars).substr(0, 1));
    return UnicodeText::ToUpper(first) + UnicodeText::FromUtf32(std::u32string_view(chars).substr(1));
}

bool StringUtils::IsAlpha(const std::string& s) { return AllOf(s, false); }

bool StringUtils::IsAlphaNumeric(const std::string& s) { return AllOf(s, true); }

std::string StringUtils::ReplaceFirst(const std::string& str, const std::string& term, const std::string& replace) {
    // find would match an empty term at 0 and put the replacement in front of the text.
    if (term.empty()) return str;
    const auto pos = str.find(term);
    if (pos == std::string::npos) return str;
    return str.substr(0, pos) + replace + str.substr(pos + term.size());
}

std::string StringUtils::ReplaceAt(const std::string& original, int startPos, int length, const std::string& replace) {
    std::u16string text = Utf16::FromUtf8(original);
    const int size = static_cast<int>(text.size());
    const int start = std::clamp(startPos, 0, size);
    // start is clamped first, so size - start can't be negative. For "hello" with startPos 3 and
    // length 10, count becomes 2; a startPos past the end appends.
    const int count = std::clamp(length, 0, size - start);
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(count), Utf16::FromUtf8(replace));
    return Utf16::ToUtf8(text);
}

std::string StringUtils::RemoveAccents(const std::string& text) {
    std::u16string s = Utf16::FromUtf8(text);
    // One unit replaces one unit, so the text can be changed in place. An accent stored as a
    // separate combining mark matches no case and stays.
    for (char16_t& c : s) {
        switch (c) {
            case u'á': c = u'a'; break;
            case u'é': c = u'e'; break;
            case u'í': c = u'i'; break;
            case u'ó': c = u'o'; break;
            case u'ú': c = u'u'; break;
            case u'ü': c = u'u'; break;
            case u'Á': c = u'A'; break;
            case u'É': c = u'E'; break;
            case u'Í': c = u'I'; break;
            case u'Ó': c = u'O'; break;
            case u'Ú': c = u'U'; break;
            case u'Ü': c = u'U'; break;
            default: break;
        }
    }
    return Utf16::ToUtf8(s);
}

std::string StringUtils::GetBetween(const std::string& str, char16_t start, char16_t end) {
    const std::u16string s = Utf16::FromUtf8(str);
    const char16_t seps[] = {start, end};
    const std::u16string_view sepView(seps, 2);
    const auto first = s.find_first_of(sepView);
    if (first == std::u16string::npos) return {};
    const auto next = s.find_first_of(sepView, first + 1);
    // "a[b]c" has separators at 1 and 3, so count is 1 and the result is "b". Their order isn't
    // checked: "]b[" gives "b" too.
    const auto count = next == std::u16string::npos ? std::u16string::npos : next - first - 1;
    return Utf16::ToUtf8(s.substr(first + 1, count));
}

std::string StringUtils::GetToCompleteString(const std::string& str, const std::string& word,
                                             const std::string& remove) {
    std::u16string s = Utf16::FromUtf8(str);
    const std::u16string w = Utf16::FromUtf8(word);
    if (!w.empty()) {
        const std::u16string blanks(w.size(), u'_');
        // Searching on after the blanks keeps a word such as "_" from matching its own replacement
        // for ever.
        for (auto pos = s.find(w); pos != std::u16string::npos; pos = s.find(w, pos + blanks.size()))
            s.replace(pos, w.size(), blanks);
    }
    const std::u16string gone = Utf16::FromUtf8(remove);
    // remove is a set of units, not a phrase; with "_" in it the blanks go too.
    if (!gone.empty())
        s.erase(std::remove_if(s.begin(), s.end(), [&](char16_t c) { return gone.find(c) != std::u16string::npos; }),
                s.end());
    return Utf16::ToUtf8(s);
}

std::string StringUtils::ToClockFormat(int h, int m) {
    auto part = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return part(h) + ":" + part(m);
}

std::string StringUtils::GetCharFromUnicode(const std::string& code) { return UnicodeText::FromCode(code); }

std::string StringUtils::GetUnicodeFromChar(const std::string& character, bool normalize) {
    std::u16string units = Utf16::FromUtf8(character);
    if (units.empty()) return {};
    if (normalize) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
        if (U_SUCCESS(status)) {
            const icu::UnicodeString in(units.data(), static_cast<int32_t>(units.size()));
            const icu::UnicodeString out = nfkc->normalize(in, status);
            // NFKC can change the unit: the ligature U+FB01 becomes "fi", which gives "u0066"
            // instead of "uFB01". If ICU reports an error, the raw unit below is used.
            if (U_SUCCESS(status) && out.length() > 0) return Hex4(out.charAt(0));
        }
    }
    // A character outside the BMP yields its high surrogate: U+1F600 gives "uD83D".
    return Hex4(units[0]);
}

}  // namespace vandoria
