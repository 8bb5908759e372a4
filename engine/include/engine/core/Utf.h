#pragma once
#include <string>
#include <string_view>

namespace engine {

// UTF-8 / UTF-16 conversions for text that counts characters in UTF-16 code units. A malformed or overlong byte
// sequence becomes U+FFFD (one byte consumed); an unpaired surrogate becomes U+FFFD.
struct Utf {
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
    // UTF-16 code units of a UTF-8 text.
    static std::size_t Utf16Length(std::string_view utf8);
};

}  // namespace engine
