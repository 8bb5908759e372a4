#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace vandoria {

// Reads whitespace-separated tokens from a text, in order (path files are read
// through it).
class StringTokenReader {
public:
    // A reader without tokens.
    StringTokenReader() = default;
    // Splits `source` at every whitespace character, dropping empty pieces.
    explicit StringTokenReader(std::string_view source);

    std::vector<std::string> tokens;
    int i = 0;

    // The next token, or the empty text once every token was read.
    std::string ReadNext();
    // The next token as a 32-bit integer; 0 when it is missing or not a number.
    int ReadInt();
    // The next token as a float with "." as the decimal point; 0 when it is missing
    // or not a number.
    float ReadFloat();
    // As ReadInt / ReadFloat, but tell whether the token was a number. The token is
    // consumed either way.
    bool TryReadInt(int& value);
    bool TryReadFloat(float& value);

    // Whether a text is a whole 32-bit integer / a whole float token.
    static bool ParseInt(std::string_view text, int& value);
    static bool ParseFloat(std::string_view text, float& value);
};

}  // namespace vandoria
