/*
 * Changes the formants and pitch of sampled speech in the time domain. The voiced period is found
 * by autocorrelation, grains cut from the input are added into a zeroed scratch buffer at new
 * positions, and the sum is copied or resampled into odata, whose size sets how many samples are
 * written. The scratch buffer, the period lists and the modulation state belong to the object, so
 * one vocoder can serve only one call at a time. The lag bounds depend on the sample rate, which
 * has to match the data before a call.
 */
#include "companion/citizens/voice/CrppyVocoder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"

namespace vandoria {

namespace {

// Samples covered by one autocorrelation, and the block length at which both Vocode3 methods
// realign.
constexpr int kWindow = 1024;
constexpr float kTwoPi = 6.28318530718f;

// A period found is at least one sample, so no walk stands still (minS is 0 below 400 Hz).
int Period(int p) { return std::max(p, 1); }

// Stays non-negative for negative input: -0.25 gives 0.75.
float Frac(float x) { return x - std::floor(x); }

}  // namespace

CrppyVocoder::CrppyVocoder(int freq) : cvs(1.0f), tmp(2024, 0.0f) { SetFreq(freq); }

void CrppyVocoder::SetFreq(int freq) {
    // The lags of 400 Hz and 140 Hz, the range of voice pitch searched. At 22050 Hz they are 55
    // and 157 samples.
    minS = ToIndex(static_cast<float>(freq) * 0.0025f);
    maxS = ToIndex(static_cast<float>(freq) * 0.007142857f);
}

int CrppyVocoder::ToIndex(float x) {
    // Converting an out-of-range float to int is undefined, so such values become INT_MIN, which
    // geta reads as silence, Scratch counts as 0 and Put clamps to the first entry.
    if (!std::isfinite(x) || x >= 2147483648.0f || x < -2147483648.0f) return INT_MIN;
    return static_cast<int>(x);
}

float CrppyVocoder::geta(const Samples& a, long long i) {
    return i >= 0 && i < static_cast<long long>(a.size()) ? a[static_cast<size_t>(i)] : 0.0f;
}

// Grows to twice the request and never shrinks, so calls of similar length reuse the storage. The
// clearing matters because Put adds to what is there.
void CrppyVocoder::Scratch(Samples& buffer, int count) {
    if (count < 0) count = 0;
    if (static_cast<long long>(buffer.size()) + 1 < count) buffer.assign(static_cast<size_t>(count) * 2, 0.0f);
    std::fill_n(buffer.begin(), std::min<size_t>(buffer.size(), static_cast<size_t>(count)), 0.0f);
}

// Adds instead of assigning, which is what lets grains overlap; an index outside the buffer lands
// on its first or last entry.
void CrppyVocoder::Put(Samples& buffer, int q, float v) {
    if (buffer.empty()) return;
    buffer[static_cast<size_t>(std::clamp<long long>(q, 0, static_cast<long long>(buffer.size()) - 1))] += v;
}

// Returns the lag in [minS, maxS) at which the samples from i on best match themselves. Silence
// gives minS, because a sum has to exceed 0 to count, and equal sums keep the shorter lag. The
// window includes the lag: with n = 1024, lag 100 sums 924 products, fewer near the end of the
// data.
int CrppyVocoder::ACR0(const Samples& data, int i, int n) const {
    if (minS >= maxS) return minS;
    const long long L = static_cast<long long>(data.size());
    const long long end = std::min<long long>(static_cast<long long>(i) + n, L);
    int best = minS;
    float bestS = 0.0f;
    for (int j = minS; j < maxS; ++j) {
        float s = 0.0f;
        const long long terms = end - i - j;
        if (i >= 0 && terms > 0) {
            // Every index of the sum lies below end, inside data.
            const float* x = data.data() + i;
            for (long long k = 0; k < terms; ++k) s += x[k] * x[j + k];
        } else {
            for (long long k = 0; k < terms; ++k) s += geta(data, i + k) * geta(data, i + j + k);
        }
        if (s > bestS) {
            bestS = s;
            best = j;
        }
    }
    return best;
}

void CrppyVocoder::srand(unsigned int newseed) { seed = newseed & 0x7FFFFFFFu; }

int CrppyVocoder::rand() {
    // Unsigned arithmetic wraps without undefined behaviour, and the 31-bit mask keeps the result
    // a non-negative int. Seed 0 gives 12345 first.
    seed = (seed * 1103515245u + 12345u) & 0x7FFFFFFFu;
    return static_cast<int>(seed);
}

// Maps a number to a repeatable pseudo-random value from 0.5 to 1, not from 0.
float CrppyVocoder::hash(float n) { return Frac(std::sin(n) * 10000.0f) * 0.5f + 0.5f; }

float CrppyVocoder::randv() {
    cc += 0.3f;
    return hash(cc);
}

// Places grains of four periods, one starting at each period, at change times their input position
// without altering their content. ReadBack then steps by change, which restores the spacing and
// squeezes the content. With change 1.25 and period 200, grains stand 250 apart and are read back
// 200 apart, so the pitch stays while the formants rise by 1.25.
void CrppyVocoder::Grains(const Samples& data, float change, std::vector<int>* periods) {
    const int L = static_cast<int>(data.size());
    // The loop below runs at least once, so input no longer than maxS has to leave here.
    if (L - maxS <= 0) return;
    int a = 0;
    do {
        const int p = Period(ACR0(data, a, kWindow));
        const int span = std::min<long long>(static_cast<long long>(a) + 4LL * p, L) - a;
        const float four = static_cast<float>(4 * p);
        for (int k = 0; k < span; ++k) {
            // A triangle from 0 up to 0.5 at two periods and back, squared when applied. At change
            // 1 the four grains meeting at a period start weigh 0, 0.0625, 0.25 and 0.0625.
            const float w = (1.0f - std::fabs(static_cast<float>(k) / four * 2.0f - 1.0f)) * 0.5f;
            Put(tmp, ToIndex(static_cast<float>(a) * change + static_cast<float>(k)), w * w * data[a + k]);
        }
        if (periods) periods->push_back(p);
        a += p;
    } while (a < L - maxS);
}

void CrppyVocoder::ReadBack(const Samples& buffer, Samples& odata, float change) {
    for (size_t m = 0; m < odata.size(); ++m) {
        const float x = static_cast<float>(m) * change;
        const int q = ToIndex(x);
        // Linear interpolation: m = 3 with change 1.5 reads position 4.5, half of entry 4 and half
        // of entry 5.
        const float f = x - static_cast<float>(q);
        odata[m] = (1.0f - f) * geta(buffer, q) + f * geta(buffer, static_cast<long long>(q) + 1);
    }
}

// Modulates the loudness in step with the voice. The phase s completes a cycle in about gscl
// periods, so gscl 2 and period 200 give 400 samples. With rou 0 the gain is 1; with rou 0.5 it
// moves between 0.5 and 1.
void CrppyVocoder::Roughness(Samples& odata, int L, float gscl, float rou) {
    int c = 0;
    float s = 0.0f;
    for (int p : tmpww) {
        const int span = std::min(c + p, L) - c;
        for (int k = 0; k < span; ++k) {
            s += cvs / (static_cast<float>(p) * gscl);
            if (s > 1.0f) {
                // As randv gives 0.5 to 1, the new speed lies between 1 and 1.25, making the
                // cycles uneven.
                cvs = 1.0f + 0.25f * (2.0f * randv() - 1.0f);
                s = 0.0f;
            }
            const float g = std::max(std::sin(kTwoPi * s) * 0.5f + 0.5f, 0.0f);
            const size_t at = static_cast<size_t>(c + k);
            if (at < odata.size()) odata[at] *= (1.0f - rou) + std::sqrt(g) * rou;
        }
        c += p;
    }
}

void CrppyVocoder::ShiftFormants(const Samples& data, Samples& odata, float change, float gscl, float rou) {
    const int L = static_cast<int>(data.size());
    Scratch(tmp, ToIndex(static_cast<float>(L) * change));
    tmpww.clear();
    // Grains also records its periods in tmpww, which Roughness walks afterwards, so the
    // modulation follows the same period grid.
    Grains(data, change, &tmpww);
    ReadBack(tmp, odata, change);
    Roughness(odata, L, gscl, rou);
}

void CrppyVocoder::ShiftFormants(const Samples& data, Samples& odata, float change) {
    engine::Debug::Log(std::to_string(data.size()));
    Scratch(tmp, ToIndex(static_cast<float>(data.size()) * change));
    Grains(data, change, nullptr);
    ReadBack(tmp, odata, change);
}

// Handles only the stretch of data that starts at iarr and is as long as odata. Grain positions in
// tmp count from the start of that stretch.
void CrppyVocoder::ShiftFormants(const Samples& data, Samples& odata, float change, int iarr) {
    engine::Debug::Log(std::to_string(data.size()));
    if (odata.empty()) return;
    const long long L = static_cast<long long>(data.size());
    const int n = static_cast<int>(odata.size());
    Scratch(tmp, ToIndex(static_cast<float>(n) * change));
    int a = 0;
    do {
        const long long at = static_cast<long long>(iarr) + a;
        const int p = Period(ACR0(data, static_cast<int>(at), kWindow));
        const long long span = std::min<long long>(at + 4LL * p, L) - at;
        const float four = static_cast<float>(4 * p);
        for (long long k = 0; k < span; ++k) {
            const float w = (1.0f - std::fabs(static_cast<float>(k) / four * 2.0f - 1.0f)) * 0.5f;
            Put(tmp, ToIndex(static_cast<float>(a) * change + static_cast<float>(k)), w * w * geta(data, at + k));
        }
        a += p;
    } while (a < n);
    ReadBack(tmp, odata, change);
}

CrppyVocoder::ShiftFormatter CrppyVocoder::ShiftFormantsStep(const Samples& data, Samples& odata, float change) {
    ShiftFormatter f;
    // Only pointers are stored, so data, odata and this vocoder have to outlive the returned
    // object.
    f.data = &data;
    f.odata = &odata;
    f.change = change;
    f.parent = this;
    return f;
}

// Spreads the formant shift over many calls: one prepares, the next ones add up to 30 grains each,
// the last ones write up to 100 samples each. An output of 250 samples takes three writing calls,
// the third returning true. The object sums into its own tmp, not the vocoder's.
bool CrppyVocoder::ShiftFormatter::Step() {
    const Samples& in = *data;
    const int L = static_cast<int>(in.size());
    switch (step) {
        case 0:
            nds = ToIndex(change * static_cast<float>(L));
            Scratch(tmp, nds);
            i = 0;
            step = L - parent->maxS > 0 ? 1 : 2;
            return false;
        case 1:
            for (int n = 0; n < 30 && i < L - parent->maxS; ++n) {
                const int p = Period(parent->ACR0(in, i, kWindow));
                const int span = std::min<long long>(static_cast<long long>(i) + 2LL * E * p, L) - i;
                // A grain spans 2 * E periods and its weight peaks at 1 / E, so E = 2 matches
                // Grains.
                const float four = static_cast<float>(2 * E * p);
                for (int k = 0; k < span; ++k) {
                    const float w =
                        (1.0f - std::fabs(static_cast<float>(k) / four * 2.0f - 1.0f)) / static_cast<float>(E);
                    Put(tmp, ToIndex(static_cast<float>(i) * change + static_cast<float>(k)), w * w * in[i + k]);
                }
                i += p;
            }
            if (i >= L - parent->maxS) {
                step = 2;
                // The same counter walks the input in step 1 and the output in step 2.
                i = 0;
            }
            return false;
        case 2: {
            Samples& out = *odata;
            for (int n = 0; n < 100 && i < static_cast<int>(out.size()); ++n, ++i) {
                const float x = static_cast<float>(i) * change;
                const int q = ToIndex(x);
                const float f = x - static_cast<float>(q);
                out[static_cast<size_t>(i)] = (1.0f - f) * geta(tmp, q) + f * geta(tmp, static_cast<long long>(q) + 1);
            }
            if (i < static_cast<int>(out.size())) return false;
            step = 3;
            return true;
        }
        default: return true;
    }
}

// Uses fixed windows of 2048 samples every 512 instead of voice periods, so reading back by change
// moves pitch and formants together while the duration stays. At change 1 the four overlapping
// weights add up to 1.
void CrppyVocoder::ChangePitch(const Samples& data, Samples& odata, float change) {
    const int L = static_cast<int>(data.size());
    Scratch(tmp, ToIndex(static_cast<float>(L) * change));
    for (int i = 0; i < L - 512; i += 512) {
        const int span = std::min(i + 2048, L) - i;
        for (int k = 0; k < span; ++k) {
            const float w = (1.0f - std::fabs(static_cast<float>(k) / 2048.0f * 2.0f - 1.0f)) * 0.5f;
            Put(tmp, ToIndex(static_cast<float>(i) * change + static_cast<float>(k)), w * data[i + k]);
        }
    }
    ReadBack(tmp, odata, change);
}

void CrppyVocoder::Vocode(const Samples& data, Samples& odata, float formant_change, float pitch_change) {
    ShiftFormants(data, odata, formant_change / pitch_change);
    ChangePitch(data, odata, pitch_change);
}

// Keeps each grain at its input position and stretches its content, so a formant_change above 1
// lowers the formants, opposite to ShiftFormants. With 1.25 and period 200, 400 input samples fill
// 500 output samples.
void CrppyVocoder::Vocode2(const Samples& data, Samples& odata, float formant_change) {
    const int L = static_cast<int>(data.size());
    tmpi.clear();
    for (int c = 0; c < L - maxS;) {
        const int p = Period(ACR0(data, c, kWindow));
        tmpi.push_back(p);
        c += p;
    }
    Scratch(tmp, L);
    int c = 0;
    for (int p : tmpi) {
        const float B = static_cast<float>(p) * formant_change;
        for (int k = 0; static_cast<float>(k) < 2.0f * B; ++k) {
            const float w = 1.0f - std::fabs(static_cast<float>(k) / B - 1.0f);
            const long long from = static_cast<long long>(c) + ToIndex(static_cast<float>(k) / formant_change);
            Put(tmp, c + k, w * w * geta(data, from));
        }
        c += p;
    }
    for (size_t m = 0; m < odata.size(); ++m) odata[m] = geta(tmp, static_cast<long long>(m));
}

void CrppyVocoder::Vocode3(const Samples& data, Samples& odata, float formant_change, float pitch, int iarr) {
    const int n = static_cast<int>(odata.size());
    const long long L = static_cast<long long>(data.size());
    tmpww.clear();
    for (int a = 0; a < n;) {
        const int p = Period(ACR0(data, iarr + a, kWindow));
        tmpww.push_back(p);
        a += p;
    }
    Scratch(tmp, n);
    auto input = [&](float x) {
        // Clamping repeats the edge sample where geta would give silence. The inner max keeps the
        // clamp bounds in order for empty data.
        const long long q = std::clamp<long long>(ToIndex(x), 0, std::max<long long>(L - 1, 0));
        const long long r = std::min<long long>(q + 1, std::max<long long>(L - 1, 0));
        const float f = Frac(x);
        return (1.0f - f) * geta(data, q) + f * geta(data, r);
    };
    float b = 0.0f;
    int f = 0;
    for (int g : tmpww) {
        const float l = static_cast<float>(g) * formant_change;
        for (int k = 0; static_cast<float>(k) < l; ++k) {
            const float w = static_cast<float>(k) / l;
            const float x = static_cast<float>(iarr + f) + static_cast<float>(k) / formant_change;
            Put(tmp, ToIndex(b + static_cast<float>(k)), w * w * input(x));
        }
        const int before = f / kWindow;
        // Pitch 2 puts the grains of a 200-sample period 100 apart, while f still advances by the
        // full 200.
        b += static_cast<float>(g) / pitch;
        f += g;
        // Every 1024 input samples the synthesis restarts where the input stands.
        if (f / kWindow != before) b = static_cast<float>(f);
    }
    for (int m = 0; m < n; ++m) odata[static_cast<size_t>(m)] = geta(tmp, m);
    engine::Debug::Log("maxep 0");
}

// Rebuilds the voice in blocks of 1024 samples, asking the curve for a rate at each block start.
// The rate multiplies the grain spacing, so a larger one lowers the pitch, unlike the pitch
// argument above.
void CrppyVocoder::Vocode3(const Samples& data, Samples& odata, float formant_change,
                           const std::function<float(float)>& pitch_curve) {
    const int L = static_cast<int>(data.size());
    tmpww.clear();
    std::vector<int> starts;
    for (int c = 0; c < L - maxS;) {
        const int p = Period(ACR0(data, c, kWindow));
        tmpww.push_back(p);
        starts.push_back(c);
        c += p;
    }
    Scratch(tmp, L);
    size_t first = 0;
    for (int block = 0; block < L && first < tmpww.size(); block += kWindow) {
        while (first < tmpww.size() && starts[first] + tmpww[first] <= block) ++first;
        const float rate = pitch_curve ? pitch_curve(static_cast<float>(block)) : 1.0f;
        // Written as a negation so that NaN is skipped along with zero and negative rates.
        if (!(rate > 0.0f)) continue;
        float out = static_cast<float>(block);
        for (size_t g = first; g < tmpww.size() && out < static_cast<float>(block + 2 * kWindow); ++g) {
            const int d = tmpww[g];
            for (int k = 0; static_cast<float>(k) < static_cast<float>(d) * formant_change; ++k) {
                const long long from =
                    static_cast<long long>(starts[g]) + ToIndex(static_cast<float>(k) / formant_change);
                Put(tmp, ToIndex(out + static_cast<float>(k)), geta(data, from));
            }
            out += rate * static_cast<float>(d);
        }
    }
    const float last = static_cast<float>(std::max(L - 1, 0));
    for (size_t m = 0; m < odata.size(); ++m) {
        // Spreads the L samples over odata whatever its size: with L = 1001 and 500 outputs, m =
        // 250 reads position 500.
        const float x = static_cast<float>(m) / static_cast<float>(odata.size()) * last;
        const int q = ToIndex(x);
        const float f = x - static_cast<float>(q);
        odata[m] = (1.0f - f) * geta(tmp, q) + f * geta(tmp, static_cast<long long>(q) + 1);
    }
    engine::Debug::Log("maxep 0");
}

}  // namespace vandoria
