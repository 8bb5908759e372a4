/*
 * Paints strokes into an in-memory picture stored row by row, keeps copies for undo and redo, and
 * can measure how much of a shape has been covered. The canvas is sized first; a stroke then
 * begins at a point, and each next call draws a segment from the remembered point and moves that
 * point on. Methods ending in F take fractions of the canvas, their counterparts pixels. Pen
 * strokes end in DrawLine and brush strokes in DrawBrushLine. History is recorded only when
 * SaveState is called, so it must come before the change.
 */
#include "widgets/canvas/DCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"

namespace vandoria {

namespace {

// Transparent, yet white: pen edges blend with the stored colour, so they fade toward white and
// not black.
constexpr Rgba32 CLEAR_WHITE{255, 255, 255, 0};
constexpr int PATTERN_SIZE = 25;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// The result is cut, not rounded: 0 toward 255 at 0.5 gives 127. The weight must lie within 0 ...
// 1.
std::uint8_t Blend(std::uint8_t old, std::uint8_t pen, float a) {
    return static_cast<std::uint8_t>((1.0f - a) * old + a * pen);
}

// Signed fractional part: -1.3 gives -0.3.
float SignedFract(float v) {
    const float s = v >= 0.0f ? 1.0f : -1.0f;
    return s * (s * v - std::trunc(s * v));
}

// The pixels of a segment's box widened by `r`, clipped to the canvas.
struct Box {
    int x0, x1, y0, y1;
};

Box SegmentBox(float x0, float y0, float x1, float y1, float r, int w, int h) {
    auto clip = [](float v, int hi) {
        // The negated test sends NaN to 0 as well, and large values stop at the last pixel before
        // the cast, which would be undefined out of range. Both ends are inclusive, so the canvas
        // must have at least one pixel.
        if (!(v > 0.0f)) return 0;
        return v >= static_cast<float>(hi) ? hi : static_cast<int>(v);
    };
    return {clip(std::floor(std::min(x0, x1) - r), w - 1), clip(std::ceil(std::max(x0, x1) + r), w - 1),
            clip(std::floor(std::min(y0, y1) - r), h - 1), clip(std::ceil(std::max(y0, y1) + r), h - 1)};
}

}  // namespace

void DCanvas::Resize(int W, int H) {
    w = std::max(W, 0);
    h = std::max(H, 0);
    pixels.assign(static_cast<size_t>(w) * h, CLEAR_WHITE);
}

// Forgets the history but not the picture; the buffers go to the pool for reuse.
void DCanvas::InitHistory() {
    canUndo = canRedo = false;
    for (auto& b : hundo) hpool.push_back(std::move(b));
    for (auto& b : hredo) hpool.push_back(std::move(b));
    hundo.clear();
    hredo.clear();
}

// A pooled buffer still holds an old picture, so the caller must overwrite all of it.
DCanvas::Buffer DCanvas::TakeBuffer() {
    if (hpool.empty()) return Buffer(pixels.size());
    Buffer b = std::move(hpool.back());
    hpool.pop_back();
    b.resize(pixels.size());
    return b;
}

void DCanvas::SaveState() {
    canUndo = true;
    canRedo = false;
    // Bounded depth: the oldest saved picture is recycled.
    const size_t depth = static_cast<size_t>(std::max(maxUndo, 1));
    // Makes room for the copy pushed below: with a depth of 3 and 3 saved, one leaves and the
    // count ends at 3 again.
    while (hundo.size() >= depth) {
        hpool.push_back(std::move(hundo.front()));
        hundo.pop_front();
    }
    Buffer b = TakeBuffer();
    std::copy(pixels.begin(), pixels.end(), b.begin());
    hundo.push_back(std::move(b));
    // A new change starts a new branch, so the undone pictures can no longer be redone.
    for (auto& r : hredo) hpool.push_back(std::move(r));
    hredo.clear();
}

void DCanvas::Undo() {
    if (!canUndo || hundo.empty()) return;
    // The present picture is kept for Redo before it is replaced: with A saved and B shown, this
    // shows A and leaves B to redo.
    Buffer now = TakeBuffer();
    std::copy(pixels.begin(), pixels.end(), now.begin());
    hredo.push_back(std::move(now));
    Buffer top = std::move(hundo.back());
    hundo.pop_back();
    pixels.swap(top);
    // A picture saved at another size is cut or padded to the present pixel count; its rows are
    // not rearranged.
    pixels.resize(static_cast<size_t>(w) * h, CLEAR_WHITE);
    hpool.push_back(std::move(top));
    canRedo = true;
    canUndo = !hundo.empty();
}

void DCanvas::Redo() {
    if (!canRedo || hredo.empty()) return;
    Buffer now = TakeBuffer();
    std::copy(pixels.begin(), pixels.end(), now.begin());
    // Redo puts back only what Undo took out, so the undo list can't outgrow its length at the
    // last SaveState.
    hundo.push_back(std::move(now));
    Buffer top = std::move(hredo.back());
    hredo.pop_back();
    pixels.swap(top);
    pixels.resize(static_cast<size_t>(w) * h, CLEAR_WHITE);
    hpool.push_back(std::move(top));
    canUndo = true;
    canRedo = !hredo.empty();
}

// Samples the texture at canvas resolution as the shape to cover, resets the score and wipes the
// picture. From then on DrawLine paints only inside the shape.
void DCanvas::CreateTester(const engine::Texture2D& texture) {
    const size_t n = static_cast<size_t>(w) * h;
    vali.emplace(n, false);
    vali_color.assign(n, Rgba32{});
    valid_pixels = valid_c = 0;
    pixels.assign(n, CLEAR_WHITE);
    auto toByte = [](float v) { return static_cast<std::uint8_t>(engine::Mathf::RoundToInt(Clamp01(v) * 255.0f)); };
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const engine::Color c = texture.GetPixelBilinear(static_cast<float>(x) / static_cast<float>(w),
                                                             static_cast<float>(y) / static_cast<float>(h));
            Rgba32& v = vali_color[static_cast<size_t>(x) + static_cast<size_t>(y) * w];
            v = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
            // Alpha below 3 counts as outside. DrawLine uses the same limit; if the two differed,
            // full coverage would no longer score 1.
            if (v.a >= 3) ++valid_c;
        }
}

float DCanvas::getEval() const {
    if (valid_c <= 0) return 0.0f;
    return static_cast<float>(valid_pixels) / static_cast<float>(valid_c);
}

void DCanvas::DrawLine(float x0, float y0, float x1, float y1) {
    const float R = PenRadius();
    // Stays true unless the segment touches a pixel of the tester's shape, so without a tester it
    // is true after every line.
    err = true;
    if (w == 0 || h == 0) return;
    const Box box = SegmentBox(x0, y0, x1, y1, R, w, h);
    const engine::Vector2 p0(x0, y0);
    const engine::Vector2 d(x1 - x0, y1 - y0);
    float L = d.x * d.x + d.y * d.y;
    // A dot has no length; dividing by 1 instead gives t = 0, and the segment becomes a disc round
    // p0.
    if (L == 0.0f) L = 1.0f;
    for (int x = box.x0; x <= box.x1; ++x)
        for (int y = box.y0; y <= box.y1; ++y) {
            const engine::Vector2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const engine::Vector2 rel = c - p0;
            const float t = Clamp01((rel.x * d.x + rel.y * d.y) / L);
            const engine::Vector2 off = rel - d * t;
            const float delta = std::sqrt(off.x * off.x + off.y * off.y);
            // The edge fades over one pixel: for R = 5, a distance of 4.5 gives 1, 5 gives 0.5 and
            // 5.5 gives 0.
            float a = 1.0f - (delta - R + 0.5f);
            if (a <= 0.0f) continue;
            a = std::min(a, 1.0f);
            const size_t i = static_cast<size_t>(x) + static_cast<size_t>(y) * w;
            if (vali) {
                if (vali_color[i].a < 3) continue;
                // A pixel scores on its first touch only, however faint, so going over it again
                // adds nothing.
                if (!(*vali)[i]) {
                    (*vali)[i] = true;
                    ++valid_pixels;
                }
                err = false;
            }
            Rgba32& p = pixels[i];
            p = {Blend(p.r, pen_color.r, a), Blend(p.g, pen_color.g, a), Blend(p.b, pen_color.b, a),
                 Blend(p.a, pen_color.a, a)};
        }
}

void DCanvas::DrawLineF(engine::Vector2 p0, engine::Vector2 p1) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    DrawLine(std::trunc(p0.x * fw), std::trunc(p0.y * fh), std::trunc(p1.x * fw), std::trunc(p1.y * fh));
}

void DCanvas::DrawStampF(engine::Vector2 p) { DrawLineF(p, p); }

void DCanvas::BeginStrokeF(engine::Vector2 p) {
    // The exact point is remembered although the stamp is drawn at whole pixels, so the next
    // segment starts without the rounding.
    sX = p.x * static_cast<float>(w);
    sY = p.y * static_cast<float>(h);
    DrawStampF(p);
}

void DCanvas::NextStrokeF(engine::Vector2 p) { NextStroke(p.x * static_cast<float>(w), p.y * static_cast<float>(h)); }

void DCanvas::BeginStroke(float x, float y) {
    sX = x;
    sY = y;
    DrawLine(std::trunc(x), std::trunc(y), std::trunc(x), std::trunc(y));
}

void DCanvas::NextStroke(float x, float y) {
    DrawLine(sX, sY, x, y);
    sX = x;
    sY = y;
}

void DCanvas::BeginBrushStrokeF(engine::Vector2 p) {
    BeginBrushStroke(p.x * static_cast<float>(w), p.y * static_cast<float>(h));
}

// Draws nothing yet: it sets the start point, resets the distance travelled and gives the stroke a
// fresh random strength for each of the 25 bands across the brush.
void DCanvas::BeginBrushStroke(float x, float y) {
    brushStart = false;
    brushL = 0.0f;
    brushPattern.resize(PATTERN_SIZE);
    for (float& v : brushPattern) v = engine::Random::value();
    sX = x;
    sY = y;
}

void DCanvas::NextBrushStrokeF(engine::Vector2 p) {
    NextBrushStroke(p.x * static_cast<float>(w), p.y * static_cast<float>(h));
}

void DCanvas::NextBrushStroke(float x, float y) {
    DrawBrushLine(sX, sY, x, y);
    sX = x;
    sY = y;
}

void DCanvas::DrawBrushLine(float x0, float y0, float x1, float y1) {
    // A radius below one pixel would make the across-brush index unbounded.
    const float R = std::max(PenRadius(), 1.0f);
    err = true;
    // Covers a brush line drawn with no stroke begun.
    if (brushPattern.size() != static_cast<size_t>(PATTERN_SIZE)) {
        brushPattern.resize(PATTERN_SIZE);
        for (float& v : brushPattern) v = engine::Random::value();
    }
    const engine::Vector2 p0(x0, y0);
    const engine::Vector2 d(x1 - x0, y1 - y0);
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    const float dl = len > 0.0f ? len : 1.0f;
    if (w > 0 && h > 0) {
        const Box box = SegmentBox(x0, y0, x1, y1, R, w, h);
        float L = d.x * d.x + d.y * d.y;
        if (L == 0.0f) L = 1.0f;
        const int n = PATTERN_SIZE;
        for (int x = box.x0; x <= box.x1; ++x)
            for (int y = box.y0; y <= box.y1; ++y) {
                const engine::Vector2 c(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const engine::Vector2 rel = c - p0;
                // The clamped t shapes the rounded ends; the unclamped tu measures the distance
                // along the stroke for the fade below.
                const float tu = (rel.x * d.x + rel.y * d.y) / L;
                const float t = Clamp01(tu);
                const engine::Vector2 off = rel - d * t;
                const float delta = std::sqrt(off.x * off.x + off.y * off.y);
                const float a = 1.0f - (delta - R + 0.5f);
                if (a <= 0.0f) continue;
                Rgba32& px = pixels[static_cast<size_t>(x) + static_cast<size_t>(y) * w];
                if (eraserMode) {
                    // Erasing clears alpha completely, even at the soft edge, and leaves the
                    // colour.
                    px.a = 0;
                    continue;
                }
                float Q = std::min(a, 1.0f);
                // The previous segment already painted the disc round the joint, so it is masked
                // here to avoid a darker blot: for R = 10, a pixel 9 from the start gets 0, one at
                // 9.5 half and one at 10 all.
                if (brushStart) Q *= Clamp01(std::sqrt(rel.x * rel.x + rel.y * rel.y) - R + 1.0f);
                // The distance from the stroke's axis, in pattern bands: 4 pixels off with R = 10
                // gives band 10. Both sides share the bands, and soft-edge pixels beyond R wrap
                // round to the first ones.
                const float u = std::fabs(rel.x * d.y / dl - rel.y * d.x / dl) / R * static_cast<float>(n);
                const int k = static_cast<int>(u);
                const float f = Clamp01(u - static_cast<float>(k));
                const float pk = brushPattern[static_cast<size_t>(k % n)];
                const float p = pk + f * (brushPattern[static_cast<size_t>((k + 1) % n)] - pk);
                const float s = (len * tu + brushL) * brushFade;
                // Weak bands run dry sooner: with a fade of 0.01, a band of strength 0.5 is full
                // up to 50 pixels along and half as strong at 100.
                if (s != 0.0f) Q *= Clamp01(p / s);
                if (brushNoise > 0.0f) {
                    const float r = rand(engine::Vector2(c.x / static_cast<float>(w), c.y / static_cast<float>(h)) *
                                         brushNoiseDetail);
                    // Moves Q toward Q * r by the noise share: Q = 1, r = 0.4 and a share of 0.5
                    // give 0.7.
                    Q = Clamp01(Q + Clamp01(brushNoise) * (Q * r - Q));
                }
                const int alpha = std::min(static_cast<int>(Q * 255.0f + static_cast<float>(px.a)), 255);
                // The thinner the paint, the more the pen's colour replaces the stored one, so the
                // white of an empty pixel hardly shows. Q = 0.5 gives a weight of about 0.75 on an
                // empty pixel and 0.5 on an opaque one.
                const float kk = Q + (1.0f - Q) * Clamp01(1.0f - static_cast<float>(alpha) / 255.0f);
                px.r = static_cast<std::uint8_t>(kk * pen_color.r + (1.0f - kk) * px.r);
                px.g = static_cast<std::uint8_t>(kk * pen_color.g + (1.0f - kk) * px.g);
                px.b = static_cast<std::uint8_t>(kk * pen_color.b + (1.0f - kk) * px.b);
                px.a = static_cast<std::uint8_t>(alpha);
            }
    }
    brushStart = true;
    // A step without length still adds 1, since dl stands in for the zero length.
    brushL += dl;
}

// A repeatable hash, not a random draw: the same point gives the same value within 0 ... 1, so the
// brush grain stays fixed to the canvas.
float DCanvas::rand(engine::Vector2 p) {
    const float v = std::sin(38.969402f * p.x + 234.699f * p.y) * 43758.547f;
    return SignedFract(v) * 0.5f + 0.5f;
}

engine::Vector2 DCanvas::fract(engine::Vector2 p) { return {SignedFract(p.x), SignedFract(p.y)}; }

engine::Vector2 DCanvas::floor(engine::Vector2 p) { return {std::floor(p.x), std::floor(p.y)}; }

// Blends the hashes of the four surrounding grid corners with a smooth step, which flattens the
// change at grid lines. Squaring then favours low values: 0.5 becomes 0.25.
float DCanvas::noise(engine::Vector2 p) {
    const engine::Vector2 i = floor(p);
    const engine::Vector2 f = fract(p);
    const float a = rand(i), b = rand(i + engine::Vector2(1, 0));
    const float c = rand(i + engine::Vector2(0, 1)), d = rand(i + engine::Vector2(1, 1));
    const float sx = f.x * f.x * (3.0f - 2.0f * f.x);
    const float sy = f.y * f.y * (3.0f - 2.0f * f.y);
    const float m = (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
    return m * m;
}

// Straight-line distance over all four channels, alpha included: 0 for equal colours, at most 510.
float DCanvas::dis32(Rgba32 a, Rgba32 b) {
    const float dr = static_cast<float>(a.r) - b.r, dg = static_cast<float>(a.g) - b.g;
    const float db = static_cast<float>(a.b) - b.b, da = static_cast<float>(a.a) - b.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da);
}

}  // namespace vandoria
