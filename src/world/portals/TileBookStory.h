/*
 * Holds the book's state between frames and the timing of its exit. The scene references may be
 * unset, and the code tests them before use.
 */
#pragma once
// The story portal: an animated book that unfolds when the companion reaches it and leads
// into the story player. Entered once per scene.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "world/portals/TilePortals.h"

namespace vandoria {

class TileBookStory : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> anim;
    engine::AnimatorStateInfo stateInfo;
    // Full-path state hashes, filled in Awake and compared with stateInfo in LateUpdate.
    int bookIdle = 0, bookOpen = 0, bookClose = 0;
    // True while an animator switch is on and waiting for its state to be reached.
    bool firtsOpen = false, firtsClose = false;
    engine::Ref<engine::ParticleSystem> particlesEnter;
    bool isEntering = false;
    engine::Ref<TilePortals> tilePortals;
    engine::Vector3 playerPositionReturn;
    engine::Vector3 collisionNode;
    float collisionRadius = 0.8f;
    // Seconds to wait until Awake, which adds the current level time; from then on an absolute
    // time.
    float delayInit = 5.0f;
    engine::Ref<engine::AudioSource> audioOpen;
    engine::Ref<engine::AudioSource> audioEffect;
    engine::Ref<engine::AudioSource> audionEnv;
    std::vector<engine::AudioClipPtr> clipsEnv;

    static constexpr float WAIT_ZOOM = 1.0f;
    static constexpr float WAIT_FADE = 2.0f;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void OpenBook();
    void CloseBook();
    engine::Routine GoToSite();
};

}  // namespace vandoria
