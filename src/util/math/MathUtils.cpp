/*
 * Random sequences, angle arithmetic, a spline point and two transform helpers.
 * RandomSequenceGenerator holds the one piece of state kept between calls: it deals from a
 * permutation that RandomPermut fills and Shuffle mixes. The angle helpers build on FixAngle's
 * wrap, and both transform helpers return at once on a null transform.
 */
#include "util/math/MathUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// Dropping the permutation makes the next GetNext draw one for the new range; an old one would be
// offset by the new start.
void MathUtils::RandomSequenceGenerator::SetLimits(int start, int end) {
    s = start;
    e = end;
    perm.clear();
    permi = 0;
}

int MathUtils::RandomSequenceGenerator::GetNext() {
    if (!perm.empty() && permi < static_cast<int>(perm.size())) return perm[static_cast<std::size_t>(permi++)] + s;
    // The permutation holds offsets from s: limits 3 and 5 give a permutation of 0..2, returned as
    // 3..5.
    perm = RandomPermut(e - s + 1);
    if (perm.empty()) {
        permi = 0;
        return s;
    }
    permi = 1;
    return perm[0] + s;
}

engine::Vector3 MathUtils::RandomVector3() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    return {x, y, z};
}

float MathUtils::FixAngle(float x) {
    // At most one turn is removed, so the result lies in -180..180 for inputs from -540 to 540:
    // 350 becomes -10.
    if (x > 180.0f) x -= 360.0f;
    if (x < -180.0f) x += 360.0f;
    return x;
}

float MathUtils::AngleDiff(float a, float b) { return FixAngle(b - a); }

// Takes the short way round: from 350 to 10 the wrapped difference is 20, so t = 0.5 gives 360.
// The sum itself is not wrapped.
float MathUtils::LerpAngle(float a, float b, float t) { return a + FixAngle(b - a) * t; }

std::vector<int> MathUtils::RandomPermut(int n) {
    std::vector<int> v;
    if (n <= 0) return v;
    v.resize(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) v[static_cast<std::size_t>(k)] = k;
    Shuffle(v);
    return v;
}

std::vector<int> MathUtils::RandomPermut(int n, int subn) {
    std::vector<int> v = RandomPermut(n);
    // Without the clamp a negative subn would become a huge size, and one above n would pad the
    // result with zeros.
    v.resize(static_cast<std::size_t>(std::clamp(subn, 0, static_cast<int>(v.size()))));
    return v;
}

engine::Vector3 MathUtils::CatmullRom3D(const engine::Vector3& p1, const engine::Vector3& p2, const engine::Vector3& p3,
                                        const engine::Vector3& p4, float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The weights add up to 2, hence the final half. At s = 0 they are 0, 2, 0, 0 (p2 alone), at s
    // = 1 they are 0, 0, 2, 0 (p3 alone).
    const float f1 = -s + 2.0f * s2 - s3;
    const float f2 = 2.0f - 5.0f * s2 + 3.0f * s3;
    const float f3 = s + 4.0f * s2 - 3.0f * s3;
    const float f4 = -s2 + s3;
    return engine::Vector3((p1 * f1 + p2 * f2 + p3 * f3 + p4 * f4) * 0.5f);
}

void MathUtils::AlignAxis(engine::Transform* transform, engine::Vector3 source, engine::Vector3 target, float maxRot) {
    if (!transform) return;
    engine::Vector3 v = transform->TransformDirection(source);
    const float len = v.magnitude();
    v = len > 0.00001f ? engine::Vector3(v / len) : engine::Vector3::zero();
    // Rounding can push the dot product past 1, where acos gives NaN.
    const float d = engine::Mathf::Clamp(engine::Vector3::Dot(v, target), -0.99999f, 0.99999f);
    const float angle = std::acos(d) * 180.0f / engine::Mathf::PI;
    engine::Vector3 n = engine::Vector3::Cross(v, target);
    // Parallel directions leave no axis to turn about. The negated test also stops on NaN.
    if (!(n.sqrMagnitude() > 1e-11f)) return;
    const float nl = n.magnitude();
    n = nl > 0.00001f ? engine::Vector3(n / nl) : engine::Vector3::zero();
    transform->Rotate(n, std::min(maxRot, angle), engine::Transform::Space::World);
}

void MathUtils::FixObjectIntoSphere(engine::Transform* o, float objectSize) {
    if (!o) return;
    o->localPosition = engine::Vector3::zero();
    const std::vector<engine::Renderer*> renderers = o->GetComponentsInChildren<engine::Renderer>(true);
    if (renderers.empty()) return;
    engine::Bounds box = renderers.front()->bounds();
    for (std::size_t k = 1; k < renderers.size(); ++k) box.Encapsulate(renderers[k]->bounds());
    const float halfDiagonal = box.extents.magnitude();
    if (!(halfDiagonal > 0.0f)) return;
    // The extents are half sizes, so their length runs from centre to corner: extents (3, 4, 0)
    // give 5, and an objectSize of 10 scales by 2.
    const float f = objectSize / halfDiagonal;
    o->localScale = o->localScale * f;
    const engine::Vector3 origin = o->parent() ? o->parent()->position() : engine::Vector3::zero();
    // The box was measured before scaling, and scaling about the pivot stretches the centre's
    // offset by f too. This relies on the pivot having been put on the parent's origin above.
    o->SetPosition(o->position() - (box.center - origin) * f);
}

}  // namespace vandoria
