/*
 * Ties the companion's world components together and puts the companion in place when a world has
 * loaded. Awake gathers the siblings into fields that the other components read through this one.
 * Start then waits in a coroutine for the world and its navigation meshes before
 * InitializeCompanion chooses between the start tile and a walk out of the saved portal. The
 * remaining methods show or hide the body, attach the companion to a parent, turn it and supply
 * the camera.
 */
#include "companion/world/CompanionWorldCore.h"

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "companion/CompanionBehavior.h"
#include "companion/voice/Speak.h"
#include "companion/world/AvatarBodyParts.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldAnimation.h"
#include "companion/world/CompanionWorldAudio.h"
#include "companion/world/CompanionWorldEvents.h"
#include "companion/world/CompanionWorldInput.h"
#include "companion/world/CompanionWorldLinks.h"
#include "companion/world/CompanionWorldStatuses.h"
#include "companion/world/CompanionWorldTweens.h"
#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionWorldCore);

using engine::Debug;
using engine::PlayerPrefs;

void CompanionWorldCore::Awake() {
    ClaimInstance();
    // A sibling that is not there leaves its field null, which is why users of these fields test
    // them first.
    CollectSiblings();
    if (parachuteModel) parachuteModel->gameObject()->SetActive(false);
    for (int i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->GetChild(i);
        if (child->gameObject()->name == BODY_NAME) {
            companionBody = child->gameObject();
            // Only direct children are searched and the first match is kept. Without one
            // companionBody stays null, and Show and Hide do nothing.
            break;
        }
    }
}

void CompanionWorldCore::CollectSiblings() {
    m_rigidbody = GetComponent<engine::Rigidbody>();
    // The talking model may sit on the body rather than on the companion itself.
    m_speak = GetComponent<Speak>();
    // The companion's own component is preferred; the children are searched only when it has none.
    if (!m_speak) m_speak = GetComponentInChildren<Speak>(true);
    m_avatarBodyParts = GetComponent<AvatarBodyParts>();
    m_companionBehavior = GetComponent<CompanionBehavior>();
    if (!m_companionBehavior) m_companionBehavior = GetComponentInChildren<CompanionBehavior>(true);
    m_companionWorldAnimation = GetComponent<CompanionWorldAnimation>();
    m_companionWorldAudio = GetComponent<CompanionWorldAudio>();
    m_companionWorldAgent = GetComponent<CompanionWorldAgent>();
    m_companionWorldStatuses = GetComponent<CompanionWorldStatuses>();
    m_companionWorldTweens = GetComponent<CompanionWorldTweens>();
    m_companionWorldInput = GetComponent<CompanionWorldInput>();
    m_companionWorldEvents = GetComponent<CompanionWorldEvents>();
}

void CompanionWorldCore::Start() { StartCoroutine(StartRoutine()); }

engine::Routine CompanionWorldCore::StartRoutine() {
    // The link is tested at every poll because the world may not have registered itself yet.
    co_await engine::Wait::Until(
        [] { return CompanionWorldLinks::world && CompanionWorldLinks::world->worldCreated(); });
    // Placement comes after the meshes because the agent can only walk once it stands on one.
    co_await engine::Wait::Until(
        [] { return CompanionWorldLinks::world && CompanionWorldLinks::world->navMeshesCreated(); });
    co_await engine::Wait::Until([this] { return !worldLoaded; });
    InitializeCompanion();
    // Set last, so a true value means the placement has already been done.
    worldLoaded = true;
}

// Three outcomes: with no pending flag the companion goes to the start tile; with the flag,
// onboarding complete and the stored world matching, it walks out of the portal; with the flag but
// either condition unmet, it stays where it is and the flag is kept.
void CompanionWorldCore::InitializeCompanion() {
    Debug::Log("<world><companion> = Companion Initialized <<");
    CompanionWorldAgent* agent = m_companionWorldAgent.get();
    const int pending = PlayerPrefs::GetInt(AUTO_POSITION_KEY, 0);
    if (pending != 0 && DataManager::ONBOARDING_COMPLETED_APP == 1) {
        Debug::Log("<world><companion> - InitializeCompanion() Saved position");
        const std::string stored = PlayerPrefs::GetString(CURRENT_WORLD_KEY, "");
        const std::string current = DataManager::instance ? DataManager::instance->keyWorld : std::string();
        // The empty test matters when neither world is known: two empty keys would otherwise count
        // as a match.
        if (!stored.empty() && stored == current) {
            Debug::Log("<world><companion> - InitializeCompanion() Saved position correct world");
            // The flag is used up here, so the next load goes to the start tile unless it is set
            // again.
            PlayerPrefs::DeleteKey(AUTO_POSITION_KEY);
            if (agent) agent->DisableAgent();
            const float lastX = PlayerPrefs::GetFloat("last_x_pos", 0.0f);
            const float lastZ = PlayerPrefs::GetFloat("last_z_pos", 0.0f);
            const engine::Vector3 portal(PlayerPrefs::GetFloat("last_portal_x_pos", 0.0f),
                                         PlayerPrefs::GetFloat("last_portal_y_pos", 0.0f),
                                         PlayerPrefs::GetFloat("last_portal_z_pos", 0.0f));
            transform()->SetPosition(portal);
            if (agent) {
                agent->EnableAgent();
                // No receiver is told of the arrival, but SetAgentDestination still sets
                // ignoreUserInput until the walk ends. Height comes from the portal, as only x and
                // z were saved for the target.
                agent->SetAgentDestination({lastX, portal.y - PORTAL_WALK_DROP, lastZ}, nullptr, PORTAL_WALK_DELAY);
            }
        }
    } else if (pending == 0) {
        if (agent) agent->SetPositionCompanion();
    }
    // Needed on every path: SetPositionCompanion, for one, returns with the agent off when it
    // finds no start tile.
    if (agent) agent->EnableAgent();
}

void CompanionWorldCore::Show() {
    if (companionBody) companionBody->SetActive(true);
}

void CompanionWorldCore::Hide() {
    if (companionBody) companionBody->SetActive(false);
}

void CompanionWorldCore::SetParentOptions(engine::Transform* parent, const engine::Vector3& localPosition,
                                          const engine::Quaternion& localRotation) {
    transform()->SetParent(parent, true);
    // Local values are relative to the current parent, so they are set after the parent has
    // changed.
    transform()->localPosition = localPosition;
    transform()->localRotation = localRotation;
}

// With no parent the companion may turn to the camera again, which CompanionWorldAnimation allows
// only for an unattached one.
void CompanionWorldCore::ReleaseParent() { transform()->SetParent(nullptr, true); }

void CompanionWorldCore::LookAtAxis(const engine::Vector3& target) {
    const engine::Vector3 here = transform()->position();
    // Taking its own height keeps the turn level: from (0, 1, 0) a target at (3, 5, 4) becomes (3,
    // 1, 4).
    const engine::Vector3 flat(target.x, here.y, target.z);
    // A target straight above or below gives no direction, so the present rotation is kept.
    if (engine::Vector3(flat - here).sqrMagnitude() < 1e-10f) return;
    transform()->LookAt(flat);
}

engine::Camera* CompanionWorldCore::GetCamera() const {
    // A forced camera wins over the main one. The result can be null, and
    // CompanionWorldAnimation::Update then skips its turn.
    if (m_forcedCamera) return m_forcedCamera.get();
    return engine::Camera::main();
}

}  // namespace vandoria
