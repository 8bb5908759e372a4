/*
 * Formats floats and finds a font size for a text in a box, in two ways: an estimate from
 * character counts, or a measurement by the engine's text generator. The estimate tries sizes
 * downward from the maximum and logs the one it takes.
 */
#include "util/text/TextUtils.h"

#include <charconv>
#include <string>

#include "engine/core/Debug.h"

#include "util/text/Utf16.h"

namespace vandoria {

namespace {

// "best fit <size> <height used>", the height in its shortest decimal text.
void LogBestFit(int size, float used) {
    engine::Debug::Log("best fit " + std::to_string(size) + " " + TextUtils::FloatText(used));
}

}  // namespace

std::string TextUtils::FloatText(float f) {
    // to_chars gives the shortest text that reads back as the same float, such as "0.1" for 0.1f.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(f);
}

int TextUtils::AproximateBestFit(std::string_view text, int max, float width, float height, float xfac) {
    if (max < 1) return 0;
    // The inner cast drops the fraction, so the limits are whole numbers.
    const float W = static_cast<float>(static_cast<int>(width - static_cast<float>(margin)));
    const float H = static_cast<float>(static_cast<int>(height - static_cast<float>(margin)));
    const std::u16string chars = Utf16::FromUtf8(text);
    const long long n = static_cast<long long>(chars.size());

    for (int size = max; size >= 1; --size) {
        long long p = 0;
        float line = 0.0f;
        float widest = 0.0f;
        float used = 0.0f;
        for (long long k = 0; k < n; ++k) {
            if (chars[static_cast<std::size_t>(k)] != u' ' && k != n - 1) continue;
            // A piece runs from the previous space to this one, both counted. In "ab cd" at size
            // 10 and xfac 0.5, each piece has 3 characters and measures 15.
            const float w = static_cast<float>(static_cast<long long>(size) * (k - p + 1)) * xfac;
            if (line + w > W) {
                // Height grows only at a wrap, so text kept on one line has used 0.
                used += static_cast<float>(size);
                line = w;
            } else {
                line += w;
            }
            if (line > widest) widest = line;
            p = k;
        }
        // Both limits are strict. A single piece as wide as the box fails here and forces a
        // smaller size.
        if (widest < W && used < H) {
            LogBestFit(size, used);
            return size;
        }
    }
    return 0;
}

int TextUtils::AproximateBestFit(const std::string& text, engine::TextGenerationSettings settings) {
    // The settings came by value, so the caller's flag is unchanged.
    settings.resizeTextForBestFit = true;
    engine::TextGenerator generator;
    generator.Populate(text, settings);
    return generator.fontSizeUsedForBestFit;
}

}  // namespace vandoria
