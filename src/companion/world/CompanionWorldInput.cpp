/*
 * Turns a tap or click into a world action: it casts a ray from the camera the core supplies, then
 * picks a message, the hint tour or a walk by the tag of the object hit. A walk first places the
 * ground marker and then depends on which floor the agent is on. After any tap that hit the world,
 * the time since the previous one decides between normal speed, counting on and running.
 */
#include "companion/world/CompanionWorldInput.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldAnimation.h"
#include "companion/world/CompanionWorldCore.h"
#include "companion/world/CompanionWorldLinks.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionWorldInput);

using engine::Debug;
using engine::Input;

CompanionWorldCore* CompanionWorldInput::core() const { return GetComponent<CompanionWorldCore>(); }

void CompanionWorldInput::GetUserWorldTouch() {
    if (inputDisabled || DataManager::ONBOARDING_COMPLETED_APP == 0) return;
    touched = false;
    engine::Vector3 screen;
    const auto platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer) {
        // Only the frame in which a single finger lands counts, so holding, dragging or a second
        // finger does not repeat the command.
        if (Input::touchCount() == 1 && Input::GetTouch(0).phase == engine::TouchPhase::Began) {
            touched = true;
            const engine::Vector2 p = Input::GetTouch(0).position;
            screen = {p.x, p.y, 0};
        }
    } else if (Input::GetMouseButtonDown(0)) {
        touched = true;
        screen = Input::mousePosition();
    }
    if (!touched) return;

    CompanionWorldCore* c = core();
    engine::Camera* camera = c ? c->GetCamera() : nullptr;
    engine::RaycastHit hit;
    const bool hitSomething = camera && engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit,
                                                                 engine::Mathf::Infinity, touchableMasks);
    // The physics ray passes through the interface, so a tap on a button could still hit the
    // ground behind it. Such taps end here and leave touchTime and the tap count as they were.
    if (!hitSomething || !hit.collider || ViewManager::IsPointerOverUIObject()) {
        Debug::LogWarning("<companion> - Touch OK but no Raycast to be used.");
        return;
    }
    touchPosition = hit.point;
    engine::GameObject* target = hit.gameObject();
    if (target->CompareTag(TAG_WATER)) {
        target->SendMessage("Interaction");
        touchPositionWater = hit.point;
        // The shared step below may still add one, so a quick water tap counts as 1 and cannot
        // itself reach the 2 that starts a run.
        tripleTouch = 0;
    } else if (target->CompareTag(TAG_WATER_POOL)) {
        target->SendMessage("Interaction");
        touchPositionWater = hit.point;
        MoveAgentByTouch(hit);
    } else if (target->CompareTag(TAG_HINT_BALLOON)) {
        if (CompanionWorldLinks::hints && CompanionWorldLinks::hints->HasActiveHint())
            CompanionWorldLinks::hints->ShowHintLocation();
    } else {
        MoveAgentByTouch(hit);
    }

    // The core cannot be null here: without it there is no camera, and the tap has already
    // returned.
    CompanionWorldAgent* agent = c->m_companionWorldAgent.get();
    const float now = engine::Time::time();
    // The window runs from the previous tap, not from the first. Taps at 1.0, 1.2 and 1.4 s give
    // counts 0, 1 and 2, and the third starts the run; a further quick tap gives 3 and leaves the
    // speed alone.
    if (now < touchTime + TRIPLE_TOUCH_SECONDS) {
        ++tripleTouch;
        if (tripleTouch == 2 && agent) {
            agent->SetAgentSpeed(RUN_SPEED);
            if (c->m_companionWorldAnimation) c->m_companionWorldAnimation->AnimateHandler("run");
        }
    } else {
        if (agent) agent->SetAgentSpeed(1.0f);
        tripleTouch = 0;
    }
    touchTime = now;
}

void CompanionWorldInput::MoveAgentByTouch(const engine::RaycastHit& hit) {
    Debug::Log("MoveAgentByTouch");
    ShowGroundIndicator(hit);
    CompanionWorldCore* c = core();
    CompanionWorldAgent* agent = c ? c->m_companionWorldAgent.get() : nullptr;
    if (!agent || agent->ignoreUserInput || ViewManager::IsPointerOverUIObject()) return;
    using Floor = CompanionWorldAgent::AGENT_FLOOR;
    if (agent->agentFloor == Floor::Boat) {
        // The shore distance is measured on the ground plane: height does not count.
        const engine::Vector3 here = transform()->position();
        // From (0, 5, 0) to a hit at (1, 0, 1) the distance is about 1.41, which is under 2
        // despite the height. That tap only changes the floor to Land; walking takes another tap.
        const float shore = engine::Vector2(here.x - hit.point.x, here.z - hit.point.z).magnitude();
        if (shore < BOAT_SHORE_DISTANCE)
            agent->agentFloor = Floor::Land;
        else
            Debug::Log("MoveAgentByTouch() Boat: Player is too far of the shore.");
    } else if (agent->agentFloor == Floor::Land) {
        agent->MoveAgent(hit.point);
    }
}

void CompanionWorldInput::ShowGroundIndicator(const engine::RaycastHit& hit) {
    if (inputDisabled || !groundIconIndicator) return;
    engine::ParticleSystem* marker = groundIconIndicator.get();
    engine::Transform* t = marker->transform();
    marker->Stop();
    t->localPosition = hit.point;
    // A zero normal cannot give a direction, so it is replaced by straight up.
    const engine::Vector3 n = hit.normal.sqrMagnitude() > 0 ? hit.normal : engine::Vector3::up();
    // LookRotation needs an up hint that is not parallel to its forward axis. On flat ground the
    // normal is itself up, so world forward serves as the hint.
    const bool vertical = std::abs(engine::Vector3::Dot(n.normalized(), engine::Vector3::up())) > 0.999f;
    t->localRotation =
        engine::Quaternion::LookRotation(n, vertical ? engine::Vector3::forward() : engine::Vector3::up());
    // The rotation must be set first: it turns local z onto the surface normal, so the lift leaves
    // the surface at a right angle, on a slope too.
    t->localPosition = t->localPosition + t->localRotation * engine::Vector3(0, 0, MARKER_LIFT);
    marker->Play();
}

}  // namespace vandoria
