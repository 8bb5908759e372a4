#pragma once
// One context of the suit choice game: the sky subject, the ground, the ambient sound, the sky
// colours and the particles of a place, with the companion's suit and animation at the start
// and after the right answer, and the props placed then. Its settings are made by the scene;
// activating its object starts the context, CleanEnvironment takes it down again.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/ColorGradient.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

#include "activity/options/ButtonOptions.h"

namespace vandoria {

class AvatarAccessories;
class AvatarProfile;
class CompanionBehavior;
class EnvironmentCorrectSuit;

// A prop placed after the right answer: its parent in the scene and its template, built-in
// or in the bundles.
struct ResourceToSceneWithParent {
    std::string parentNameOnScene;
    std::string resourcePath;
    std::string assetBundleName;
    std::string assetName;
};

// The contexts of one level.
struct EnvironmentCorrectSuitsLevel {
    std::vector<engine::Ref<EnvironmentCorrectSuit>> environmentCorrectSuits;
};

class EnvironmentCorrectSuit : public engine::Behaviour {
public:
    static constexpr const char* ENVIRONMENT_BUNDLE = "prefabs/environment/";
    static constexpr const char* AMBIENT_BUNDLE = "sounds/ambient/";
    static constexpr const char* ENVIRONMENT_ASSET = "context_";
    static constexpr float GRADIENT_SECONDS = 4.0f;
    static constexpr float PARTICLES_SECONDS = 5.0f;
    static constexpr float PARTICLES_SHIFT = 4.0f;

    // ---- set by the scene ----
    ButtonOptions correctButtonOption = ButtonOptions::UMBRELLA_BUTTON_OPTION;
    std::vector<ButtonOptions> buttonOptions;
    std::string questionClipPath;
    engine::Ref<engine::Transform> skyTransform, groundTransform;
    std::string skySubjectPrefabPath, skySubjectPrefab_assetBundleName;
    std::string groundPrefabPath, groundPrefab_assetBundleName;
    std::string backgroundAudioClipPath, backgroundAudioClip_assetBundleName;
    engine::Ref<engine::AudioSource> bgAudioSource;
    std::optional<engine::ColorGradient> backgroundGradient;
    engine::Ref<engine::ParticleSystem> envParticleSystem;
    engine::Ref<engine::GameObject> bgGlow;
    std::vector<std::string> initSuitItems, correctSuitItems;
    std::string companionInitAnimation, companionCorrectSuitAnimation;
    bool animateTransformation = true;
    std::vector<ResourceToSceneWithParent> nameOfItemsInSceneToActivate;
    engine::Ref<engine::GameObject> companion;

    // ---- made by the component ----
    engine::Ref<engine::GameObject> skySubject, groundSubject;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Camera> gradientSkyCamera;  // the camera whose background is the gradient
    std::optional<engine::ColorGradient> initCamGradient;
    engine::Ref<AvatarProfile> avatarProfile;
    engine::Ref<AvatarAccessories> avatarAccessories;
    engine::Ref<CompanionBehavior> companionBehavior;

    // Called when the object is first activated: the camera, its sky colours and the
    // companion's parts.
    void Awake() override;
    // Called before the first update: the context's place, sky, particles and first suit.
    void Start() override;

    // Plays one of the companion animations by name; any other name does nothing.
    void SetCompanionAnimation(const std::string& name);
    void SetCompanionInitialAccessories();
    void SetCorrectAnswerEnvironment();
    void SetCompanionSuit();
    void ActivateItemsOnSceneByName();
    void CleanEnvironment();

    engine::Routine RemoveParticles();
    engine::Routine BackgroundGradientTransition(engine::ColorGradient toGradient);
    // Starts the sky's transition, stopping the one another place still runs on the camera
    // (the place taken down and the next one would otherwise both write the sky).
    void StartSkyTransition(const engine::ColorGradient& toGradient);

    struct State {
        engine::Ref<EnvironmentCorrectSuit> skyOwner;  // the place whose transition runs
        engine::Coroutine skyTransition;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // Wears each accessory id of the table; an unknown id or a template that does not load
    // is skipped.
    void WearItems(const std::vector<std::string>& ids);

private:
    // The sky subject and the ground: a built-in template or one of the bundles.
    engine::GameObject* PlaceTemplate(const std::string& path, const std::string& bundleName, engine::Transform* under,
                                      bool atTransform);
};

}  // namespace vandoria
