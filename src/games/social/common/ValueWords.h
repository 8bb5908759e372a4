#pragma once
// The clip of a value word: its key without "value_", in lower case. The clip of
// "value_disrespectful" is stored under its English word, "rude".
#include <cctype>
#include <string>

namespace vandoria {

inline std::string ValueWordClip(const std::string& key) {
    std::string s = key.rfind("value_", 0) == 0 ? key.substr(6) : key;
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s == "disrespectful" ? "rude" : s;
}

}  // namespace vandoria
