#pragma once
// One stem: a tube of zero width along the Catmull-Rom curve through its control points.
// Every mesh vertex lies on the curve with its normal pointing outward; the stem material
// pushes the vertices out by "_Siz" and draws the stem only up to the arc length "_Pos"
// (the texture coordinate v).
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vandoria {

class Tall : public engine::Behaviour {
public:
    std::vector<engine::Vector3> controlPoints;
    int res = 20;                           // curve samples per control-point segment
    int resx = 10;                          // vertices around the tube
    std::vector<engine::Vector3> vertices;  // the curve samples
    std::vector<float> W;                   // arc length at each sample
    std::vector<engine::Vector3> mvertices;
    std::vector<engine::Vector3> mnormals;
    std::vector<engine::Vector2> uv;
    float totalLength = 0;
    bool started = false;

    // Builds the samples and the mesh into the object's MeshFilter once; later calls do nothing.
    void Init();
    // The point on the curve at arc length `time` (the ends beyond either end).
    engine::Vector3 Eval(float time) const;
    // The stem's own material (the renderer's own copy, made on first use), where "_Siz"
    // and "_Pos" are written; null without a renderer.
    engine::MaterialPtr StemMaterial();

    // The segment i of the curve through `c` at s in [0, 1], from c[i] to c[i + 1].
    static engine::Vector3 Segment(const std::vector<engine::Vector3>& c, int i, float s);

private:
    // The material found once; an object copy finds its own.
    struct Cache {
        engine::MaterialPtr material;
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) {
            material.reset();
            return *this;
        }
    };
    Cache cache_;
};

}  // namespace vandoria
