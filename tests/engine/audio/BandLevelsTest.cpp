/*
 * Reads AudioSource::GetSpectrumData on a clip whose spectrum is known in advance. The fixture
 * builds a sine centred on one band, so the tests can name the band that must peak and the level
 * it must show. The rest covers what must come back as zeros: a silent channel, a stopped source
 * and buffer lengths that are refused with a log line.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SpectrumDataTest : public testsupport::EngineTest {
protected:
    // One second of a stereo clip at 4096 Hz: a sine of `amplitude` on band `band` of a
    // 256-band read (4096 / 512 = 8 Hz a band) on the left, silence on the right.
    AudioSource* Sine(int band, float amplitude) {
        // The rate is also the frame count, which makes the clip one second long. Band 20 is 160
        // Hz and completes exactly 20 cycles in a 512-sample read, so the peak does not fall
        // between two bands.
        constexpr int rate = 4096;
        auto clip = AudioClip::Create("sine", rate, 2, rate);
        std::vector<float> data;
        for (int f = 0; f < rate; ++f) {
            data.push_back(amplitude * std::sin(2.0f * 3.14159265f * band * 8.0f * f / rate));
            data.push_back(0.0f);
        }
        clip->SetData(data, 0);
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = clip;
        return s;
    }
};

TEST_F(SpectrumDataTest, ASinePeaksOnItsBandWithItsAmplitudeUnderEveryWindow) {
    AudioSource* s = Sine(20, 0.5f);
    s->Play();
    for (FFTWindow w : {FFTWindow::Rectangular, FFTWindow::Triangle, FFTWindow::Hamming, FFTWindow::Hanning,
                        FFTWindow::Blackman, FFTWindow::BlackmanHarris}) {
        // Filled with 9 so that a band the call leaves unwritten fails the checks below.
        std::vector<float> bands(256, 9.0f);
        s->GetSpectrumData(bands, 0, w);
        size_t peak = 0;
        for (size_t k = 1; k < bands.size(); ++k)
            if (bands[k] > bands[peak]) peak = k;
        EXPECT_EQ(peak, 20u) << "window " << static_cast<int>(w);
        EXPECT_NEAR(bands[20], 0.5f, 0.02f) << "window " << static_cast<int>(w);
        EXPECT_LT(bands[60], 0.02f) << "window " << static_cast<int>(w);
    }
    // The silent channel reads silence.
    std::vector<float> right(256, 9.0f);
    s->GetSpectrumData(right, 1, FFTWindow::Rectangular);
    EXPECT_EQ(right, std::vector<float>(256, 0.0f));
}

TEST_F(SpectrumDataTest, ZerosWhenStoppedAndAnErrorForALengthItCannotRead) {
    AudioSource* s = Sine(20, 0.5f);
    std::vector<float> bands(64, 9.0f);
    s->GetSpectrumData(bands, 0, FFTWindow::Rectangular);
    EXPECT_EQ(bands, std::vector<float>(64, 0.0f));
    s->Play();
    Debug::Capture capture;
    // The source is playing by now, so these zeros come from the length and not from being
    // stopped. The empty buffer must be reported too, which makes four log lines.
    for (size_t n : {size_t(0), size_t(32), size_t(100), size_t(16384)}) {
        std::vector<float> odd(n, 9.0f);
        s->GetSpectrumData(odd, 0, FFTWindow::Rectangular);
        EXPECT_EQ(odd, std::vector<float>(n, 0.0f)) << n;
    }
    EXPECT_EQ(capture.Count("[audio] GetSpectrumData"), 4u);
}

}  // namespace
