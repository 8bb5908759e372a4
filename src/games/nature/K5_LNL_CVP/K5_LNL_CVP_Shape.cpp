// The plant's shape, made once at set-up and at random: the roots branching down, the main
// stem through the backdrop's markers and a few random steps, its leaves and its bud.
#include <string>

#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

#include "games/nature/K5_LNL_CVP/K5_LNL_CVP.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

using engine::GameObject;
using engine::Random;
using engine::Vector3;

namespace {

// The stem component of a template's copy, kept hidden as the source of every stem.
Tall* StemOf(const engine::ObjectTemplatePtr& t, engine::Transform* holder) {
    // The copy stays inactive so that it is never drawn itself; Plant::InitTall copies it again
    // for each stem and switches that copy on.
    GameObject* go = t ? engine::ObjectTemplates::Instantiate(*t, holder) : nullptr;
    if (!go) return nullptr;
    go->SetActive(false);
    return go->GetComponent<Tall>();
}

}  // namespace

// Fills `desc` with a path from its own origin to `v`, then hangs two or three smaller roots on
// its tip and recurses until `level` reaches 0. The children's directions start from straight down
// and not from `v`, so deep roots keep heading downwards. `desc.size` must be set by the caller,
// because the children's thickness is taken from it.
void K5_LNL_CVP::AddRoots(Plant::TallSpec& desc, Vector3 v, int level) {
    desc.controlPoints.push_back(Vector3::zero());
    // These are the inner points only: with rootsSub at 4 they lie around 1/4, 1/2 and 3/4 of `v`,
    // and at 1 or less there are none.
    for (int i = 1; i < rootsSub; ++i) {
        const float r = Random::Range(-1.0f, 1.0f);
        desc.controlPoints.push_back(v * (static_cast<float>(i) / static_cast<float>(rootsSub)) +
                                     Vector3(-v.z, v.x, 0) * r * rootRandSub);
    }
    desc.controlPoints.push_back(v);
    // Measured once the end point is in, so `len` is the arc length of the whole root. As the
    // children's `time` it places them at the tip, and UpdateTall shows nothing of them until this
    // root has grown that far.
    const float len = desc.ComputeLength(10);
    if (level <= 0) return;
    const int count = Random::Range(2, 4);
    for (int k = 0; k < count; ++k) {
        Plant::TallSpec sub;
        sub.time = len;
        sub.size = desc.size * 0.6f;
        // Centres the fan on the downward direction: before the random factor, three children get
        // -1, 0 and 1 times rootSpread, and two get -0.5 and 0.5.
        const float s =
            (static_cast<float>(k) + 0.5f - static_cast<float>(count) * 0.5f) * rootSpread * Random::Range(0.3f, 1.1f);
        const float f = Random::Range(0.9f, 1.0f) * rootStep;
        AddRoots(sub, (Vector3(0, -1, 0) + Vector3(1, 0, 0) * s) * f, level - 1);
        desc.childrem.push_back(std::move(sub));
    }
}

void K5_LNL_CVP::BuildRoots() {
    if (!plantBase) return;
    if (!rootsTemplate) rootsTemplate = Template("roots");
    // The roots get an object of their own because BuildStem puts the stem's Plant on plantBase
    // itself; two components mean two separate `growTime` values.
    GameObject* go = GameObject::Create("roots", plantBase->gameObject());
    go->transform()->localPosition = Vector3::zero();
    roots = go->AddComponent<Plant>();
    roots->tallPrefab = StemOf(rootsTemplate, transform());
    roots->maxOverGrow = maxOverGrow;
    roots->mainTallSpec = Plant::TallSpec();
    roots->mainTallSpec.controlPoints.push_back(Vector3::zero());
    roots->mainTallSpec.size = tallSiz;
    AddRoots(roots->mainTallSpec, Vector3(0, -rootStep, 0), rootLevels);
}

// Fills the description of the main stem, its bud and its leaves. The bud and leaf objects are
// made here, but the stems appear only when Plant::Init walks the description.
void K5_LNL_CVP::BuildStem() {
    if (!plantBase) return;
    if (!tallTemplate) tallTemplate = Template("tall");
    plant = plantBase->gameObject()->AddComponent<Plant>();
    plant->tallPrefab = StemOf(tallTemplate, transform());
    plant->maxOverGrow = maxOverGrow;
    Plant::TallSpec& main = plant->mainTallSpec;
    main = Plant::TallSpec();
    main.controlPoints.push_back(Vector3::zero());

    const float r1 = Random::Range(-1.0f, 1.0f);
    const float r2 = Random::Range(-1.0f, 1.0f);
    // Normalised after the sideways lean is added, so that each step below is stepHeight long
    // before its own jitter.
    const Vector3 d =
        Vector3(Vector3(0, 1, 0) + (Vector3(-1, 0, 0) * r1 + Vector3(0, 0, 1) * r2) * maxTallDeviation).normalized();
    for (int k = 0; k < 5; ++k) {
        // A missing marker is skipped. Marker positions are in world space, while control points
        // are in the space of plantBase.
        engine::Transform* marker =
            backdrop ? SceneUtils::GetObject(backdrop->transform(), "tallh" + std::to_string(k)) : nullptr;
        if (marker) main.controlPoints.push_back(plantBase->InverseTransformPoint(marker->position()));
    }
    // This has to be a copy, since push_back may move the vector's storage. Every step is measured
    // from this one point, so the jitter of one step does not add to the next.
    const Vector3 P = main.controlPoints.back();
    for (int i = 1; i <= growSteps; ++i) {
        const float u = Random::Range(-1.0f, 1.0f);
        const float w = Random::Range(-1.0f, 1.0f);
        main.controlPoints.push_back(P + d * (stepHeight * static_cast<float>(i)) +
                                     (Vector3(-1, 0, 0) * u + Vector3(0, 0, 1) * w) * tallRandom);
    }
    // Pushes the tip towards +z, which also turns the bud, as InitTall makes it look along the
    // last segment. It must come before the length is measured.
    if (main.controlPoints.size() >= 2) {
        const size_t n = main.controlPoints.size();
        main.controlPoints[n - 1].z = main.controlPoints[n - 2].z + 0.9f * stepHeight;
    }
    main.size = tallSiz;
    const float L = main.ComputeLength(10);
    const int n = Random::Range(minLeaves, maxLeaves + 1);
    if (GameObject* b = budPrefab ? engine::ObjectTemplates::Instantiate(*budPrefab) : nullptr) {
        bud = b;
        main.leave = b;
    }
    // Three marks for the plant's `growTime`: the stem reaches its lowest leaf, the stem is full
    // length, the bud is full size. With L = 5, maxLeavesPos = 3 and leaveGrowSpeed = 2 they are
    // 2, 5 and 7.
    growAmounts = {L - maxLeavesPos, L, L + plant->leaveGrowSpeed};

    float sign = 1;
    for (int i = 0; i < n; ++i) {
        // `p` counts back from the tip, so the largest value gives the lowest leaf. The first leaf
        // is fixed there to agree with the first entry of growAmounts.
        float p = Random::Range(minLeavesPos, maxLeavesPos);
        if (i == 0) p = maxLeavesPos;
        const float a = L - p;
        Vector3 at, T;
        main.Eval(a, 10, at, T);
        T = T.normalized();
        const float y = Random::Range(-1.0f, 1.0f);
        const Vector3 o = engine::Quaternion::AngleAxis(y * 36.0f, Vector3::up()) * Vector3(-1, 0, 0);
        Plant::TallSpec leaf;
        leaf.time = a;
        leaf.controlPoints.push_back(Vector3::zero());
        leaf.size = leavesTSize;
        // Flipping the sign puts successive leaves on opposite sides of the stem.
        sign = -sign;
        const Vector3 o2 = o * sign;
        // Point k reaches k * leaveStep outwards, plus jitter along and across the stem. With
        // leaveSub at 0 the leaf's stem has one point and no length, so the leaf object sits right
        // on the main stem.
        if (leaveSub > 0) {
            const Vector3 c = Vector3::Cross(o2, T);
            for (int k = 0; k < leaveSub; ++k) {
                const float u1 = Random::Range(-1.0f, 1.0f);
                const float u2 = Random::Range(-1.0f, 1.0f);
                leaf.controlPoints.push_back(o2 * (static_cast<float>(k) * leaveStep) +
                                             (T * u1 + c * u2) * leaveRandom);
            }
        }
        if (leavePrefab) leaf.leave = engine::ObjectTemplates::Instantiate(*leavePrefab);
        main.childrem.push_back(std::move(leaf));
    }
}

}  // namespace vandoria
