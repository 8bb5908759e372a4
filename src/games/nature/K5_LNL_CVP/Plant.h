#pragma once
// A tree of stems grown from one number: each TallSpec becomes a Tall placed on its parent
// stem, and `growTime` (the length of stem that shows) sets every stem's drawn length and
// its leaf object's scale each frame.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "games/nature/K5_LNL_CVP/Tall.h"

namespace vandoria {

class Plant : public engine::Behaviour {
public:
    struct TallSpec {
        std::vector<TallSpec> childrem;
        std::vector<engine::Vector3> controlPoints;  // in the parent stem's space
        float time = 0;                              // arc length on the parent where it starts
        engine::Ref<Tall> tall;
        engine::Ref<engine::GameObject> leave;
        float size = 0.08f;
        float leaveSize = 1;

        // The length of the polyline through r points of every curve segment.
        float ComputeLength(int r) const;
        // The point at arc length s on that polyline and the direction of its piece there
        // (not normalised); past the end, the last control point and the last segment's chord.
        void Eval(float s, int r, engine::Vector3& P, engine::Vector3& T) const;
    };

    TallSpec mainTallSpec;
    int tallResolution = 20;
    int ringResolution = 10;
    engine::Ref<Tall> tallPrefab;
    float maxOverGrow = 1;
    float growTime = 0;
    float leaveGrowSpeed = 2;
    bool started = false;  // Init returns at once when set

    // Builds the description's stem, its leaf and its children's stems; null without a template.
    Tall* InitTall(TallSpec& desc);
    // "_Pos" and the leaf scale of the description's stem and, below it, its children's.
    void UpdateTall(TallSpec& desc, float time);
    // Builds the whole tree under the plant's object.
    void Init();

    // Called before the first frame.
    void Start() override { Init(); }
    // Called each frame: the tree grown to `growTime`.
    void Update() override { UpdateTall(mainTallSpec, growTime); }
};

}  // namespace vandoria
