#pragma once
// The citizens' voice effect: pitch period by autocorrelation, formant shift by
// pitch-synchronous overlap-add and resampling, and a rough modulation at a fraction of the
// pitch. A plain object; one instance per thread. Every product and sum is single precision,
// float positions truncate toward zero, and a read outside an array gives 0.
#include <functional>
#include <vector>

#include "engine/core/StaticReset.h"

namespace vandoria {

class CrppyVocoder {
public:
    using Samples = std::vector<float>;

    int minS = 0;  // shortest period searched (400 Hz)
    int maxS = 0;  // end of the search (140 Hz, excluded); the tail never analysed
    struct State {
        unsigned int seed = 1;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline unsigned int& seed = state().seed;
    float cc = 0.0f;   // phase of the jitter generator
    float cvs = 1.0f;  // rate jitter of the roughness modulation
    std::vector<int> tmpi;
    std::vector<int> tmpww;
    Samples tmp;

    // The incremental formant shift, advanced by Step().
    class ShiftFormatter {
    public:
        const Samples* data = nullptr;
        Samples* odata = nullptr;
        float change = 1.0f;
        CrppyVocoder* parent = nullptr;
        int i = 0;
        int step = 0;  // 0 prepare, 1 analyse, 2 write, 3 done
        int E = 2;
        int nds = 0;
        Samples tmp;

        ShiftFormatter() : tmp(2024, 0.0f) {}
        // One slice (at most 30 periods or 100 output values); true once the output is whole.
        bool Step();
    };

    explicit CrppyVocoder(int freq);
    void SetFreq(int freq);

    static float geta(const Samples& a, long long i);
    // The pitch period at i from a window of n samples; minS when nothing correlates.
    int ACR0(const Samples& data, int i, int n) const;

    static void srand(unsigned int newseed);
    static int rand();
    static float hash(float n);
    float randv();

    // Formant shift with roughness: gscl periods per modulation cycle, rou its depth.
    void ShiftFormants(const Samples& data, Samples& odata, float change, float gscl, float rou);
    void ShiftFormants(const Samples& data, Samples& odata, float change);
    void ShiftFormants(const Samples& data, Samples& odata, float change, int iarr);
    ShiftFormatter ShiftFormantsStep(const Samples& data, Samples& odata, float change);
    void ChangePitch(const Samples& data, Samples& odata, float change);
    void Vocode(const Samples& data, Samples& odata, float formant_change, float pitch_change);
    void Vocode2(const Samples& data, Samples& odata, float formant_change);
    void Vocode3(const Samples& data, Samples& odata, float formant_change, float pitch, int iarr);
    void Vocode3(const Samples& data, Samples& odata, float formant_change,
                 const std::function<float(float)>& pitch_curve);

    // A float position as an index: truncated; infinite, NaN or beyond int gives the smallest int.
    static int ToIndex(float x);
    // The scratch rule: grows `buffer` to twice `count` when it is more than one short, then
    // clears its first `count` values.
    static void Scratch(Samples& buffer, int count);
    // Adds v at q clamped to the buffer.
    static void Put(Samples& buffer, int q, float v);

private:
    // Grains of four periods from `data` into tmp, one period apart, at a × change; the
    // periods go to `periods` when given.
    void Grains(const Samples& data, float change, std::vector<int>* periods);
    // odata[m] from tmp at m × change, linearly interpolated.
    static void ReadBack(const Samples& buffer, Samples& odata, float change);
    void Roughness(Samples& odata, int L, float gscl, float rou);
};

}  // namespace vandoria
