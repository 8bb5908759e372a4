#pragma once
// A colour gradient: colour keys at times 0..1, blended linearly between neighbours and
// held beyond the first and last key.
#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct ColorGradient {
    struct Key {
        float time = 0.0f;
        Color color = Color::white();
    };
    std::vector<Key> keys;  // in time order

    Color Evaluate(float t) const {
        if (keys.empty()) return Color::white();
        if (t <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            if (t > b.time) continue;
            const float span = b.time - a.time;
            const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
            return Color::LerpUnclamped(a.color, b.color, f);
        }
        return keys.back().color;
    }
};

}  // namespace engine
