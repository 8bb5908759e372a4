/*
 * Moves the companion from one gate to another in a chain of steps. FixedUpdate asks the rays for
 * a side, Enter starts the walk in, the "Done" message hides the companion, and
 * TeleporterAnimation carries it to the destination gate and walks it out. isEntering shuts the
 * rays meanwhile, and waitAfterTeleport keeps the arrival gate shut for a while afterwards. The
 * camera calls are skipped while the AR world is active.
 */
#include "world/effectors/TileTeleporter.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include "companion/camera/CharCamera.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/view/ViewManager.h"
#include "world/effectors/GateRays.h"
#include "world/effectors/RideZone.h"
#include "world/loading/HandlerResources.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

namespace {
bool InAR() { return ViewManager::instance && ViewManager::instance->arWorldActive; }
float DurationOf(const engine::Ref<engine::ParticleSystem>& p) { return p ? p->main.duration : 0.0f; }
void Play(const engine::Ref<engine::ParticleSystem>& p) {
    if (p) p->Play();
}
void Stop(const engine::Ref<engine::ParticleSystem>& p) {
    if (p) p->Stop();
}
void Effect() {
    if (HandlerResources::instance) HandlerResources::instance->PlayEffect(HandlerResources::EFFECT::Transporter);
}
}  // namespace

// An ID of 0 counts as not given. Instance id 42, for instance, becomes -1 - 42 = -43; the
// remainder is below 1000000007, so the result fits an int.
void TileTeleporter::Awake() {
    // Run-time ids are negative, apart from the world file's.
    if (ID == 0) ID = -1 - static_cast<int>(gameObject()->GetInstanceID() % 1000000007u);
    if (!active) gameObject()->SetActive(false);
}

void TileTeleporter::Start() {
    // The parent's name has to be read before the detaching below, which leaves no parent to ask.
    if (engine::Transform* p = transform()->parent()) landLocation = p->gameObject()->name;
    transform()->SetParent(nullptr, true);
}

void TileTeleporter::FixedUpdate() {
    // Turns by a fixed amount per physics step, not scaled by time, and goes on during a teleport.
    if (rotationWarp) rotationWarp->Rotate(engine::Vector3(0, 0, warpRotationSpeed));
    if (isEntering || engine::Time::time() <= waitAfterTeleport) return;
    switch (GateRays::Look(transform(), distanceToCompanion)) {
        case GateRays::Side::Front: Enter(true); break;
        case GateRays::Side::Back: Enter(false); break;
        case GateRays::Side::None: break;
    }
}

void TileTeleporter::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done" && isEntering)
        Done();
    else if (name == "DestinationReplaced")
        isEntering = false;
}

void TileTeleporter::Enter(bool front) {
    RideZone::Report("tile_teleporter");
    isEntering = true;
    Effect();
    fromFront = front;
    RideZone::Walk(GetDestination(true), gameObject());
}

void TileTeleporter::Done() {
    RideZone::AgentOff();
    if (CompanionWorldCore* c = RideZone::Companion()) c->Hide();
    if (!InAR() && CharCamera::instance) CharCamera::instance->FollowOverride(0.5f, 0.0f);
    StartCoroutine(TeleporterAnimation());
}

engine::Routine TileTeleporter::TeleporterAnimation() {
    co_await engine::Wait::EndOfFrame();
    Effect();
    Play(particlesEnter);
    Play(particlesWarpStart);
    co_await engine::Wait::Seconds(DurationOf(particlesWarpStart));
    TileTeleporter* to = WorldManager::instance ? WorldManager::instance->GetTeleporter(destinationID) : nullptr;
    engine::Ref<TileTeleporter> destination = to;
    if (to) {
        if (CompanionWorldCore* c = RideZone::Companion()) c->transform()->SetPosition(to->GetDestination(true));
        const float warpEnd = DurationOf(to->particlesWarpEnd);
        // Set on the arrival gate before the companion walks out of it, or its rays could take it
        // straight back in. With a 1.5 s effect at time 10 the gate stays shut until 10 + 1.5 + 2
        // = 13.5.
        to->waitAfterTeleport = engine::Time::time() + warpEnd + COOL_DOWN;
        Play(to->particlesWarpEnd);
        co_await engine::Wait::Seconds(warpEnd);
    } else {
        engine::Debug::LogError(" xxxxxxxxxxx No Teleport Found with ID " + std::to_string(destinationID));
    }
    // Tested anew because the gate may have gone during the wait above; the raw pointer `to` is
    // not used from here on.
    if (destination) {
        Stop(destination->particlesWarpEnd);
        Play(destination->particlesEnter);
    }
    Stop(particlesEnter);
    Stop(particlesWarpStart);
    // Runs with or without a destination, so a missing gate does not leave the companion hidden.
    if (CompanionWorldCore* c = RideZone::Companion()) c->Show();
    if (!InAR() && CharCamera::instance) CharCamera::instance->FollowRestore();
    if (destination) {
        destination->OutsideWalk(fromFront);
    } else {
        // Nowhere to go: walking back on, out on the side it came in by, and this gate
        // leaves it alone for a while.
        const engine::Vector3 side = transform()->forward() * (fromFront ? 1.0f : -1.0f);
        RideZone::Walk(GetDestination(true) + side, nullptr);
        waitAfterTeleport = engine::Time::time() + COOL_DOWN;
    }
    isEntering = false;
}

engine::Vector3 TileTeleporter::GetDestination(bool) const {
    return transform()->position() - engine::Vector3(0, ARRIVAL_DROP, 0);
}

// Entering by the front means leaving by the back. For a gate at (0, 1, 0) facing (0, 0, 1), front
// gives (0, 0.5, -1).
void TileTeleporter::OutsideWalk(bool front) {
    RideZone::Walk(GetDestination(true) + transform()->forward() * (front ? -1.0f : 1.0f), nullptr);
}

}  // namespace vandoria
