#pragma once
// The party's pinata hanging from its rope: a tap on it swings it and sparkles with a sound;
// once the game lets hits count, the hit that brings `hitsToBroke` below 0 breaks it into two
// halves that are steered for 2 s toward their floor points (keeping their height) and then
// left to physics with heavy drag; 20 s after breaking its pieces are removed.
#include <array>
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

class Pinhata : public engine::Behaviour {
public:
    int hitsToBroke = 10;
    std::function<void()> onBroke;
    engine::Ref<engine::ParticleSystem> hitParticles;
    engine::Ref<engine::GameObject> conffetis;
    std::array<engine::Ref<engine::GameObject>, 2> conffetisInsidePinnata;
    int pinhataLayer = 0;
    engine::Ref<engine::Animator> animtr;
    engine::Ref<engine::Transform> forceHolder;
    float fixRotationSpeed = 4.0f;
    float hitForce = 120.0f;
    std::array<engine::Ref<engine::Rigidbody>, 2> pinnataParts;
    std::array<engine::Ref<engine::NavMeshObstacle>, 2> pinnataPartsNavMeshObstacles;
    engine::Ref<engine::Rigidbody> pinnataRope;
    std::array<engine::Ref<engine::Transform>, 2> partsFloorPosition;
    std::array<engine::Vector2, 2> partsFloorPositionV2{};
    float adjustSpeed = 4.0f;
    std::vector<engine::Ref<engine::AudioSource>> audioSrcs;
    std::array<engine::AudioClipPtr, 3> fillingClips;
    bool ableToDecreaseHits = false;
    float emitTime = 0.0f;
    engine::Vector3 hitRot = engine::Vector3::zero();
    float hitRotTimer = 0.0f;
    bool animHitting = false;
    bool fixFallingPosition = false;
    std::array<engine::Vector3, 2> partsLerpPos{};
    float timeToFixPosition = 2.0f;
    bool timeOver = false;
    float confetisLifetime = 20.0f;

    // Called before its first frame, once the game has enabled it: sources, ray mask, clips.
    void Start() override;
    // Called every frame while enabled: sparks, removal when broken, taps, the swing.
    void Update() override;
    // Called every physics step: the broken halves steered to their floor points.
    void FixedUpdate() override;

    // One hit at a world point.
    void Hitted(const engine::Vector3& point);
    void BrokePinnata();

private:
    void SetEmission(bool on);
};

}  // namespace vandoria
