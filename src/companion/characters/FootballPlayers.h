#pragma once
// Keeps a ball moving between characters that play football: the owner kicks (trigger
// "kick_right_foot" and the kick sound) to another player drawn at random, the ball rolls
// and spins to the receiver's feet, and the receiver kicks on half a second before it
// arrives, for as long as the component lives. Players join and leave at run time.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "util/math/LerpUtils.h"

namespace vandoria {

class RotateTowards;

class FootballPlayers : public engine::Behaviour {
public:
    static constexpr const char* KICK_BUNDLE = "sounds/fx/kick";
    static constexpr const char* KICK_ASSET = "kick_1";
    static constexpr const char* KICK_RESOURCE = "AssetBundle/Sounds/Sound FX/kick_1";
    static constexpr const char* KICK_TRIGGER = "kick_right_foot";

    std::vector<engine::Ref<engine::GameObject>> players;  // scene
    engine::Ref<engine::GameObject> ball;                  // scene
    engine::Ref<engine::GameObject> currentBallOwner;      // scene
    engine::Vector3 footSpace{0, 0, 0.5f};
    float traslationDuration = 2.0f;
    LERP_TYPE ballMovementType = LERP_TYPE::EASE_OUT;
    engine::Ref<engine::AudioSource> audioSrc;  // scene
    engine::Coroutine ballMovement, ballRotation;

    // Called before the first frame: the kick clip, then the passing routine.
    void Start() override;
    engine::Routine TranslateBall();

    // Adds a player once; its arrivals after a walk re-aim the turning behaviours at the ball.
    void AddPlayer(engine::GameObject* newPlayer, std::vector<engine::Ref<RotateTowards>> rotationScrs);
    void RemovePlayer(engine::GameObject* player);
    void SetRotationsToLookBall(const std::vector<engine::Ref<RotateTowards>>& rotationScrs);

private:
    bool Has(const engine::GameObject* p) const;
    // A player other than the owner, drawn uniformly; null when there is none.
    engine::GameObject* DrawReceiver() const;
};

}  // namespace vandoria
