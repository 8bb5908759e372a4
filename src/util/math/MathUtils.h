#pragma once
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace engine {
class Transform;
}

namespace vandoria {

// Random picks and shuffles, angle arithmetic and small geometry helpers. Every
// random number comes from the engine's shared generator.
class MathUtils {
public:
    // Hands out every value of [s, e] once, in random order, before any repeats.
    class RandomSequenceGenerator {
    public:
        int s = 0;
        int e = 0;
        std::vector<int> perm;  // empty while there is no current permutation
        int permi = 0;

        void SetLimits(int start, int end);
        // The next value; when a permutation is used up a new one is drawn, so at the
        // joint the same value may come twice in a row. An empty range (e < s) gives s.
        int GetNext();
    };

    // A random element of `v`; a default value when `v` is empty.
    template <std::ranges::random_access_range C>
    static std::ranges::range_value_t<C> PeekRandom(const C& v) {
        const int n = static_cast<int>(std::ranges::size(v));
        if (n == 0) return {};
        return std::ranges::begin(v)[engine::Random::Range(0, n)];
    }

    // n times: draw a then b in [0, n) and swap the elements at a and b.
    template <std::ranges::random_access_range C>
    static void Shuffle(C& v) {
        const int n = static_cast<int>(std::ranges::size(v));
        auto first = std::ranges::begin(v);
        for (int k = 0; k < n; ++k) {
            const int a = engine::Random::Range(0, n);
            const int b = engine::Random::Range(0, n);
            using std::swap;
            swap(first[a], first[b]);
        }
    }

    template <class T>
    static void Swap(T& a, T& b) {
        T tmp = std::move(a);
        a = std::move(b);
        b = std::move(tmp);
    }

    // Each coordinate a draw in [-1, 1], drawn x, then y, then z.
    static engine::Vector3 RandomVector3();

    // Degrees: above 180 loses 360, then below -180 gains 360 (one step each way).
    static float FixAngle(float x);
    static float AngleDiff(float a, float b);
    // a + FixAngle(b - a) * t, t not clamped.
    static float LerpAngle(float a, float b, float t);

    // 0 .. n-1 after n random swaps; empty for n <= 0.
    static std::vector<int> RandomPermut(int n);
    // The first `subn` entries of RandomPermut(n) (at most n of them).
    static std::vector<int> RandomPermut(int n, int subn);

    // The point at s of the uniform Catmull-Rom segment from p2 (s = 0) to p3 (s = 1).
    static engine::Vector3 CatmullRom3D(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& p3,
                                        const engine::Vector3& p4, float s);

    // Turns `transform` in world space so that its local `source` axis turns toward the
    // unit world direction `target`, by at most `maxRot` degrees; nothing when the axis is
    // already aligned or exactly opposite.
    static void AlignAxis(engine::Transform* transform, engine::Vector3 source, engine::Vector3 target, float maxRot);
    // Puts `o` on its parent's origin and rescales and moves it so that the joined bounds
    // of its renderers (inactive ones included) fit a sphere of radius `objectSize`
    // centred there. Nothing is scaled without renderers or with an empty box.
    static void FixObjectIntoSphere(engine::Transform* o, float objectSize);
};

}  // namespace vandoria
