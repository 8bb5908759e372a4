/*
 * Maps case and converts between UTF-8 and code points by passing the text through ICU's UTF-16
 * string. Two local helpers do the crossing in and out, and FromCode parses a number that
 * FromUtf32 then encodes. Nothing is kept between calls.
 */
#include "util/text/UnicodeText.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace vandoria {

namespace {

icu::UnicodeString FromUtf8(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
}

std::string ToUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

}  // namespace

std::string UnicodeText::ToUpper(std::string_view utf8) {
    // The root locale keeps the result independent of the device language; Turkish rules, for one,
    // would turn "i" into a dotted capital.
    return ToUtf8(FromUtf8(utf8).toUpper(icu::Locale::getRoot()));
}

std::string UnicodeText::ToLower(std::string_view utf8) {
    return ToUtf8(FromUtf8(utf8).toLower(icu::Locale::getRoot()));
}

std::u32string UnicodeText::ToUtf32(std::string_view utf8) {
    auto s = FromUtf8(utf8);
    std::u32string out(static_cast<size_t>(s.countChar32()), U'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = s.toUTF32(reinterpret_cast<UChar32*>(out.data()), static_cast<int32_t>(out.size()), status);
    // The buffer holds exactly countChar32() units with no room for a terminator. ICU reports that
    // as a warning, which U_SUCCESS accepts; a real error gives an empty result.
    out.resize(U_SUCCESS(status) ? static_cast<size_t>(n) : 0);
    return out;
}

std::string UnicodeText::FromUtf32(std::u32string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                                static_cast<int32_t>(text.size())));
}

std::string UnicodeText::FromCode(std::string_view code) {
    // One leading character and one to eight digits: eight hexadecimal digits fit in 32 bits, so
    // value cannot overflow.
    if (code.size() < 2 || code.size() > 9) return {};
    unsigned long value = 0;
    for (char c : code.substr(1)) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return {};
        value = value * 16 + static_cast<unsigned long>(digit);
    }
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
    return FromUtf32(std::u32string(1, static_cast<char32_t>(value)));
}

}  // namespace vandoria
