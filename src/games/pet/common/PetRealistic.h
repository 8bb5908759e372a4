#pragma once
// The lifelike dog or cat of the pet challenges: effects with sounds, one-shot animations,
// barks, touch reactions, idle variants, steering by a stick or following a target, and the
// dirty look. The challenges drive it only through these operations.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "games/pet/common/SoundsHandler.h"
#include "util/orientation/Joystick.h"

namespace vandoria {

class PetRealistic : public engine::Behaviour {
public:
    enum class PetType { cat = 0, dog = 1 };
    enum class PetEffect { None = 0, Happy = 1, Love = 2, Sad = 3, Dirt = 4, Tick = 5, Food = 6, Bubbles = 7 };
    enum class PetAnimations { None = 0, Sit = 1, Sleep = 2, Eat = 3, Jump = 4, Fear = 5, Lick = 6 };

    static constexpr const char* DIRT_MATERIAL = "Materials/effect_dirt";
    static constexpr const char* DIRT_OVERLAY = "Images/dirty_";
    static constexpr const char* EFFECTS = "Prefabs/Particle Effects/effect_";
    static constexpr const char* EFFECT_SOUNDS = "Prefabs/Particle Effects/Sounds/effect_";
    static constexpr float EFFECT_VOLUME = 0.4f;
    static constexpr float STICK_SPEED = 25.5f;
    static constexpr int CLEAN_TOUCHES = 4;

    // The lower-case names used for resources and triggers.
    static std::string Name(PetEffect fx);
    static std::string Name(PetAnimations anim);
    static std::string Name(PetType type) { return type == PetType::cat ? "cat" : "dog"; }

    PetType petType = PetType::dog;
    engine::Ref<engine::Animator> animator;
    engine::AnimatorControllerPtr m_animatorOC;
    engine::Ref<SoundsHandler> soundsHandler;
    engine::Ref<engine::AudioSource> voice, effects;
    engine::Ref<engine::Renderer> body;
    std::vector<engine::MaterialPtr> m_originalMaterial;  // the clean look, per part
    engine::TexturePtr m_originalTexture;
    int maxRnd = 5;
    bool canTouch = true;
    bool generateRnd = true;
    bool randomize = false;
    std::vector<engine::Ref<engine::ParticleSystem>> psPool;
    engine::Ref<Joystick> joystick;
    engine::Ref<engine::Transform> followObject;
    float isWalkingDelay = 0.0f;
    bool walking = false;
    float touchDelay = 0.0f;
    int touchCount = 0;
    PetAnimations lastAnimation = PetAnimations::None;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // A press on the pet's collider.
    void OnMouseDown() override;

    void PlayEffect(PetEffect fx, bool cleanMaterial, bool playSfx);
    // One effect drawn among None to Food, cleaning, with sound.
    void PlayEffect();
    void Animate(PetAnimations anim, bool playVoice);
    void Animate_Random() { SetRandomAnimationsStatus(true); }
    void PlayVoice(float volume, bool onlySound);
    void PlayVoiceRandomTime(float volume);
    void Touch();
    void SetRandomAnimationsStatus(bool status);
    void SetJoystick(Joystick* joy) { joystick = joy; }
    void SetColliderEnabled(bool enabled);
    engine::AudioClipPtr GetSound(const std::string& soundName) const;
    // Whether the pet wears its clean look.
    bool IsClean() const;

private:
    void CleanLook();
    void DirtyLook();
    engine::Routine VoiceLater(float seconds, float volume);
};

}  // namespace vandoria
