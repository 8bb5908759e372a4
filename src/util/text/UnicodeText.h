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
    // The character a code names: the hexadecimal digits after its first character read as a
    // code point ("u0628" gives U+0628 in UTF-8). Empty when the digits are missing or not
    // hexadecimal, or name no character (0, a surrogate, past U+10FFFF).
    static std::string FromCode(std::string_view code);
};

}  // namespace vandoria
