#pragma once

namespace engine {

// The window a spectrum read weights its samples with.
enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

// The weight of sample `i` of `n` under `window`.
float FFTWindowWeight(FFTWindow window, int i, int n);

}  // namespace engine
