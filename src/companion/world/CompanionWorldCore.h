#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Singleton.h"

namespace vandoria {

class Speak;
class AvatarBodyParts;
class CompanionBehavior;
class CompanionWorldAnimation;
class CompanionWorldAudio;
class CompanionWorldAgent;
class CompanionWorldStatuses;
class CompanionWorldTweens;
class CompanionWorldInput;
class CompanionWorldEvents;

// The world companion's hub: the one companion of the World scene (`instance`), the
// references to its sibling components, its placement once the world is built, and the
// small operations the world's tiles use (body, parenting, heading, camera).
class CompanionWorldCore : public engine::SceneSingleton<CompanionWorldCore> {
public:
    static inline const std::string BODY_NAME = "companion_container";
    static inline const std::string TAG = "COMPANION";
    // Stored preferences of the return point (written by the world's portals).
    static inline const std::string AUTO_POSITION_KEY = "auto_position_companion";
    static inline const std::string CURRENT_WORLD_KEY = "current_world";
    static constexpr float PORTAL_WALK_DELAY = 1.5f;
    static constexpr float PORTAL_WALK_DROP = 0.5f;

    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Ref<Speak> m_speak;
    engine::Ref<AvatarBodyParts> m_avatarBodyParts;
    engine::Ref<CompanionBehavior> m_companionBehavior;
    engine::Ref<CompanionWorldAnimation> m_companionWorldAnimation;
    engine::Ref<CompanionWorldAudio> m_companionWorldAudio;
    engine::Ref<CompanionWorldAgent> m_companionWorldAgent;
    engine::Ref<CompanionWorldStatuses> m_companionWorldStatuses;
    engine::Ref<CompanionWorldTweens> m_companionWorldTweens;
    engine::Ref<CompanionWorldInput> m_companionWorldInput;
    engine::Ref<CompanionWorldEvents> m_companionWorldEvents;
    engine::Ref<engine::Transform> parachuteModel;  // scene
    engine::Ref<engine::Camera> m_forcedCamera;     // scene, optional
    bool m_fallInPool = false;
    bool worldLoaded = false;
    engine::Ref<engine::GameObject> companionBody;

    // Publishes the instance, takes the siblings, hides the parachute, finds the body.
    void Awake() override;
    // Waits for the world's lands and meshes, then places the companion.
    void Start() override;
    engine::Routine StartRoutine();
    // Back at the stored portal, or on the start tile.
    void InitializeCompanion();

    void Show();
    void Hide();
    // Makes the companion a child of `parent`, then sets its local placement.
    void SetParentOptions(engine::Transform* parent, const engine::Vector3& localPosition,
                          const engine::Quaternion& localRotation);
    void ReleaseParent();
    // Turns the companion toward the point taken at its own height.
    void LookAtAxis(const engine::Vector3& target);
    void LookAtAxis(float x, float y, float z) { LookAtAxis({x, y, z}); }
    // The forced camera when set, else the main camera.
    engine::Camera* GetCamera() const;

    // Takes the sibling components again (the builder adds them after the core).
    void CollectSiblings();
};

}  // namespace vandoria
