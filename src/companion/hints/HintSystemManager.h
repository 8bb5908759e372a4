#pragma once
// The World scene's hint system, on the companion object (HintSystemManager::instance): now
// and then a balloon over the companion offers the nearest unused target of a random kind;
// a tap tours the camera there and a compass, an arrow and a ground marker show the way;
// reaching it pays 5 coins.
#include <optional>
#include <string>
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Singleton.h"

#include "companion/hints/HintWorld.h"
#include "companion/world/CompanionWorldLinks.h"

namespace vandoria {

class HintSystemManager : public engine::SceneSingleton<HintSystemManager>, public HintSystemLink {
public:
    static inline const std::string BALLOON_TAG = "HintBaloon";
    static constexpr float REACH_DISTANCE = 4.0f;
    static constexpr int REACH_COINS = 5;
    static constexpr float REACHED_SECONDS = 5.0f;
    static constexpr float COMPASS_TURN_SPEED = 2.5f;

    bool bannerHintDisplayed = false;  // raised by the world camera during its hint tours
    bool show = true;
    float showHintEverySeconds = 30.0f;
    float showHintDuration = 10.0f;
    float timeStampHint = 0.0f;
    float timeStampHintDuration = 0.0f;
    engine::TexturePtr textureCheckmark;  // scene
    engine::Ref<engine::Transform> arrowHint3D;
    engine::Ref<engine::ParticleSystem> groundHint;
    engine::Ref<engine::GameObject> companionBalloon;
    engine::Ref<engine::MeshRenderer> companionBalloonImage;
    engine::Ref<engine::Transform> companionCompass;
    engine::Ref<engine::Transform> companionCompassBG;
    engine::Ref<engine::SpriteRenderer> handHintSprite;
    std::vector<engine::SpritePtr> handSprites;
    std::vector<HintWorld> hints;
    std::vector<engine::TexturePtr> hintsImages;
    bool worldLoaded = false;
    bool activeHint = false;
    bool acceptedHint = false;
    bool blockedHint = false;
    engine::Ref<engine::Transform> target;
    std::string nameStringToShowInfo;
    engine::TexturePtr texturePortalGameEmpty;
    engine::TexturePtr texturePortalActivityEmpty;
    engine::TexturePtr textureCoin;
    std::optional<size_t> hintToShow;  // index in hints of the current balloon's hint
    float showHintDurationInitial = 10.0f;
    int groundLayers = ~0;
    int hintCurrentIndex = 0;

    // Publishes the instance, keeps the duration, puts the arrow at the origin.
    void Awake() override;
    // Hides the arrow and starts the one-second cycle.
    void Start() override;
    // Guidance and the balloon facing the camera, after every update.
    void LateUpdate() override;
    void OnDestroy() override;

    void UpdateHint();
    // Gathers the world's hint targets (the world calls it once the world is built).
    void Init();
    void Enable(bool active);
    void HideAll();
    // A tap on the balloon.
    void ShowHintLocation() override;
    bool HasActiveHint() const override { return activeHint; }
    // Points at an object without the balloon; hides everything after hideTime when > 0.
    void OnBoardingHint(engine::Transform* pos, float hideTime);
    void PutArrow3D(const engine::Vector3& pos);
    void PutGroundHint(const engine::Vector3& pos);
    engine::TexturePtr GetHintTexture(const std::string& name) const;
    engine::Transform* GetClosestCoin() const;
    std::optional<size_t> GetClosestHint(const std::vector<size_t>& candidates) const;
    void HandleHint();
    void ShowHint(HintWorld::CATEGORY category);
    void ShowHintCoin();
    void ShowBalloon();
    void ShowCompass();
    void CompassBehaviour();
    void HintReached();
    // The next line key for a hint name, or "NULL" when it has none.
    std::string ObtainText(const std::string& id);
    // Shows the hand on the balloon and steps through its frames every 0.5 s while shown.
    engine::Routine ShowHandHint();

private:
    engine::Routine ReachedRoutine();
    void GatherHints();
    void SetBalloonTexture(const engine::TexturePtr& t);
    void FaceCamera();
    static void SetActive(engine::Transform* t, bool active);

    bool worldSeen_ = false;
    engine::Coroutine reached_;
    engine::Coroutine onboardingHide_;
};

}  // namespace vandoria
