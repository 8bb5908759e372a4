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
    out.resize(U_SUCCESS(status) ? static_cast<size_t>(n) : 0);
    return out;
}

std::string UnicodeText::FromUtf32(std::u32string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                                static_cast<int32_t>(text.size())));
}

}  // namespace vandoria
