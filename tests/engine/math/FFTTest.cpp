/*
 * Runs four in-place Fourier transforms over the same signals and compares them with spectra known
 * in advance or summed directly. A table of variants lets the shared tests loop over them, with a
 * flag for the one whose exponent has the opposite sign. The remaining tests cover the cached
 * table of the direct sum, lengths that are refused, bit reversal and complex arithmetic.
 */
#include "engine/math/FFT.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

using C = FFT::Complex;
using Buffer = std::vector<C>;

struct Variant {
    const char* name;
    // Wrapping each call in a lambda drops its return value, so functions with and without a
    // result fit one signature.
    std::function<void(Buffer&)> run;
    bool conjugate;  // compute0 uses the opposite sign
};

const Variant kVariants[] = {
    {"compute2", [](Buffer& b) { FFT::compute2(b); }, false},
    {"compute", [](Buffer& b) { FFT::compute(b); }, false},
    {"compute3", [](Buffer& b) { FFT::compute3(b); }, false},
    {"compute0", [](Buffer& b) { FFT::compute0(b); }, true},
};

Buffer Real(const std::vector<float>& v) {
    Buffer b;
    for (float x : v) b.emplace_back(x, 0.0f);
    return b;
}

void ExpectSpectrum(const Buffer& got, const Buffer& want, float tol, const std::string& what) {
    // ASSERT leaves this helper only: a size mismatch skips the loop, which would index past the
    // shorter buffer, but the calling test goes on.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t k = 0; k < got.size(); ++k) {
        EXPECT_NEAR(got[k].r, want[k].r, tol) << what << " index " << k;
        EXPECT_NEAR(got[k].i, want[k].i, tol) << what << " index " << k;
    }
}

TEST(FFT, ImpulseConstantAndSingleElement) {
    for (const auto& v : kVariants) {
        // A lone sample at index 0 has phase 0 in every bin, so the spectrum is flat. It stays at
        // 1 because the transforms don't divide by the length.
        Buffer impulse = Real({1, 0, 0, 0, 0, 0, 0, 0});
        v.run(impulse);
        ExpectSpectrum(impulse, Real({1, 1, 1, 1, 1, 1, 1, 1}), 1e-6f, std::string(v.name) + " impulse");

        Buffer constant = Real({1, 1, 1, 1, 1, 1, 1, 1});
        v.run(constant);
        ExpectSpectrum(constant, Real({8, 0, 0, 0, 0, 0, 0, 0}), 1e-5f, std::string(v.name) + " constant");

        // A single element is its own transform, so it must come back exactly, hence the zero
        // tolerance.
        Buffer one = {C(0.25f, -2.0f)};
        v.run(one);
        ExpectSpectrum(one, {C(0.25f, -2.0f)}, 0.0f, std::string(v.name) + " single");
    }
}

TEST(FFT, CosineHasTwoPeaks) {
    for (const auto& v : kVariants) {
        std::vector<float> samples;
        // Three cycles in 16 samples split evenly between bin 3 and its mirror 16 - 3 = 13, each
        // with 16 / 2 = 8. Comparing magnitudes makes the sign of the exponent irrelevant.
        for (int j = 0; j < 16; ++j) samples.push_back(static_cast<float>(std::cos(2.0 * M_PI * 3.0 * j / 16.0)));
        Buffer x = Real(samples);
        v.run(x);
        for (int k = 0; k < 16; ++k) {
            const float expected = (k == 3 || k == 13) ? 8.0f : 0.0f;
            EXPECT_NEAR(x[k].magnitude(), expected, 1e-4f) << v.name << " index " << k;
        }
    }
}

// The forward variants agree on arbitrary complex input and match the direct sum;
// compute0 (opposite sign) gives the conjugate spectrum for real input.
TEST(FFT, VariantsAgree) {
    const size_t N = 64;
    Buffer input(N);
    Buffer realInput(N);
    for (size_t j = 0; j < N; ++j) {
        input[j] = C(std::sin(0.37f * j) + 0.5f * std::cos(1.3f * j), std::cos(0.11f * j * j));
        realInput[j] = C(std::sin(0.7f * j) * (j % 5), 0.0f);
    }
    // The reference is the plain sum of input[j] * e^(-2 pi i j k / N), accumulated in double so
    // that its own rounding stays far below the tolerance.
    Buffer reference(N);
    for (size_t k = 0; k < N; ++k) {
        double re = 0, im = 0;
        for (size_t j = 0; j < N; ++j) {
            const double th = -2.0 * M_PI * double(j * k) / double(N);
            re += input[j].r * std::cos(th) - input[j].i * std::sin(th);
            im += input[j].r * std::sin(th) + input[j].i * std::cos(th);
        }
        reference[k] = C(float(re), float(im));
    }
    for (const auto& v : kVariants) {
        // For complex input the opposite sign does not give the conjugate, so this variant is
        // checked apart, below.
        if (v.conjugate) continue;
        Buffer x = input;
        v.run(x);
        ExpectSpectrum(x, reference, 2e-3f, v.name);
    }

    Buffer forward = realInput;
    FFT::compute2(forward);
    Buffer backward = realInput;
    FFT::compute0(backward);
    // Flipping the sign of the exponent turns bin k into bin N - k; the modulo keeps bin 0 in
    // place. Since the input is real, that mirrored bin is also the conjugate of bin k.
    for (size_t k = 0; k < N; ++k) {
        EXPECT_NEAR(backward[k].r, forward[(N - k) % N].r, 2e-3f) << k;
        EXPECT_NEAR(backward[k].i, forward[(N - k) % N].i, 2e-3f) << k;
        EXPECT_NEAR(backward[k].i, -forward[k].i, 2e-3f) << k;
    }
}

// The direct-sum table follows the length of each call.
TEST(FFT, Compute0RebuildsItsTableForANewLength) {
    // Lengths go 4, 8, 2, so the table has to grow and then shrink. For length 8 it holds 8 * 8 =
    // 64 entries.
    Buffer a = Real({1, 1, 1, 1});
    FFT::compute0(a);
    ExpectSpectrum(a, Real({4, 0, 0, 0}), 1e-5f, "length 4");
    Buffer b = Real({0, 1, 0, 0, 0, 0, 0, 0});
    FFT::compute0(b);
    ASSERT_EQ(FFT::table.size(), 64u);
    for (int k = 0; k < 8; ++k) {
        const double th = 2.0 * M_PI * k / 8.0;  // e^(+2 pi i k / 8)
        EXPECT_NEAR(b[k].r, std::cos(th), 1e-5) << k;
        EXPECT_NEAR(b[k].i, std::sin(th), 1e-5) << k;
    }
    Buffer c = Real({2, 2});
    FFT::compute0(c);
    ExpectSpectrum(c, Real({4, 0}), 1e-6f, "length 2");
}

TEST(FFT, LengthsThatAreNotPowersOfTwoLeaveTheBufferAlone) {
    const Buffer original = Real({1, 2, 3, 4, 5, 6});
    Buffer x = original;
    EXPECT_FALSE(FFT::compute2(x));
    EXPECT_FALSE(FFT::compute(x));
    FFT::compute3(x);
    ExpectSpectrum(x, original, 0.0f, "length 6");
    Buffer empty;
    EXPECT_FALSE(FFT::compute2(empty));
    EXPECT_FALSE(FFT::compute(empty));
    FFT::compute3(empty);
    FFT::compute0(empty);
    EXPECT_TRUE(empty.empty());
    // 131072 is 2^17, a power of two, so it is the length itself that is refused here.
    Buffer tooLong(131072);
    EXPECT_FALSE(FFT::compute2(tooLong));
}

TEST(FFT, BitReverse) {
    struct Case {
        int n, bits, expected;
    };
    // 6 in three bits is 110, reversed 011 = 3. 9 is 1001, but only its low three bits 001 count,
    // giving 100 = 4.
    const Case cases[] = {{1, 3, 4}, {6, 3, 3}, {0, 3, 0}, {1, 1, 1}, {5, 4, 10}, {3, 8, 192}, {0, 0, 0}, {9, 3, 4}};
    for (const auto& c : cases) EXPECT_EQ(FFT::BitReverse(c.n, c.bits), c.expected) << c.n << "," << c.bits;
}

TEST(FFT, ComplexArithmetic) {
    const C a(3, 4), b(1, -2);
    // By hand: (3+4i)(1+2i) = -5+10i, divided by |b|^2 = 5.
    const C q = a / b;  // (3+4i)/(1-2i) = -1 + 2i
    EXPECT_FLOAT_EQ(q.r, -1.0f);
    EXPECT_FLOAT_EQ(q.i, 2.0f);
    const C p = a * b;  // 11 - 2i
    EXPECT_FLOAT_EQ(p.r, 11.0f);
    EXPECT_FLOAT_EQ(p.i, -2.0f);
    EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
    const C e = C(0.0f, float(M_PI)).cexp();
    EXPECT_NEAR(e.r, -1.0f, 1e-6f);
    EXPECT_NEAR(e.i, 0.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
