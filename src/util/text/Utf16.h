#pragma once
#include <string>
#include <string_view>

#include "engine/core/Utf.h"

namespace vandoria {

// Text is UTF-8 in memory; where characters are counted or walked by index they are
// UTF-16 code units (a character outside the basic plane counts two). These are the
// conversions for that (the engine's, under the names the game uses).
class Utf16 {
public:
    // UTF-8 to UTF-16; a malformed byte becomes U+FFFD.
    static std::u16string FromUtf8(std::string_view s) { return engine::Utf::ToUtf16(s); }
    // UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
    static std::string ToUtf8(std::u16string_view s) { return engine::Utf::ToUtf8(s); }
    // Number of UTF-16 code units of a UTF-8 text.
    static std::size_t Length(std::string_view s) { return engine::Utf::Utf16Length(s); }
};

}  // namespace vandoria
