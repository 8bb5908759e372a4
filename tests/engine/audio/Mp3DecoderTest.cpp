/*
 * Decodes a recording from the source resources and checks the clip's rate, channels, length and
 * loudness, then gives the decoder input it must reject with a reason.
 */
#include "engine/audio/Mp3Decoder.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"

using engine::Mp3Decoder;

namespace {

std::string Recording() {
    // A file that cannot be read becomes an empty string, which the first test stops on before it
    // decodes anything.
    return engine::ReadFile(std::string(VANDORIA_SOURCE_RESOURCES) + "/AssetBundles/Resources/NPC+Sounds/EN/hello.mp3")
        .value_or("");
}

TEST(Mp3DecoderTest, ARecordingDecodesToItsRateAndSamples) {
    const std::string bytes = Recording();
    ASSERT_FALSE(bytes.empty());
    std::string error;
    auto clip = Mp3Decoder::Decode("hello", bytes, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frequency, 24000);
    EXPECT_EQ(clip->channels, 1);
    // More than a quarter of a second at 24000 samples a second.
    EXPECT_GT(clip->samples, 24000 / 4);
    EXPECT_NEAR(clip->length, clip->samples / 24000.0f, 1e-4f);
    float peak = 0.0f;
    for (float v : clip->data()) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.05f) << "not silence";
}

TEST(Mp3DecoderTest, BytesThatAreNoRecordingGiveNoClipAndAReason) {
    const std::string bytes = Recording();
    // No bytes, 5000 bytes of text, and a real recording cut off after 20 bytes.
    for (const std::string& bad : {std::string(), std::string(5000, 'x'), bytes.substr(0, 20)}) {
        std::string error;
        EXPECT_FALSE(Mp3Decoder::Decode("bad", bad, &error)) << bad.size();
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
