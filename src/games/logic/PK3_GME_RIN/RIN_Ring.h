#pragma once
// The thrown ring of the ring toss: at each physics step it aims along the companion's
// facing (a tower found makes the next throw good) and, once thrown, flies in an arc to
// its target. It carries the tag "HIT" only while a good throw flies and until a tower took
// it, so each ring counts on one tower once and a miss never. A good throw whose tower slid
// away before it landed is a miss.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class PK3_GME_RIN;

class RIN_Ring : public engine::Behaviour {
public:
    static constexpr const char* HIT = "HIT";

    bool isFlying = false;
    bool niceTrow = false;
    bool counted = false;  // a tower took this flight's ring
    engine::Ref<engine::Transform> companionTransform;
    float journeyTime = 0.0f;
    float journeyTimeInitial = 0.5f;  // seconds per unit of distance
    float startTime = 0.0f;
    engine::Vector3 targetPostion;
    engine::Ref<engine::Transform> targetTower;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Color currentRingColor = engine::Color::white();
    engine::Ref<PK3_GME_RIN> mainScript;
    engine::Vector3 initScale{0.25f, 0.25f, 0.25f};
    std::array<std::string, 2> messages{"companion_try_again", "companion_oh_was_close"};

    // Called before the first update: the game on "Canvas".
    void Start() override;
    // Keeps the scale, takes the throw's origin and puts the ring back at it.
    void Init(engine::Transform* companion);
    // Physics step: aim while waiting, fly while thrown; kept at the companion off play.
    void FixedUpdate() override;
    void Trow();
    void TargetReach();
    // A tower took the ring: it counts no more on this flight.
    void Counted();
    void Restore();
    void ShowFailMessage();

private:
    void Aim();
    void Fly();
    void ApplyColor();
    engine::Routine AdjustRing(engine::Ref<engine::GameObject> copy);
    engine::Routine RunFailMsg();
    PK3_GME_RIN* Game();
};

}  // namespace vandoria
