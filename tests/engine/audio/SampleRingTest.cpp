/*
 * Checks how many samples SampleRing accepts and delivers, and in what order, first step by step
 * on a tiny ring and then with a writer and a reader running at once.
 */
#include "engine/audio/SampleRing.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::SampleRing;

TEST(SampleRingTest, FullRingDropsTheNewestAndKeepsOrder) {
    SampleRing ring(4);
    const float in[] = {1, 2, 3, 4, 5, 6};
    // All 4 places can be used: 1 to 4 go in, 5 and 6 are refused.
    EXPECT_EQ(ring.Push(in, 6), 4u);
    float out[8] = {};
    EXPECT_EQ(ring.Pop(out, 3), 3u);
    EXPECT_EQ(ring.Push(in + 4, 2), 2u);  // wraps
    EXPECT_EQ(ring.Pop(out, 8), 3u);
    EXPECT_EQ(out[0], 4.0f);
    EXPECT_EQ(out[1], 5.0f);
    EXPECT_EQ(out[2], 6.0f);
    EXPECT_EQ(ring.Pop(out, 8), 0u);
}

// One thread writes a count while this one reads: every value arrives once, in order.
TEST(SampleRingTest, AWriterThreadAndAReaderLoseNothing) {
    SampleRing ring(256);
    // Floats hold every whole number up to this count exactly, so the comparison below can be
    // exact.
    constexpr int kValues = 200000;
    std::thread writer([&] {
        // 37 does not divide 256, so batches meet the end of the ring at changing offsets.
        float v[37];
        for (int next = 0; next < kValues;) {
            int n = 0;
            for (; n < 37 && next + n < kValues; ++n) v[n] = static_cast<float>(next + n);
            // A nearly full ring may take part of a batch; the remainder is offered again until
            // all of it is in.
            size_t done = 0;
            while (done < static_cast<size_t>(n)) done += ring.Push(v + done, n - done);
            next += n;
        }
    });
    int expected = 0, wrong = 0;
    float buf[64];
    while (expected < kValues) {
        const size_t n = ring.Pop(buf, 64);
        for (size_t i = 0; i < n; ++i, ++expected) wrong += buf[i] != static_cast<float>(expected);
    }
    writer.join();
    EXPECT_EQ(wrong, 0);
}

}  // namespace
