#pragma once
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class GlProgram;

// Coloured, textured triangles gathered and drawn in as few calls as their textures allow:
// a change of texture (or of the coverage mode, for glyphs, or of grey) sends what was gathered.
class FlatBatch {
public:
    explicit FlatBatch(const GlProgram& program);
    ~FlatBatch();
    FlatBatch(const FlatBatch&) = delete;
    FlatBatch& operator=(const FlatBatch&) = delete;

    // Starts a run of drawing under `viewProjection`.
    void Begin(const glm::mat4& viewProjection);
    // With `grey`, what follows is drawn as its luminance.
    void SetTexture(unsigned texture, bool coverage = false, bool grey = false);
    // While set, each vertex's z is plane.x * x + plane.y * y + plane.z in place of its own.
    void SetDepthPlane(const Vector3* plane);
    void Vertex(const Vector3& p, const Vector2& uv, const Color& c);
    // Two triangles: a b c, a c d.
    void Quad(const Vector3 (&p)[4], const Vector2 (&uv)[4], const Color& c);
    void Flush();
    int drawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

private:
    const GlProgram& program_;
    unsigned vao_ = 0, vbo_ = 0;
    unsigned texture_ = 0;
    bool coverage_ = false;
    bool grey_ = false;
    bool planed_ = false;
    Vector3 plane_;
    std::vector<float> data_;
    int drawCalls_ = 0;
};

}  // namespace engine
