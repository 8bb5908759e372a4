/*
 * Samples a curve through the control points and wraps a ring of vertices round each sample to
 * make a stem mesh. Init has to run first, with the control points already set: it fills the
 * samples, their arc lengths in `W` and totalLength, which Eval and the Plant code then read. The
 * arc length is also written as the texture coordinate v, so positions on the stem and the drawn
 * length use the same measure.
 */
#include "games/nature/K5_LNL_CVP/Tall.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/math/MathUtils.h"

namespace vandoria {

ENGINE_COPYABLE(Tall);

using engine::Vector3;

// Needs `i` from 0 to n - 2. The curve takes one neighbour on either side, and at the ends the end
// point itself stands in for the missing one.
Vector3 Tall::Segment(const std::vector<Vector3>& c, int i, float s) {
    const int n = static_cast<int>(c.size());
    return MathUtils::CatmullRom3D(c[static_cast<size_t>(std::max(i - 1, 0))], c[static_cast<size_t>(i)],
                                   c[static_cast<size_t>(i + 1)], c[static_cast<size_t>(std::min(i + 2, n - 1))], s);
}

void Tall::Init() {
    if (started) return;
    started = true;
    const int n = static_cast<int>(controlPoints.size());
    // At least 1 each, as both are divisors below.
    res = std::max(1, res);
    resx = std::max(1, resx);
    vertices.clear();
    if (n >= 1) {
        // Each segment adds its start but not its end, which the next segment adds as its own
        // start; the last control point closes the list. Three points at res 20 give 41 samples.
        for (int i = 0; i + 1 < n; ++i)
            for (int j = 0; j < res; ++j)
                vertices.push_back(Segment(controlPoints, i, static_cast<float>(j) / static_cast<float>(res)));
        vertices.push_back(controlPoints.back());
    }
    const int N = static_cast<int>(vertices.size());
    W.assign(static_cast<size_t>(N), 0.0f);
    mvertices.assign(static_cast<size_t>(N * resx), Vector3());
    mnormals.assign(static_cast<size_t>(N * resx), Vector3());
    uv.assign(static_cast<size_t>(N * resx), engine::Vector2());
    // A side direction carried from ring to ring. Each ring derives its axes from the previous
    // one, so the tube follows the curve without sudden twists.
    Vector3 r(-1, 0, 0);
    for (int k = 0; k < N; ++k) {
        // The direction is taken between the samples before and after; at the two ends the sample
        // itself replaces the missing one.
        const Vector3 t = Vector3(vertices[static_cast<size_t>(std::min(k + 1, N - 1))] -
                                  vertices[static_cast<size_t>(std::max(k - 1, 0))])
                              .normalized();
        const Vector3 m = Vector3::Cross(t, r).normalized();
        r = Vector3::Cross(m, t);
        if (k > 0)
            W[static_cast<size_t>(k)] =
                W[static_cast<size_t>(k - 1)] +
                Vector3::Distance(vertices[static_cast<size_t>(k)], vertices[static_cast<size_t>(k - 1)]);
        for (int j = 0; j < resx; ++j) {
            const float a = 2.0f * engine::Mathf::PI * static_cast<float>(j) / static_cast<float>(resx);
            const size_t at = static_cast<size_t>(k * resx + j);
            mvertices[at] = vertices[static_cast<size_t>(k)];
            mnormals[at] = Vector3(m * std::sin(a) + r * std::cos(a)).normalized();
            uv[at] = engine::Vector2(static_cast<float>(j) / static_cast<float>(resx), W[static_cast<size_t>(k)]);
        }
    }
    std::vector<int> triangles;
    triangles.reserve(static_cast<size_t>(std::max(0, N - 1) * resx * 6));
    for (int k = 0; k + 1 < N; ++k)
        for (int j = 0; j < resx; ++j) {
            // The last column joins back to the first, closing the tube: with resx at 10, column 9
            // connects to column 0.
            const int j2 = (j + 1) % resx;
            triangles.insert(triangles.end(), {j + k * resx, j2 + k * resx, j2 + (k + 1) * resx, j + k * resx,
                                               j2 + (k + 1) * resx, j + (k + 1) * resx});
        }
    totalLength = N > 0 ? W.back() : 0.0f;

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Tall";
    mesh->vertices = mvertices;
    mesh->uv = uv;
    mesh->triangles = std::move(triangles);
    mesh->normals = mnormals;
    mesh->RecalculateBounds();
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    filter->sharedMesh = mesh;
}

Vector3 Tall::Eval(float time) const {
    const int N = static_cast<int>(vertices.size());
    if (N == 0) return Vector3();
    if (N == 1) return vertices.front();
    // Stops at N - 2 at the latest so that k + 1 stays a valid sample; a `time` beyond the end is
    // then clamped to the last one.
    int k = 0;
    while (k < N - 2 && W[static_cast<size_t>(k + 1)] < time) ++k;
    const float from = W[static_cast<size_t>(k)], to = W[static_cast<size_t>(k + 1)];
    // Two samples at the same place have equal arc lengths, so the division is skipped for them.
    const float f = to > from ? engine::Mathf::Clamp01((time - from) / (to - from)) : (time >= to ? 1.0f : 0.0f);
    return Vector3::LerpUnclamped(vertices[static_cast<size_t>(k)], vertices[static_cast<size_t>(k + 1)], f);
}

engine::MaterialPtr Tall::StemMaterial() {
    // A failed search is not remembered, so a renderer added later is still found.
    if (!cache_.material)
        if (auto* r = GetComponent<engine::MeshRenderer>()) cache_.material = r->material();
    return cache_.material;
}

}  // namespace vandoria
