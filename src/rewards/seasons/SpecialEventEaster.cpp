/*
 * Runs the Easter rabbit from loading to capture. Load chooses between the bundle and the built-in
 * folder, and StartEvent creates the rabbit and starts a coroutine that waits for the companion to
 * stand on walkable ground. That coroutine adds the navigation agent and goes on into MoveRabbit,
 * which sends the rabbit from portal to portal until the companion is close enough. Caught then
 * plays the farewell, and Catched opens the redeem window. The loop lives as long as ready is set
 * and agent exists.
 */
#include "rewards/seasons/SpecialEventEaster.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

#include "core/bundles/ABManager.h"
#include "core/view/ViewManager.h"
#include "ui/topbar/UIMain.h"
#include "util/scene/PartsTemplate.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

using engine::Debug;
using engine::GameObject;
using engine::Time;
using engine::Vector3;

ENGINE_COPYABLE(SpecialEventEaster);

void SpecialEventEaster::Load() {
    vfs = VFS{};
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/");
        engine::Ref<SpecialEventEaster> self(this);
        // When the bundle load is accepted, the callback starts the event, so Load must return
        // here or the event would start twice. The callback tests self because the component may
        // be gone when the load ends.
        if (ABManager::instance->LoadBundle(BUNDLE_SET, [self] {
                if (self) self->StartEvent();
            }))
            return;
        // The host offers no "Easter" set: the built-in rabbit.
        Debug::LogWarning("<season><easter> - No Easter set, the built-in rabbit");
        // Drops the bundle flag and the "/" location, so StartEvent searches only the built-in
        // folder.
        vfs = VFS{};
    }
    vfs.AddLocation(BUILT_IN_FOLDER);
    StartEvent();
}

void SpecialEventEaster::StartEvent() {
    // Stops the coroutine of an earlier start, so two loops never steer at once.
    StopCoroutine(moveRabbit_);
    ready = escaping = false;
    agent = {};
    PartsTemplate::Register();
    engine::ObjectTemplatePtr model = vfs.Get<engine::ObjectTemplate>(RABBIT);
    // Tried only after a bundle lookup; otherwise the same built-in search would just be repeated.
    if (!model && vfs.useAB) {
        // A set without the rabbit: the built-in one.
        vfs = VFS{};
        vfs.AddLocation(BUILT_IN_FOLDER);
        model = vfs.Get<engine::ObjectTemplate>(RABBIT);
    }
    GameObject* made = model ? engine::ObjectTemplates::Instantiate(*model) : nullptr;
    if (!made) {
        Debug::LogError("<season><easter> - No rabbit to place");
        return;
    }
    made->name = RABBIT;
    rabbit = made;
    // The animator sits on the first child, while the sound and the agent sit on the root. A model
    // without children gets no animator here, so MoveRabbit tests for one.
    if (made->transform()->childCount() > 0) {
        GameObject* body = made->transform()->GetChild(0)->gameObject();
        auto* animator = body->GetComponent<engine::Animator>();
        if (!animator) animator = body->AddComponent<engine::Animator>();
        m_animatorRabbit = animator;
        animator->SetInteger("type", 1);
    }
    auto* source = made->GetComponent<engine::AudioSource>();
    if (!source) source = made->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->spatialBlend = 1.0f;
    m_audioSource = source;

    moveRabbit_ = StartCoroutine(PlaceWhenGroundReady());
}

engine::Routine SpecialEventEaster::PlaceWhenGroundReady() {
    // The lands and their walkable ground are built after the scene loads, and the companion
    // lands on them after that: the rabbit comes once the companion stands on the ground.
    co_await engine::Wait::Until([] {
        // Without a world manager there is no ground to wait for, so the wait ends at once. The
        // companion is looked up anew on each test because it may appear later.
        if (!WorldManager::instance) return true;
        if (!WorldManager::instance->navMeshesCreated) return false;
        GameObject* c = GameObject::FindWithTag("COMPANION");
        auto* walker = c ? c->GetComponentInChildren<engine::NavMeshAgent>() : nullptr;
        return walker && walker->isOnNavMesh();
    });
    // The rabbit may have been destroyed during the wait.
    if (!rabbit) co_return;
    companion = GameObject::FindWithTag("COMPANION");
    if (!companion) {
        Debug::LogWarning("<season><easter> - No companion, the rabbit waits");
        co_return;
    }
    GameObject* made = rabbit.get();
    made->transform()->SetPosition(companion->transform()->position() + Vector3(3, 3, 3));
    auto* nav = made->AddComponent<engine::NavMeshAgent>();
    nav->speed = 3.2f;
    nav->angularSpeed = 360.0f;
    nav->acceleration = 35.0f;
    nav->stoppingDistance = 0.0f;
    nav->autoBraking = true;
    nav->radius = 0.5f;
    nav->height = 2.0f;
    nav->avoidancePriority = 50;
    nav->areaMask = 1;
    // Three units up is off the ground: the agent stands on the nearest walkable point.
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(made->transform()->position(), hit, 10.0f, engine::NavMesh::AllAreas))
        nav->Warp(hit.position);
    agent = nav;
    // Cleared first, so a restart does not list the same portals twice.
    portals.clear();
    for (GameObject* p : GameObject::FindGameObjectsWithTag("TilePortal")) portals.emplace_back(p);
    // No flight or capture can happen in the first two seconds. The zero delay makes the first
    // decision due on the first frame, where this timeout still blocks it.
    escapingTimeout = Time::time() + 2.0f;
    escapeDelay = 0.0f;
    ready = true;
    Debug::Log("<season><easter> - The rabbit runs");
    co_await MoveRabbit();
}

engine::Routine SpecialEventEaster::MoveRabbit() {
    while (ready && agent) {
        const float now = Time::time();
        // Decisions, including the catch test, fall 1 to 4 whole seconds apart, as the upper bound
        // 5 is excluded. Started at 10 s, the timeout is 12; the first pass draws, say, 3 and
        // waits until 13. Just after 13 the rabbit is either caught or sent to a portal, and the
        // next frame clears escaping, ready for the next decision.
        if (escapeDelay < now) {
            if (!escaping && now > escapingTimeout) {
                if (companion && rabbit &&
                    Vector3::Distance(companion->transform()->position(), rabbit->transform()->position()) <
                        CATCH_DISTANCE) {
                    Caught();
                    co_return;
                }
                agent->SetDestination(GetRandomPortalPosition());
                escapingTimeout = now + 1.0f;
                escaping = true;
            }
            escapeDelay = now + static_cast<float>(engine::Random::Range(1, 5));
        } else if (escaping) {
            escaping = false;
        }
        if (agent) {
            const float speed = agent->velocity().magnitude();
            if (m_animatorRabbit) m_animatorRabbit->SetFloat("velocity", speed);
            // The sound starts again whenever it has ended and the rabbit is still moving; its
            // clip is loaded on first use.
            if (speed > 0.0f && m_audioSource && !m_audioSource->isPlaying()) {
                if (!m_audioSource->clip) m_audioSource->clip = engine::LoadAudioClip(BOING);
                m_audioSource->Play();
            }
        }
        co_await engine::Wait::Frame();
    }
}

void SpecialEventEaster::Caught() {
    Debug::Log("<season><easter> - The rabbit is caught");
    // The agent goes before the tweens start, since it would keep steering the position that MoveY
    // animates.
    if (agent) {
        agent->SetIsStopped(true);
        engine::DestroyImmediate(agent.get());
    }
    agent = {};
    engine::Transform* t = rabbit->transform();
    engine::Tween::MoveY(t, 10.0f, 2.0f)->SetEase(engine::Ease::InOutSine);
    engine::Ref<SpecialEventEaster> self(this);
    // Rising and shrinking both take two seconds, and the redeem window waits for the shrinking to
    // end. MoveRabbit has already tested rabbit before calling.
    engine::Tween::Scale(t, 0.0f, 2.0f)->SetEase(engine::Ease::InOutSine)->OnComplete([self] {
        if (self) self->Catched();
    });
}

Vector3 SpecialEventEaster::GetRandomPortalPosition() const {
    std::vector<GameObject*> live;
    // Portals destroyed since the list was made are skipped. With none left, one number serves all
    // three axes, so a draw of 40 gives (40, 40, 40).
    for (const auto& p : portals)
        if (p) live.push_back(p.get());
    if (live.empty()) {
        const float r = static_cast<float>(engine::Random::Range(-100, 100));
        return Vector3(r, r, r);
    }
    GameObject* pick = live[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(live.size())))];
    return pick->transform()->position() + Vector3(1.5f, 1.5f, 1.5f);
}

void SpecialEventEaster::Catched() {
    // Cleared first, so the event is over even when there is no view manager or top bar to open
    // the window.
    ready = false;
    if (!ViewManager::instance) return;
    if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain)) bar->DisplaySeasonWindowsEasterRedeem();
}

}  // namespace vandoria
