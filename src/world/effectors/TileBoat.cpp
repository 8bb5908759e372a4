/*
 * Ferries the companion over water: a 0.1 s tick detects it near the seat, "Done" puts it aboard,
 * and while it rides the tick steers the boat's agent to tapped water points. The ride ends when
 * the companion agent's floor is no longer Boat; the oars go back and the companion walks to the
 * tapped shore point. A second "Done" then turns its agent on. doneStatus tells the two "Done"
 * messages apart, and isEntering blocks a new boarding until EnableAgain has finished.
 */
#include "world/effectors/TileBoat.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "companion/CompanionBehavior.h"
#include "companion/world/AvatarBodyParts.h"
#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldInput.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileBoat);

using engine::PlayerPrefs;
using FLOOR = CompanionWorldAgent::AGENT_FLOOR;

namespace {
CompanionWorldInput* Input() {
    CompanionWorldCore* c = RideZone::Companion();
    return c ? c->m_companionWorldInput.get() : nullptr;
}
void Head(const engine::Ref<engine::NavMeshAgent>& agent, const engine::Vector3& to) {
    // A request made while the agent is inactive or off its mesh is dropped, not queued, for
    // instance before EnableAgent has run on an agent that starts disabled.
    if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) agent->SetDestination(to);
}
}  // namespace

void TileBoat::Awake() {
    if (!boatAgent) boatAgent = GetComponent<engine::NavMeshAgent>();
}

void TileBoat::Start() {
    if (stick1) anim1 = stick1->GetComponent<engine::Animation>();
    if (stick2) anim2 = stick2->GetComponent<engine::Animation>();
    if (PlayerPrefs::GetInt(KEY_SAVED, 0) == 1) {
        transform()->SetPosition(
            {PlayerPrefs::GetFloat(KEY_X), PlayerPrefs::GetFloat(KEY_Y), PlayerPrefs::GetFloat(KEY_Z)});
        transform()->SetRotation(engine::Quaternion::Euler(PlayerPrefs::GetFloat(KEY_RX), PlayerPrefs::GetFloat(KEY_RY),
                                                           PlayerPrefs::GetFloat(KEY_RZ)));
        // Only the flag is removed; the coordinates stay stored but are not read again until
        // EnableAgain sets the flag anew.
        PlayerPrefs::DeleteKey(KEY_SAVED);
    }
    // The rest pose is recorded before any ride, because Done moves the oars into the hands and
    // Complete needs these values to put them back. Both oars return to the parent of stick1.
    if (stick1) {
        stickParent = stick1->parent();
        stick1rot = stick1->localRotation;
        stick1pos = stick1->localPosition;
    }
    if (stick2) {
        stick2rot = stick2->localRotation;
        stick2pos = stick2->localPosition;
    }
    Invoke([this] { EnableAgent(); }, 2.0f);
    InvokeRepeating([this] { UpdateBoat(); }, 0.0f, RideZone::TICK);
}

void TileBoat::EnableAgent() {
    if (boatAgent) boatAgent->SetEnabled(true);
}

void TileBoat::LateUpdate() {
    // Ticks are 0.1 s apart, so a touch lasting a single frame could fall between two of them; the
    // latch holds it until the next tick. Several taps within one tick count as one.
    if (CompanionWorldInput* input = Input(); input && input->touched && isOnBoat) tapPending = true;
}

void TileBoat::UpdateBoat() {
    CompanionWorldCore* c = RideZone::Companion();
    if (isOnBoat) {
        if (c && c->m_companionBehavior) c->m_companionBehavior->SetAnimationSpeed(2.0f);
        RideZone::Animate("celebrate");
        if (tapPending) {
            tapPending = false;
            if (CompanionWorldInput* input = Input()) Head(boatAgent, input->touchPositionWater);
        }
        // The floor is changed outside this class. Steering comes first in the tick, so a tap
        // latched on the last tick aboard still sends the boat to the water point.
        if (c && c->m_companionWorldAgent && c->m_companionWorldAgent->agentFloor != FLOOR::Boat) Complete();
        return;
    }
    if (isEntering || !sitPos) return;
    collisionNode = sitPos->position();
    if (RideZone::CompanionIn(collisionNode, collisionRadius)) Interaction();
}

void TileBoat::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done") Done();
}

void TileBoat::OnMouseDown() {
    if (locationHelp) return;
    // Nothing here clears the flag, so later taps on the boat are ignored.
    locationHelp = true;
    if (CompanionWorldCore* c = RideZone::Companion()) Head(boatAgent, c->transform()->position());
}

void TileBoat::Interaction() {
    isEntering = true;
    // Clears the earlier tap, so that Complete does not take a point from before this ride as its
    // landing place.
    if (CompanionWorldInput* input = Input()) input->touchPosition = engine::Vector3();
    RideZone::MoveTo(sitPos->position(), "walk", gameObject());
    RideZone::Hints(false);
}

void TileBoat::Done() {
    CompanionWorldCore* c = RideZone::Companion();
    if (!c) return;
    // Status 0 means the walk aboard has ended and boarding follows; 1 means the walk ashore has
    // ended, so only the agent needs turning on.
    if (doneStatus == 1) {
        RideZone::AgentOn();
        return;
    }
    RideZone::Seat(sitPos.get(), {0, -0.2f, 0}, engine::Quaternion::Euler(0, -90, 0));
    RideZone::Animate("sit");
    RideZone::Animate("row");
    // Must be set before isOnBoat: a tick that found the companion aboard with another floor would
    // end the ride at once.
    if (c->m_companionWorldAgent) c->m_companionWorldAgent->agentFloor = FLOOR::Boat;
    if (AvatarBodyParts* parts = c->m_avatarBodyParts.get()) {
        if (stick1 && parts->leftHandFinger) {
            // The oar keeps its local rotation and only its position is zeroed, so it sits at the
            // finger's origin and turns with the hand.
            stick1->SetParent(parts->leftHandFinger.get(), false);
            stick1->localPosition = engine::Vector3();
        }
        if (stick2 && parts->rightHandFinger) {
            stick2->SetParent(parts->rightHandFinger.get(), false);
            stick2->localPosition = engine::Vector3();
        }
    }
    // Drops any leftover tap, so the boat does not set off before the rider has tapped.
    tapPending = false;
    isOnBoat = true;
    doneStatus = 1;
}

void TileBoat::Complete() {
    isOnBoat = false;
    if (stick1) {
        stick1->SetParent(stickParent.get(), false);
        stick1->localRotation = stick1rot;
        stick1->localPosition = stick1pos;
    }
    if (stick2) {
        stick2->SetParent(stickParent.get(), false);
        stick2->localRotation = stick2rot;
        stick2->localPosition = stick2pos;
    }
    RideZone::Release();
    RideZone::Animate("stand");
    RideZone::Animate("unrow");
    CompanionWorldCore* c = RideZone::Companion();
    CompanionWorldInput* input = Input();
    if (c && input) {
        const engine::Vector3 tap = input->touchPosition;
        // Only x and z come from the tap; the height is the companion's own after Release. A tap
        // at (3, 0, 5) with the companion at height 1.2 gives (3, 1.2, 5).
        RideZone::MoveTo({tap.x, c->transform()->position().y, tap.z}, "walk", gameObject());
    }
    if (anim1) anim1->Stop();
    if (anim2) anim2->Stop();
    StartCoroutine(EnableAgain());
}

engine::Routine TileBoat::EnableAgain() {
    co_await engine::Wait::Seconds(2.0f);
    // Two seconds after landing the boat heads for the companion, to wait near it for the next
    // ride.
    if (CompanionWorldCore* c = RideZone::Companion()) Head(boatAgent, c->transform()->position());
    co_await engine::Wait::Seconds(4.0f);
    // Read 6 s after landing in all, so the saved place includes the boat's move towards the
    // companion up to then. The saved flag is written last, after all six values.
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 r = transform()->eulerAngles();
    PlayerPrefs::SetFloat(KEY_X, p.x);
    PlayerPrefs::SetFloat(KEY_Y, p.y);
    PlayerPrefs::SetFloat(KEY_Z, p.z);
    PlayerPrefs::SetFloat(KEY_RX, r.x);
    PlayerPrefs::SetFloat(KEY_RY, r.y);
    PlayerPrefs::SetFloat(KEY_RZ, r.z);
    PlayerPrefs::SetInt(KEY_SAVED, 1);
    // Both are reset together: boarding opens again, and the next "Done" is once more taken as an
    // arrival at the seat.
    isEntering = false;
    doneStatus = 0;
    RideZone::Hints(true);
}

}  // namespace vandoria
