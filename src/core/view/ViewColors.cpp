/*
 * Holds the fixed colour sets and finds colours by key, name or card number. Hex strings are
 * parsed into colours when a set is filled. The intelligence colours fill themselves on first
 * lookup, while SetColorsAvatars and SetColorsNumbersCards have to be called before their lookups
 * can find anything. Card numbers are stored as colours and turned back into an index of `colors`
 * by comparison.
 */
#include "core/view/ViewColors.h"

#include <charconv>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"

namespace vandoria {

using engine::Color;

// The order matters: GetColorNumber returns positions in this array, and the card patterns refer
// to them.
const std::array<Color, 3> ViewColors::colors = {
    Color::FromBytes(22, 204, 144),
    Color::FromBytes(241, 195, 0),
    Color::FromBytes(247, 69, 44),
};

namespace {

// RGB, RGBA, RRGGBB or RRGGBBAA after the "#".
bool ParseHtmlColor(const std::string& text, Color& out) {
    if (text.empty() || text[0] != '#') return false;
    const std::string digits = text.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 255, so the forms without an alpha part come out opaque.
    int value[4] = {0, 0, 0, 255};
    for (size_t c = 0; c < channels; ++c) {
        if (shortForm) {
            const int d = engine::Ascii::HexValue(digits[c]);
            if (d < 0) return false;
            // Repeats the digit as both halves of the byte: 8 gives 136, which is 0x88, and F
            // gives 255.
            value[c] = d * 17;
        } else {
            const int hi = engine::Ascii::HexValue(digits[2 * c]);
            const int lo = engine::Ascii::HexValue(digits[2 * c + 1]);
            if (hi < 0 || lo < 0) return false;
            value[c] = hi * 16 + lo;
        }
    }
    // `out` is written only once every digit has proved valid, so a failed parse leaves the
    // caller's value alone.
    out = Color::FromBytes(value[0], value[1], value[2], value[3]);
    return true;
}

std::shared_ptr<NuvixColor> Entry(const std::string& name, const std::string& hexa) {
    auto entry = std::make_shared<NuvixColor>();
    entry->name = name;
    entry->color = ViewColors::GetColorByHexadecimal(hexa);
    return entry;
}

bool SameColor(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // Squared distance over all four channels, so colours closer than about 0.00001 count as equal
    // despite rounding.
    return static_cast<double>(dr * dr + dg * dg + db * db + da * da) < 1e-10;
}

}  // namespace

// Takes the digits without "#", which is added here; invalid input leaves the all-zero colour.
Color ViewColors::GetColorByHexadecimal(const std::string& hexa) {
    Color c{0, 0, 0, 0};
    ParseHtmlColor("#" + hexa, c);
    return c;
}

void ViewColors::SetColorsIntelligences() {
    // A non-zero linguisticColor marks the set as filled, so its value below must not be all zeros
    // or the set would be refilled on each call.
    if (linguisticColor != Color{0, 0, 0, 0}) return;
    linguisticColor = GetColorByHexadecimal("FF4953FF");
    logicColor = GetColorByHexadecimal("F6C600FF");
    naturalisticColor = GetColorByHexadecimal("00D593FF");
    visualColor = GetColorByHexadecimal("FF4B00FF");
    musicalColor = GetColorByHexadecimal("E83EFDFF");
    kinestheticColor = GetColorByHexadecimal("6C7EFFFF");
    intrapersonalColor = GetColorByHexadecimal("FF64C2FF");
    interpersonalColor = GetColorByHexadecimal("32CBF4FF");
}

Color ViewColors::GetColorIntelligences(const std::string& key) {
    engine::Debug::Log("<activitymanager> = GetColorIntelligences() " + key);
    SetColorsIntelligences();
    if (key == "LIN") return linguisticColor;
    if (key == "MAT") return logicColor;
    if (key == "NAT") return naturalisticColor;
    if (key == "VIS") return visualColor;
    if (key == "MUS") return musicalColor;
    if (key == "KIN") return kinestheticColor;
    if (key == "INTRA") return intrapersonalColor;
    if (key == "INTER") return interpersonalColor;
    engine::Debug::LogError("<activitymanager> - Color not found");
    // An unknown key still gets a usable colour, after the error is logged.
    return naturalisticColor;
}

void ViewColors::SetColorsAvatars() {
    // `yellowa` stands for the whole set: once it exists, the entries are kept and pointers
    // already handed out stay current.
    if (yellowa) return;
    yellowa = Entry("yellow", "F7CE0DFF");
    green = Entry("green", "16CC90FF");
    orange = Entry("orange", "F7602CFF");
    red = Entry("red", "FF5B1AFF");
    blue = Entry("blue", "5297FDFF");
    purple = Entry("purple", "EE5EFDFF");
    pink = Entry("pink", "FF78C8FF");
    grey = Entry("grey", "E4E4E4FF");
    dark_grey = Entry("dark_grey", "8B8B8BFF");
    // The last two digits are alpha: 3A is 3 * 16 + 10 = 58 of 255, so this entry is translucent.
    green_light = Entry("green_light", "16CC923A");
    red_light = Entry("red_light", "F92F4A3A");
    // The list shares its objects with the members, so a change to one shows in both.
    colorListAvatars = {yellowa, green, orange, blue, purple, pink};
}

// Answers for the six entries of colorListAvatars; other names give null, so callers have to test
// the result.
std::shared_ptr<NuvixColor> ViewColors::GetNuvixColorAvatar(const std::string& name) {
    if (name == "yellow") return yellowa;
    if (name == "green") return green;
    if (name == "orange") return orange;
    if (name == "blue") return blue;
    if (name == "purple") return purple;
    if (name == "pink") return pink;
    return nullptr;
}

void ViewColors::SetColorsNumbersCards() {
    // Cards 0 to 9 follow this hand-set pattern. From 10 on the three colours repeat: 10, 11, 12
    // and 13 take 0, 1, 2 and 0, and 47 takes 37 % 3 = 1.
    static constexpr int kUnits[10] = {0, 1, 2, 0, 1, 0, 1, 2, 0, 1};
    for (int n = 0; n < 10; ++n) color_number_D[n] = colors[kUnits[n]];
    for (int n = 10; n < 100; ++n) color_number_D[n] = colors[(n - 10) % 3];
}

int ViewColors::GetColorNumber(const std::string& n) {
    int number = 0;
    const char* first = n.data();
    const char* last = n.data() + n.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    // from_chars accepts neither leading spaces nor "+", so both are skipped first; " +7 " is read
    // as 7 and gives index 2.
    if (first < last && *first == '+') ++first;
    auto [end, ec] = std::from_chars(first, last, number);
    // Rejects empty text, overflow and trailing characters such as "12a". The 0 returned is also
    // the index of the first colour, so callers can't tell a failure from a match.
    if (ec != std::errc() || end != last) return 0;
    auto it = color_number_D.find(number);
    if (it == color_number_D.end()) return 0;
    for (int i = 0; i < static_cast<int>(colors.size()); ++i)
        if (SameColor(it->second, colors[static_cast<size_t>(i)])) return i;
    return 0;
}

}  // namespace vandoria
