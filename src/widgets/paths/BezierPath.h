#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace vandoria {

// One stroke: points in the tracing widgets' normalised drawing space.
using Stroke = std::vector<engine::Vector2>;
// The strokes of a letter, digit or shape, in the order they are traced.
using StrokePattern = std::vector<Stroke>;

// Reads path files: "NUVIXB3PATH00", a stroke count, then per stroke a segment count
// and 4 control points per cubic segment, every token separated by white space.
class BezierPath {
public:
    BezierPath() = default;

    // Samples every segment `resolution` times (a stroke of N segments holds
    // N * resolution + 1 points). Nothing on a wrong magic (logged) or on a malformed
    // text (a count or coordinate that is not a number, a negative count, a text that
    // ends early); `error` then tells why.
    static std::optional<StrokePattern> LoadCurve(std::string_view source, int resolution,
                                                  std::string* error = nullptr);
};

}  // namespace vandoria
