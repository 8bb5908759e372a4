/*
 * Measures how strong each frequency band is in what a source is playing. GetSpectrumData reads
 * twice as many samples as bands wanted, weights them with the chosen window, runs an FFT and
 * scales the magnitudes by the sum of the weights.
 */
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/FFTWindow.h"
#include "engine/core/Debug.h"
#include "engine/math/FFT.h"

namespace engine {

// x runs from 0 to 1 with both ends included, so the window is symmetric: Triangle with n = 5
// gives 0, 0.5, 1, 0.5, 0. The early return avoids dividing by zero at n = 1.
float FFTWindowWeight(FFTWindow window, int i, int n) {
    if (n <= 1) return 1.0f;
    constexpr double PI = 3.14159265358979323846;
    const double x = static_cast<double>(i) / (n - 1);
    switch (window) {
        case FFTWindow::Rectangular: return 1.0f;
        case FFTWindow::Triangle: return static_cast<float>(1.0 - std::abs(2.0 * x - 1.0));
        case FFTWindow::Hamming: return static_cast<float>(0.54 - 0.46 * std::cos(2.0 * PI * x));
        case FFTWindow::Hanning: return static_cast<float>(0.5 - 0.5 * std::cos(2.0 * PI * x));
        case FFTWindow::Blackman:
            return static_cast<float>(0.42 - 0.5 * std::cos(2.0 * PI * x) + 0.08 * std::cos(4.0 * PI * x));
        case FFTWindow::BlackmanHarris:
            return static_cast<float>(0.35875 - 0.48829 * std::cos(2.0 * PI * x) + 0.14128 * std::cos(4.0 * PI * x) -
                                      0.01168 * std::cos(6.0 * PI * x));
    }
    return 1.0f;
}

void AudioSource::GetSpectrumData(std::vector<float>& samples, int channel, FFTWindow window) const {
    const size_t n = samples.size();
    std::fill(samples.begin(), samples.end(), 0.0f);
    // n & (n - 1) clears the lowest set bit, leaving 0 only for a power of two: 64 & 63 is 0, but
    // 96 & 95 is 64.
    if (n < 64 || n > 8192 || (n & (n - 1)) != 0) {
        Debug::LogError("[audio] GetSpectrumData: the length must be a power of two from 64 to 8192, not " +
                        std::to_string(n));
        return;
    }
    // 2n output values give n bands from 0 up to half the clip's rate.
    std::vector<float> wave(2 * n);
    // With 1024 bands and a 48000 Hz clip, 2048 samples are read and each band is 48000 / 2048,
    // about 23.4 Hz, wide.
    GetOutputData(wave, channel);
    std::vector<FFT::Complex> bins(2 * n);
    double weights = 0.0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const float w = FFTWindowWeight(window, static_cast<int>(i), static_cast<int>(wave.size()));
        weights += w;
        bins[i] = FFT::Complex(wave[i] * w, 0.0f);
    }
    if (weights <= 0.0) return;
    FFT::compute2(bins);
    // Scaled so that a sine of amplitude a centred on a band reads a there.
    const float scale = static_cast<float>(2.0 / weights);
    // A real sine splits evenly between a bin and its mirror in the upper half, which is not
    // returned; hence the 2 in the scale. With 128 equal weights the bin holds 64a, and 64a * 2 /
    // 128 = a.
    for (size_t k = 0; k < n; ++k) samples[k] = bins[k].magnitude() * scale;
}

}  // namespace engine
