/*
 * Turns the text of a path file into strokes of sampled points. LoadCurve checks the magic, then
 * reads each stroke's control points in full before sampling them through Bezier. Any failure
 * drops the strokes read so far.
 */
#include "widgets/paths/BezierPath.h"

#include "engine/core/Debug.h"

#include "util/text/StringTokenReader.h"
#include "util/text/Utf16.h"

namespace vandoria {

namespace {

constexpr std::string_view MAGIC = "NUVIXB3PATH00";
// A count above this cannot be honest: every segment needs 8 tokens of its own.
constexpr long long MAX_TOKENS_PER_SEGMENT = 8;

std::optional<StrokePattern> Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

engine::Vector2 Bezier(const engine::Vector2* c, float t) {
    // The four weights sum to 1: t = 0 gives c[0], t = 1 gives c[3], and t = 0.5 weighs them 1/8,
    // 3/8, 3/8, 1/8.
    const float u = 1.0f - t;
    return c[0] * (u * u * u) + c[1] * (3.0f * t * u * u) + c[2] * (3.0f * t * t * u) + c[3] * (t * t * t);
}

}  // namespace

std::optional<StrokePattern> BezierPath::LoadCurve(std::string_view source, int resolution, std::string* error) {
    StringTokenReader reader(source);
    const std::string magic = reader.ReadNext();
    if (magic != MAGIC) {
        engine::Debug::Log(std::to_string(Utf16::Length(magic)) + " " + std::to_string(MAGIC.size()));
        engine::Debug::Log("bad file begining (" + magic + ",NUVIXB3PATH00)");
        return Fail(error, "not a path file");
    }
    int paths = 0;
    if (!reader.TryReadInt(paths)) return Fail(error, "path count is not a number");
    StrokePattern pattern;
    for (int p = 0; p < paths; ++p) {
        int segments = 0;
        if (!reader.TryReadInt(segments)) return Fail(error, "segment count is not a number");
        if (segments < 0) return Fail(error, "negative segment count");
        // An empty stroke is left out, so the pattern can hold fewer strokes than the file's
        // count.
        if (segments == 0) continue;
        const long long left = static_cast<long long>(reader.tokens.size()) - reader.i;
        // Checked before the allocation, so a huge count cannot claim memory; 64-bit arithmetic
        // keeps the product from overflowing. Two segments need 16 tokens.
        if (static_cast<long long>(segments) * MAX_TOKENS_PER_SEGMENT > left)
            return Fail(error, "the text ends before its points");
        std::vector<engine::Vector2> controls(static_cast<size_t>(segments) * 4);
        for (auto& c : controls)
            if (!reader.TryReadFloat(c.x) || !reader.TryReadFloat(c.y))
                return Fail(error, "coordinate is not a number");
        Stroke stroke;
        if (resolution > 0) stroke.reserve(static_cast<size_t>(segments) * resolution + 1);
        // t stops short of 1 because a segment's end is expected as the next one's start; only the
        // last end is added below. Two segments at resolution 10 give 20 points plus 1.
        for (int s = 0; s < segments; ++s)
            for (int k = 0; k < resolution; ++k)
                stroke.push_back(Bezier(&controls[static_cast<size_t>(s) * 4],
                                        static_cast<float>(k) / static_cast<float>(resolution)));
        stroke.push_back(controls.back());
        pattern.push_back(std::move(stroke));
    }
    return pattern;
}

}  // namespace vandoria
