#pragma once
// The activity portal: when the companion steps on it, the companion walks to its centre;
// on arrival the portal stores the way back and leaves for the activity through the Loader,
// or, without an activity yet, shows the incoming-activity window.
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "world/portals/TilePortals.h"
#include "world/tiles/TileHintSources.h"

namespace vandoria {

class TilePortal : public engine::Behaviour, public PortalHintSource {
public:
    engine::MaterialPtr matIconClockSand;
    bool isActivity = true;  // false for a mini-game portal
    engine::Ref<engine::GameObject> question;
    engine::Ref<engine::GameObject> padlock;
    bool played = false;
    engine::Ref<engine::ParticleSystem> particlesEnter;
    engine::Ref<engine::GameObject> iconPortal;
    engine::Ref<engine::Renderer> rendererIcon;
    engine::Ref<engine::Renderer> meshPortalBase;
    std::vector<engine::MaterialPtr> stairsMaterials;
    engine::Ref<engine::SphereCollider> padLockCollider;
    bool isEntering = false;
    engine::Ref<TilePortals> tilePortals;
    engine::Vector3 playerPositionReturn;
    engine::Vector3 collisionNode;
    float collisionRadius = 0.2f;
    engine::Ref<engine::GameObject> basePortal;
    engine::Ref<engine::GameObject> columnsPortal;
    float delayInit = 5.0f;  // absolute (time since the scene loaded) once awake
    bool goalCenter = false;
    int internalIndexID = 0;
    bool haveActivity = true;

    static constexpr float WAIT_ZOOM = 0.5f;
    static constexpr float WAIT_SOUND = 0.5f;
    static constexpr float WAIT_FADE = 2.0f;
    static constexpr float WAIT_EXIT = 3.0f;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnMessage(const std::string& name, const std::any& arg) override;

    void DisplayIcon();
    void HideIcon();
    void DisplayQuestion();
    void HideQuestion();
    void ReviewIDAssigned();
    void SetClockSandImage();
    void HidePadlock();
    void SetIconPortal();
    void SetIconInActivityManager();
    void ChangeColorBaseByIntelligence();

    engine::Routine GoToSite();
    engine::Routine WaitCompanionExit();

    const std::string& code() const;
    static bool IsPlaceholder(const std::string& code) { return code == "MYACTIVITYID" || code == "MYGAMEID"; }

protected:
    bool HintHaveActivity() const override { return haveActivity; }
    std::string HintSiteToGo() const override { return code(); }
    bool HintPlayed() const override { return played; }
    bool HintIsActivity() const override { return isActivity; }

private:
    void ArrivedAtCentre();
};

}  // namespace vandoria
