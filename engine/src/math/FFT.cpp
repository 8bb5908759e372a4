/*
 * Four discrete Fourier transforms over complex buffers. compute2 works from large blocks to small
 * and reorders at the end, compute reorders first and merges small blocks into large ones,
 * compute3 recurses over even and odd samples, and compute0 sums directly through a cached table.
 * The first three need a power-of-two length and use a negative exponent, while compute0 takes
 * other lengths too and uses a positive one. None of them scales, so one direction followed by the
 * other returns the input times N.
 */
#include "engine/math/FFT.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float PI = 3.1415927f;

// n & (n - 1) clears the lowest set bit: 8 & 7 is 0, but 12 & 11 is 8. Zero has to be excluded by
// hand.
bool IsPowerOfTwo(std::size_t n) { return n != 0 && (n & (n - 1)) == 0; }

// Base-2 logarithm of a power of two, as the transforms compute it.
int Log2Bits(std::size_t n) { return static_cast<int>(static_cast<float>(std::log2(static_cast<double>(n)))); }

// Swaps neighbouring bits, then pairs, nibbles, bytes and halves, so bit 0 ends up as bit 31.
std::uint32_t Reverse32(std::uint32_t v) {
    v = ((v >> 1) & 0x55555555u) | ((v & 0x55555555u) << 1);
    v = ((v >> 2) & 0x33333333u) | ((v & 0x33333333u) << 2);
    v = ((v >> 4) & 0x0F0F0F0Fu) | ((v & 0x0F0F0F0Fu) << 4);
    v = ((v >> 8) & 0x00FF00FFu) | ((v & 0x00FF00FFu) << 8);
    return (v >> 16) | (v << 16);
}

}  // namespace

float FFT::Complex::magnitude() const { return std::sqrt(r * r + i * i); }

FFT::Complex FFT::Complex::cexp() const {
    float e = std::exp(r);
    return {e * std::cos(i), e * std::sin(i)};
}

// Reverses the low bits of n by appending them to b from the bottom up, then masking off the
// excess. For n = 6 (110) and bits = 3, b grows to 11011 and the mask leaves 011, which is 3. If v
// runs out early, the shift by a supplies the missing zeros.
int FFT::BitReverse(int n, int bits) {
    if (bits <= 0) return 0;
    if (bits > 31) bits = 31;
    const std::uint32_t mask = (1u << bits) - 1u;
    std::uint32_t v = static_cast<std::uint32_t>(n) & mask;
    int a = bits - 1;
    std::uint32_t b = v;
    while (v > 1) {
        v >>= 1;
        --a;
        b = (b << 1) | (v & 1u);
    }
    return static_cast<int>((b << a) & mask);
}

bool FFT::compute2(std::span<Complex> x) {
    const std::size_t N = x.size();
    // Refused lengths, zero among them, leave the buffer untouched.
    if (!IsPowerOfTwo(N) || N > 65536) return false;
    if (N < 2) return true;

    const float s = std::sin(PI / static_cast<float>(N));
    const float c = std::cos(PI / static_cast<float>(N));
    Complex T(c * c - s * s, -2.0f * s * c);  // e^(-2 pi i / N)

    for (std::size_t k = N; k >= 2; k >>= 1) {
        const std::size_t h = k / 2;
        Complex w(1.0f, 0.0f);
        for (std::size_t m = 0; m < h; ++m) {
            // Visits offset m in every block before moving on, so each factor w is worked out once
            // per pass.
            for (std::size_t a = m; a < N; a += k) {
                const std::size_t b = a + h;
                const Complex xa = x[a];
                const Complex xb = x[b];
                x[a] = xa + xb;
                x[b] = w * (xa - xb);
            }
            w = w * T;
        }
        // Squaring T doubles its angle, which is the step needed for blocks of half the size.
        T = Complex(T.r * T.r - T.i * T.i, 2.0f * T.r * T.i);
    }

    const int bits = Log2Bits(N);
    for (std::size_t i = 0; i < N; ++i) {
        // N is at least 2 here, so the shift is at most 31; shifting a 32-bit value by 32 would be
        // undefined.
        const std::size_t j = Reverse32(static_cast<std::uint32_t>(i)) >> (32 - bits);
        // Swapping only when j > i handles each pair once; a second swap would undo the first.
        if (j > i) std::swap(x[i], x[j]);
    }
    return true;
}

bool FFT::compute(std::span<Complex> buffer) {
    const std::size_t N = buffer.size();
    if (!IsPowerOfTwo(N)) return false;
    if (N < 2) return true;

    const int bits = Log2Bits(N);
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t j = static_cast<std::size_t>(BitReverse(static_cast<int>(i), bits));
        if (j > i) std::swap(buffer[i], buffer[j]);
    }

    // Each pass joins two finished halves of length c / 2 into one block of length c, starting
    // from single samples.
    for (std::size_t c = 2; c <= N; c <<= 1) {
        const std::size_t half = c / 2;
        for (std::size_t d = 0; d < N; d += c) {
            for (std::size_t i = 0; i < half; ++i) {
                const float theta = (static_cast<float>(i) * (-2.0f * PI)) / static_cast<float>(c);
                const Complex w(std::cos(theta), std::sin(theta));
                const Complex t = w * buffer[d + i + half];
                buffer[d + i + half] = buffer[d + i] - t;
                buffer[d + i] = buffer[d + i] + t;
            }
        }
    }
    return true;
}

// Works in place and returns the same span. Other lengths come back unchanged, with no error
// signal.
std::span<FFT::Complex> FFT::compute3(std::span<Complex> x) {
    if (IsPowerOfTwo(x.size())) compute3Recursive(x);
    return x;
}

void FFT::compute3Recursive(std::span<Complex> x) {
    const std::size_t N = x.size();
    if (N <= 1) return;
    const std::size_t half = N / 2;
    // Both halves are copied out first, since the final loop overwrites x while still needing
    // their results.
    std::vector<Complex> even(half), odd(half);
    for (std::size_t k = 0; k < half; ++k) {
        even[k] = x[2 * k];
        odd[k] = x[2 * k + 1];
    }
    compute3Recursive(even);
    compute3Recursive(odd);
    for (std::size_t k = 0; k < half; ++k) {
        const float theta = (static_cast<float>(k) / static_cast<float>(N)) * (-2.0f * PI);
        const Complex w(std::cos(theta), std::sin(theta));
        const Complex t = w * odd[k];
        x[k] = even[k] + t;
        x[k + half] = even[k] - t;
    }
}

void FFT::compute0(std::span<Complex> x) {
    const std::size_t N = x.size();
    if (N == 0) return;
    // The table is kept between calls and rebuilt when the length changes. It grows with the
    // square: N = 1024 needs 1048576 entries.
    if (table.size() != N * N) {
        table.assign(N * N, Complex());
        for (std::size_t k = 0; k < N; ++k) {
            for (std::size_t j = 0; j < N; ++j) {
                const float theta = (static_cast<float>(k) * 2.0f * PI * static_cast<float>(j)) / static_cast<float>(N);
                table[k * N + j] = Complex(std::cos(theta), std::sin(theta));
            }
        }
    }
    // Each output needs all the original inputs, so results can't be written into x until the end.
    std::vector<Complex> result(N);
    for (std::size_t k = 0; k < N; ++k) {
        Complex sum;
        for (std::size_t j = 0; j < N; ++j) sum = sum + x[j] * table[k * N + j];
        result[k] = sum;
    }
    std::copy(result.begin(), result.end(), x.begin());
}

}  // namespace engine
