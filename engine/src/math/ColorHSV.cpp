/*
 * Converts colours between RGB and hue, saturation and value, with hue as a fraction of a full
 * turn.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace engine {

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0.0f;
    // Grey and black have no hue, and dividing by d would fail, so hue is reported as 0.
    if (d <= 0) {
        h = 0;
        return;
    }
    // Counts sixths of the circle from red. Blue gives 4, so h is 0.667; magenta gives -1, so h is
    // -1/6 and wraps to 0.833.
    float sector;
    if (mx == c.r)
        sector = (c.g - c.b) / d;
    else if (mx == c.g)
        sector = 2.0f + (c.b - c.r) / d;
    else
        sector = 4.0f + (c.r - c.g) / d;
    h = sector / 6.0f;
    if (h < 0) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    if (!std::isfinite(h) || !std::isfinite(s) || !std::isfinite(v)) return Color::black();
    s = Mathf::Clamp01(s);
    h = h - std::floor(h);  // hue wraps
    const float sector = h * 6.0f;
    // A tiny negative hue can round up to exactly 1 when wrapped, making sector 6; the remainder
    // brings it back to red.
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    Color out;
    switch (i) {
        case 0: out = {v, t, p}; break;
        case 1: out = {q, v, p}; break;
        case 2: out = {p, v, t}; break;
        case 3: out = {p, q, v}; break;
        case 4: out = {t, p, v}; break;
        default: out = {v, p, q}; break;
    }
    if (!hdr) out = {Mathf::Clamp01(out.r), Mathf::Clamp01(out.g), Mathf::Clamp01(out.b), 1};
    return out;
}

}  // namespace engine
