#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Triangles in world space with one area byte each (the Recast area: navigation area + 1,
// or 0 for geometry that only blocks).
struct NavGeometry {
    std::vector<float> vertices;  // x, y, z
    std::vector<int> triangles;
    std::vector<uint8_t> areas;
    bool empty() const { return triangles.empty(); }
};

// What a mesh is baked for.
struct NavBakeSettings {
    float radius = 0.5f, height = 2.0f, climb = 0.4f, slope = 45.0f, cellSize = 0.1667f;
};

}  // namespace engine
