/*
 * Turns a tree of TallSpec into stem objects and grows them from a single length. InitTall walks
 * the tree once, copying the prefab, building each Tall, hanging its leaf and placing the
 * children; UpdateTall walks the same tree each frame through the `tall` references left in it.
 * Each level takes its own `time` off the length it receives, so a stem starts growing when its
 * parent has reached the point where it is attached.
 */
#include "games/nature/K5_LNL_CVP/Plant.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(Plant);

using engine::Vector3;

namespace {

// Calls `visit(A, B)` for every piece of the polyline through r points per segment.
template <class F>
void Pieces(const std::vector<Vector3>& c, int r, F&& visit) {
    // A path of fewer than two points has no pieces, so `visit` is never called. When `visit`
    // returns true the walk ends at once, leaving both loops.
    const int n = static_cast<int>(c.size());
    if (n < 2) return;
    r = std::max(1, r);
    Vector3 a = c.front();
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 1; j <= r; ++j) {
            const Vector3 b = Tall::Segment(c, i, static_cast<float>(j) / static_cast<float>(r));
            if (visit(a, b)) return;
            a = b;
        }
}

}  // namespace

float Plant::TallSpec::ComputeLength(int r) const {
    float total = 0;
    Pieces(controlPoints, r, [&](const Vector3& a, const Vector3& b) {
        total += Vector3::Distance(a, b);
        return false;
    });
    return total;
}

void Plant::TallSpec::Eval(float s, int r, Vector3& P, Vector3& T) const {
    // These defaults are the answer for an `s` past the end, and for paths of one point or none.
    const size_t n = controlPoints.size();
    P = n ? controlPoints.back() : Vector3();
    T = n >= 2 ? Vector3(controlPoints[n - 1] - controlPoints[n - 2]) : Vector3();
    float total = 0;
    Pieces(controlPoints, r, [&](const Vector3& a, const Vector3& b) {
        const float len = Vector3::Distance(a, b);
        // For an `s` of 0 or more, zero-length pieces are passed over here, which keeps the
        // division below away from 0. With pieces of length 2 and 3 and s = 3, the first is passed
        // and the point lies 1/3 along the second.
        if (total + len <= s) {
            total += len;
            return false;
        }
        P = a + (b - a) * engine::Mathf::Clamp01((s - total) / len);
        T = b - a;
        return true;
    });
}

Tall* Plant::InitTall(TallSpec& desc) {
    if (!tallPrefab) return nullptr;
    engine::GameObject* copy = engine::Object::Instantiate(tallPrefab->gameObject());
    Tall* tall = copy ? copy->GetComponent<Tall>() : nullptr;
    if (!tall) return nullptr;
    copy->SetActive(true);
    desc.tall = tall;
    // The points and resolutions must be in place before Init, which builds the mesh once and
    // ignores later changes.
    tall->controlPoints = desc.controlPoints;
    tall->res = tallResolution;
    tall->resx = ringResolution;
    tall->Init();
    if (engine::MaterialPtr m = tall->StemMaterial()) m->SetFloat("_Siz", desc.size);

    if (desc.leave) {
        engine::Transform* leaf = desc.leave->transform();
        // The leaf is parented and placed before LookAt, which needs its final position and a
        // target in world space. It stays at zero scale until UpdateTall opens it.
        leaf->SetParent(tall->transform(), false);
        Vector3 P, T;
        desc.Eval(tall->totalLength, 10, P, T);
        leaf->localPosition = P;
        leaf->LookAt(tall->transform()->TransformPoint(P + T * 10.0f));
        leaf->localScale = Vector3::zero();
    }
    for (TallSpec& child : desc.childrem) {
        Tall* stem = InitTall(child);
        if (!stem) continue;
        stem->transform()->SetParent(tall->transform(), false);
        // Tall::Eval reads the samples made by Init, so the parent has to be built before its
        // children are placed.
        stem->transform()->localPosition = tall->Eval(child.time);
    }
    return tall;
}

void Plant::UpdateTall(TallSpec& desc, float time) {
    Tall* tall = desc.tall.get();
    if (!tall) return;
    if (engine::MaterialPtr m = tall->StemMaterial())
        m->SetFloat("_Pos", std::min(tall->totalLength + maxOverGrow, time - desc.time));
    if (desc.leave) {
        // leaveGrowSpeed is a length of growth, not a rate: on a main stem of length 5 with the
        // value 2, the leaf is half open at time 6 and full at 7.
        const float grown = time - desc.time - tall->totalLength;
        const float k =
            leaveGrowSpeed > 0 ? engine::Mathf::Clamp01(grown / leaveGrowSpeed) : (grown >= 0 ? 1.0f : 0.0f);
        desc.leave->transform()->localScale = Vector3::one() * (desc.leaveSize * k);
    }
    // The child takes off its own `time` in turn: one attached at 3 with a child of its own at 2
    // lets that grandchild start at 5.
    for (TallSpec& child : desc.childrem) UpdateTall(child, time - desc.time);
}

void Plant::Init() {
    if (started) return;
    Tall* tall = InitTall(mainTallSpec);
    if (!tall) return;
    tall->transform()->SetParent(transform(), false);
    tall->transform()->localPosition = Vector3::zero();
}

}  // namespace vandoria
