/*
 * Cuts a text into tokens once, at construction, then hands them out through the shared index i.
 * The typed reads go through ReadNext and the static parsers, so each of them moves the index on
 * even when parsing fails. The parsers accept a token only as a whole and write the result only on
 * success.
 */
#include "util/text/StringTokenReader.h"

#include <charconv>
#include <cmath>

#include "util/text/Utf16.h"

namespace vandoria {

namespace {

bool IsWhiteSpace(char16_t c) {
    // Covers Unicode spaces and line separators as well as ASCII, including the no-break space
    // 0xA0.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsAsciiOnly(std::string_view s) {
    // Read as unsigned char, since a signed char would make bytes from 0x80 up negative and pass
    // them as ASCII.
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Drops one leading '+' (from_chars takes only '-'); false when no number can follow.
bool StripPlus(std::string_view& text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this, "+-5" would lose its plus and be read as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
    }
    return !text.empty();
}

}  // namespace

StringTokenReader::StringTokenReader(std::string_view source) {
    // In pure ASCII every byte is one character, so the source is split directly without the
    // conversion to UTF-16.
    if (IsAsciiOnly(source)) {
        std::size_t start = 0;
        for (std::size_t k = 0; k <= source.size(); ++k) {
            // The end of the text acts as a last separator. For "a  b", k = 1 yields "a", k = 2
            // finds an empty piece and k = 4 yields "b".
            if (k == source.size() || IsWhiteSpace(static_cast<char16_t>(source[k]))) {
                if (k > start) tokens.emplace_back(source.substr(start, k - start));
                start = k + 1;
            }
        }
        return;
    }
    const std::u16string text = Utf16::FromUtf8(source);
    std::size_t start = 0;
    for (std::size_t k = 0; k <= text.size(); ++k) {
        if (k == text.size() || IsWhiteSpace(text[k])) {
            if (k > start) tokens.push_back(Utf16::ToUtf8(std::u16string_view(text).substr(start, k - start)));
            start = k + 1;
        }
    }
}

std::string StringTokenReader::ReadNext() {
    // Past the end the index stays put and the empty text fails both parsers, so typed reads then
    // report no number.
    if (i < 0 || static_cast<std::size_t>(i) >= tokens.size()) return {};
    return tokens[static_cast<std::size_t>(i++)];
}

int StringTokenReader::ReadInt() {
    int value = 0;
    return TryReadInt(value) ? value : 0;
}

float StringTokenReader::ReadFloat() {
    float value = 0.0f;
    return TryReadFloat(value) ? value : 0.0f;
}

bool StringTokenReader::TryReadInt(int& value) { return ParseInt(ReadNext(), value); }

bool StringTokenReader::TryReadFloat(float& value) { return ParseFloat(ReadNext(), value); }

bool StringTokenReader::ParseInt(std::string_view text, int& value) {
    if (!StripPlus(text)) return false;
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Leftover characters or overflow reject the token: "12x" and "2147483648" both fail.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    value = v;
    return true;
}

bool StringTokenReader::ParseFloat(std::string_view text, float& value) {
    if (!StripPlus(text)) return false;
    float v = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // from_chars also accepts "inf" and "nan"; the finite test turns them away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

}  // namespace vandoria
