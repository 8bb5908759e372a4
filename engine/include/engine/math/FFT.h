#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/StaticReset.h"

namespace engine {

// Fast Fourier transforms over a complex buffer, in place and unscaled.
// compute2 is the one for audio blocks: it allocates nothing and calls sine and
// cosine once per transform. The others are kept for comparison and tools.
class FFT {
public:
    struct Complex {
        float r = 0.0f;
        float i = 0.0f;

        constexpr Complex() = default;
        constexpr Complex(float R, float I) : r(R), i(I) {}

        friend constexpr Complex operator+(Complex a, Complex b) { return {a.r + b.r, a.i + b.i}; }
        friend constexpr Complex operator-(Complex a, Complex b) { return {a.r - b.r, a.i - b.i}; }
        friend constexpr Complex operator*(Complex a, Complex b) {
            return {a.r * b.r - a.i * b.i, a.r * b.i + a.i * b.r};
        }
        friend constexpr Complex operator/(Complex a, Complex b) {
            float m = b.r * b.r + b.i * b.i;
            return {(a.r * b.r + a.i * b.i) / m, (a.i * b.r - a.r * b.i) / m};
        }
        friend constexpr Complex operator*(Complex a, float f) { return {a.r * f, a.i * f}; }
        friend constexpr Complex operator*(float f, Complex a) { return {a.r * f, a.i * f}; }
        friend constexpr Complex operator/(Complex a, float f) { return {a.r / f, a.i / f}; }

        // sqrt(r^2 + i^2)
        float magnitude() const;
        // e^r * (cos i, sin i)
        Complex cexp() const;
    };

    // Forward transform (e^-2pi i jk/N), decimation in frequency with twiddles by
    // recurrence, then bit-reversal reordering. Lengths: powers of two from 1 to 65536;
    // any other length leaves the buffer unchanged and returns false.
    static bool compute2(std::span<Complex> x);
    // Forward transform: bit-reversal reordering, then decimation in time.
    // Any power of two; other lengths leave the buffer unchanged and return false.
    static bool compute(std::span<Complex> buffer);
    // Forward transform, recursive decimation in time; returns `x`.
    // A length that is not a power of two leaves `x` unchanged.
    static std::span<Complex> compute3(std::span<Complex> x);
    // Direct sum with the opposite sign (e^+2pi i jk/N) over a table of N*N factors.
    // The table is built on first use and rebuilt whenever the length changes.
    static void compute0(std::span<Complex> x);

    // The low `bits` bits of n in reverse order: BitReverse(1, 3) = 4, BitReverse(6, 3) = 3.
    static int BitReverse(int n, int bits);

    struct State {
        std::vector<Complex> table;
    };
    static State& state() { return StaticReset::Of<State>(); }

    // The factor table of compute0 (empty until its first call).
    static inline std::vector<Complex>& table = state().table;

private:
    static void compute3Recursive(std::span<Complex> x);
};

}  // namespace engine
