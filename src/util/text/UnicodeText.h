#pragma once
#include <string>
#include <string_view>

namespace vandoria {

// Case mapping and code-point conversions over UTF-8 text. (Character counts are UTF-16 code
// units: see util/Utf16.h.)
class UnicodeText {
public:
    // Upper case by Unicode's rules for any language ("ñ" gives "Ñ", "é" gives "É").
    static std::string ToUpper(std::string_view utf8);
    // Lower case by the same rules.
    static std::string ToLower(std::string_view utf8);
    // Conversions between UTF-8 and code points; malformed bytes become U+FFFD.
    static std::u32string ToUtf32(std::string_view utf8);
    static std::string FromUtf32(std::u32string_view text);
};

}  // namespace vandoria
