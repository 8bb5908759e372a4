/*
 * Feeds synthetic signals (sines, constants and silence) to the vocoder and checks what comes out
 * against values worked out by hand. It starts with the period limits and the period search, which
 * decide where grains are placed. It then covers the formant shift built on them, whole and in
 * steps, and the other resampling calls. Several tests also read the vocoder's own buffers after a
 * call, so each builds a fresh instance. The last test goes through the voice job and checks the
 * level of its result.
 */
#include "companion/citizens/voice/CrppyVocoder.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "companion/citizens/voice/VoiceParams.h"

using vandoria::CrppyVocoder;

namespace {

// At the default rate a 200 Hz sine repeats every 24000 / 200 = 120 samples, the period the
// detection test expects.
std::vector<float> Sine(int n, float hz, float rate = 24000.0f, float amplitude = 0.5f) {
    std::vector<float> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = amplitude * std::sin(2.0f * 3.14159265f * hz * i / rate);
    return v;
}

bool AllFinite(const std::vector<float>& v) {
    for (float x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

TEST(CrppyVocoderTest, PeriodRangeFollowsTheRate) {
    struct Case {
        int freq, minS, maxS;
    };
    // The limits match pitches of 400 Hz and 140 Hz, rounded down: 24000 / 400 = 60 and 24000 /
    // 140 = 171.4, then 44100 / 400 = 110.25 and 44100 / 140 = 315.
    for (const Case& c : {Case{24000, 60, 171}, Case{44100, 110, 315}}) {
        CrppyVocoder v(c.freq);
        EXPECT_EQ(v.minS, c.minS) << c.freq;
        EXPECT_EQ(v.maxS, c.maxS) << c.freq;
    }
}

TEST(CrppyVocoderTest, PeriodDetectionFindsTheVoiceOrFallsBackToTheShortestPeriod) {
    CrppyVocoder v(24000);
    EXPECT_EQ(v.ACR0(std::vector<float>(4096, 0.0f), 0, 1024), v.minS) << "silence";
    // 120 lies inside the 60 to 171 search range, while its double, 240, lies outside, so the
    // search cannot settle on two cycles.
    EXPECT_EQ(v.ACR0(Sine(4096, 200.0f), 0, 1024), 120) << "200 Hz at 24 kHz";
}

TEST(CrppyVocoderTest, TheGeneratorIsTheStandardsExampleFromSeedOne) {
    CrppyVocoder::srand(1);
    // One step from seed 1 is 1 * 1103515245 + 12345 = 1103527590. The whole state is expected,
    // not the reduced high bits that the standard's example returns.
    EXPECT_EQ(CrppyVocoder::rand(), 1103527590);
    // hash lies in [0.5, 1).
    for (float n : {0.3f, 1.7f, 42.0f}) {
        const float h = CrppyVocoder::hash(n);
        EXPECT_GE(h, 0.5f);
        EXPECT_LT(h, 1.0f);
    }
}

TEST(CrppyVocoderTest, ASignalNoLongerThanTheSearchIsNotAnalysed) {
    CrppyVocoder v(24000);
    // Exactly maxS samples is the longest input that still yields no grain.
    std::vector<float> data = Sine(v.maxS, 200.0f);
    // The 7s show that the output is cleared even when nothing is analysed; leftovers would fail
    // the zero check.
    std::vector<float> out(data.size(), 7.0f);
    v.ShiftFormants(data, out, 1.2f, 2.0f, 0.2f);
    for (float x : out) EXPECT_EQ(x, 0.0f);
    EXPECT_TRUE(v.tmpww.empty()) << "no period, so no roughness";
}

// With change 1 and no roughness the output is the input under overlapping squared triangle
// windows of four periods, one period apart. A constant input has the shortest period everywhere.
TEST(CrppyVocoderTest, UnchangedFormantsGiveTheInputShapedByTheGrainWindows) {
    CrppyVocoder v(24000);
    const int L = 1000;
    std::vector<float> data(L, 1.0f);
    std::vector<float> out(L, 0.0f);
    v.ShiftFormants(data, out, 1.0f, 2.0f, 0.0f);

    std::vector<float> expected(L, 0.0f);
    std::vector<int> periods;
    // Grains start at 0, 60, 120 and so on while below 1000 - 171 = 829, so the last starts at
    // 780. Its 240 samples would reach 1020, hence the cut at L.
    for (int a = 0; a < L - v.maxS; a += v.minS) {
        periods.push_back(v.minS);
        const int p = v.minS;
        for (int k = 0; k < std::min(a + 4 * p, L) - a; ++k) {
            // The triangle rises from 0 at k = 0 to 0.5 at k = 120 and falls again, so a grain
            // adds at most 0.25 to a sample.
            const float w = (1.0f - std::fabs(static_cast<float>(k) / static_cast<float>(4 * p) * 2.0f - 1.0f)) * 0.5f;
            expected[static_cast<size_t>(a + k)] += w * w;
        }
    }
    EXPECT_EQ(v.tmpww, periods);
    for (int m = 0; m < L; ++m) EXPECT_NEAR(out[static_cast<size_t>(m)], expected[static_cast<size_t>(m)], 1e-5f) << m;
    // Sample 400 lies under the grains from 180, 240, 300 and 360, whose squared weights add up to
    // about 0.32.
    EXPECT_LT(out[400], 0.9f) << "shaped, not the input itself";
}

// Counts equal to the fresh scratch buffer or one past it, and the resampling vocoders near the
// end of data, read outside their arrays in the plain algorithm; here they read 0.
TEST(CrppyVocoderTest, EdgeCountsAndResamplingNearTheEndStayInsideTheArrays) {
    for (int n : {2024, 2025}) {
        CrppyVocoder v(24000);
        std::vector<float> data = Sine(n, 180.0f);
        std::vector<float> out = data;
        v.ShiftFormants(data, out, 1.0f, 2.0f, 0.1f);
        EXPECT_TRUE(AllFinite(out)) << n;
        EXPECT_EQ(v.tmp.size(), 2024u) << "not replaced";
    }
    CrppyVocoder v(24000);
    std::vector<float> data = Sine(3000, 150.0f);
    std::vector<float> out(data.size());
    v.Vocode2(data, out, 1.4f);
    EXPECT_TRUE(AllFinite(out));
    v.Vocode3(data, out, 1.4f, [](float) { return 1.0f; });
    EXPECT_TRUE(AllFinite(out));
    v.Vocode3(data, out, 0.8f, 1.1f, 0);
    EXPECT_TRUE(AllFinite(out));
    v.ChangePitch(data, out, 1.3f);
    EXPECT_TRUE(AllFinite(out));
}

TEST(CrppyVocoderTest, TheStepwiseShiftGivesTheSameOutputAsTheWholeOne) {
    // Separate instances keep one run's scratch data from influencing the other.
    CrppyVocoder whole(24000), stepped(24000);
    const std::vector<float> data = Sine(5000, 220.0f);
    std::vector<float> a(data.size()), b(data.size());
    whole.ShiftFormants(data, a, 1.3f);
    CrppyVocoder::ShiftFormatter f = stepped.ShiftFormantsStep(data, b, 1.3f);
    int calls = 0;
    while (!f.Step()) ASSERT_LT(++calls, 10000);
    // Only unfinished steps are counted, so the work must take at least five calls. The cap in the
    // loop turns a shift that never ends into a failure.
    EXPECT_GT(calls, 3) << "sliced";
    for (size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], b[i], 1e-5f) << i;
    EXPECT_TRUE(f.Step()) << "done stays done";
}

TEST(CrppyVocoderTest, TheVoiceJobBringsThePeakToOneAndLeavesSilenceAlone) {
    vandoria::VoiceParams loud;
    loud.formantVar = 1.3f;
    loud.octaveGrow = 2.0f;
    loud.octaveScale = 0.1f;
    loud.data = std::make_shared<std::vector<float>>(Sine(6000, 200.0f, 24000.0f, 0.3f));
    const vandoria::VoiceParams done = vandoria::VoiceParams::Process(loud);
    float peak = 0.0f;
    for (float x : *done.data) peak = std::max(peak, std::fabs(x));
    // The comparison is exact, so a peak slightly off 1 fails too.
    EXPECT_EQ(peak, 1.0f);

    vandoria::VoiceParams silent;
    silent.data = std::make_shared<std::vector<float>>(6000, 0.0f);
    const vandoria::VoiceParams quiet = vandoria::VoiceParams::Process(silent);
    for (float x : *quiet.data) ASSERT_EQ(x, 0.0f) << "no NaN from a zero peak";
}

}  // namespace
