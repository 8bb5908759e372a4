/*
 * Answers look-ups from one fixed table of letters and turns text holding letter codes into
 * displayable Arabic. The look-ups by code share Find, while the lists walk the table and so keep
 * its order. Handle is the path for text: it swaps the codes for characters, then passes the whole
 * result to the shaper.
 */
#include "core/text/ArabChars.h"

#include <algorithm>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"

#include "core/data/DataManager.h"
#include "core/text/ArabicShaper.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

namespace {
using V = ArVowelType;

// Names keep the modifier letter U+02BE ("\xCA\xBE") where the letter is written with it.
const std::vector<ArabChars::ArabChar> kTable = {
    {"u064E", "a", "Fathah", V::Short},      {"u0650", "i", "Kasrah", V::Short},
    {"u064F", "u", "Dammah", V::Short},      {"u0627", "aa", "Alif", V::Long},
    {"u064A", "y", "Yeh", V::Long},          {"u0648", "w", "Waw", V::Long},
    {"u0628", "b", "Ba", V::None},           {"u062A", "t", "Ta", V::None},
    {"u062C", "j", "Jim", V::None},          {"u062F", "d", "Dal", V::None},
    {"u0632", "z", "Zay", V::None},          {"u0633", "s", "Sin", V::None},
    {"u0634", "sh", "Shin", V::None},        {"u0641", "f", "Fa", V::None},
    {"u0643", "k", "Kaf", V::None},          {"u0644", "l", "Lam", V::None},
    {"u0645", "m", "Mim", V::None},          {"u0646", "n", "Nun", V::None},
    {"u0631", "r", "Ra", V::None},           {"u0647", "h", "Heh", V::None},
    {"u0647", "heh", "Ha", V::None},         {"u0636", "d_", "Dad", V::None},
    {"u0635", "s_", "Sad", V::None},         {"u0637", "t_", "Ta\xCA\xBE", V::None},
    {"u0638", "z_", "Za\xCA\xBE", V::None},  {"u0630", "dh", "Dhal", V::None},
    {"u062E", "kh", "Kha\xCA\xBE", V::None}, {"u062B", "th", "Tha\xCA\xBE", V::None},
    {"u062D", "h_", "Ha\xCA\xBE", V::None},  {"u0639", "_", "Ayn", V::None},
    {"u063A", "gh", "Ghayn", V::None},       {"u0642", "q", "Qaf", V::None},
    {"u066E", "db", "Dotless Beh", V::None},
};

// The first match wins, so "u0647" gives the entry with "h" and never the later one with "heh".
// The comparison is exact, including the case of the hexadecimal letters.
const ArabChars::ArabChar* Find(std::string_view unicode) {
    for (const auto& c : kTable)
        if (c.unicode == unicode) return &c;
    return nullptr;
}

// The search resumes behind the inserted text, so a replacement is not scanned again. The searched
// text must not be empty, since an empty one matches everywhere and the loop would never end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

// The reference is to the table itself, not a copy, and stays valid while the program runs.
const std::vector<ArabChars::ArabChar>& ArabChars::arabChars() { return kTable; }

std::optional<std::string> ArabChars::GetArabChar(std::string_view unicode) {
    if (const ArabChar* c = Find(unicode)) return UnicodeText::FromCode(c->unicode);
    return std::nullopt;
}

std::vector<std::string> ArabChars::GetUnicodeStringList() {
    std::vector<std::string> out;
    out.reserve(kTable.size());
    for (const auto& c : kTable) out.push_back(c.unicode);
    return out;
}

std::vector<std::string> ArabChars::GetUnicodeStringList(int startIndex, int count) {
    if (count < 1 || startIndex < 0) return {};
    const int size = static_cast<int>(kTable.size());
    // A start past the end is moved to the last entry, then the count is cut to what remains. With
    // 33 entries, start 30 and count 10 give three codes; start 40 and count 5 give s = 32 and one
    // code. Comparing count with size - s also avoids an overflow in startIndex + count.
    const int s = std::min(startIndex, size - 1);
    const int n = std::min(count, size - s);
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = s; i < s + n; ++i) out.push_back(kTable[static_cast<size_t>(i)].unicode);
    return out;
}

std::optional<std::string> ArabChars::GetAlphabetSimilarID(std::string_view unicode) {
    if (const ArabChar* c = Find(unicode)) return c->alphabethSimilar;
    return std::nullopt;
}

std::vector<std::string> ArabChars::GetUnicodeVowels() {
    std::vector<std::string> out;
    // With the present table these are the first six entries, three short and three long.
    for (const auto& c : kTable)
        if (c.IsVowel()) out.push_back(c.unicode);
    return out;
}

std::string ArabChars::GetUnicodeRandom() {
    // An entry is drawn, not a distinct code, so "u0647" can come from either of its two entries.
    return kTable[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kTable.size())))].unicode;
}

std::string ArabChars::Handle(std::string_view msg) {
    if (DataManager::lang != LANGUAGE::AR) return std::string(msg);
    std::string text(msg);
    // Codes are matched anywhere in the text, even inside a longer word, and in the table's letter
    // case: "u062A" is replaced, "u062a" is not.
    for (const auto& c : kTable) ReplaceAll(text, c.unicode, UnicodeText::FromCode(c.unicode));
    // Shaping comes last because the form of an Arabic letter depends on its neighbours, which are
    // known only once all codes are replaced.
    return ArabicShaper::Shape(text, ArabicShaper::Options{.showDiacritics = false, .hinduDigits = true});
}

void ArabChars::DebugOutputACS(std::string_view ac) {
    std::string text;
    // An ac of "x_" and the id "sh" give the line "x_SH". The lines are gathered first, so the
    // list goes out in one log call.
    for (const auto& c : kTable) text += std::string(ac) + engine::Ascii::ToUpper(c.alphabethSimilar) + "\n";
    engine::Debug::Log("===========DebugOutputACS===========");
    engine::Debug::Log(text);
}

}  // namespace vandoria
