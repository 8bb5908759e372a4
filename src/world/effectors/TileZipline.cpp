/*
 * Runs the ride on timers: FixedUpdate calls Init once the world exists, then watches the first
 * path point; Interaction starts the climb, Done starts the slide and DoneTrip ends it. Each
 * Invoke lasts as long as the tween beside it, so the two must change together. isEntering covers
 * the climb and isSliding the slide, during which the trolley in `dome` is a child of the
 * companion.
 */
#include "world/effectors/TileZipline.h"

#include "engine/core/Debug.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

#include "companion/world/CompanionWorldCore.h"
#include "world/effectors/RideZone.h"
#include "world/effectors/TileZliplineBase.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

ENGINE_COPYABLE(TileZipline);

void TileZipline::Start() { transform()->SetParent(nullptr, true); }

void TileZipline::FixedUpdate() {
    if (!worldLoaded) {
        if (!WorldManager::instance || !WorldManager::instance->worldCreated) return;
        Init();
    }
    if (isSliding) {
        RideZone::Animate("celebrate");
        if (CompanionWorldCore* c = RideZone::Companion(); c && dome && dome->parent() != c->transform())
            dome->SetParent(c->transform(), true);
    } else if (dome) {
        // Freed from the companion before it is moved back to a world position. With a 0.02 s
        // physics step it returns 10 * 0.02 = 0.2 units at a time.
        if (dome->parent()) dome->SetParent(nullptr, true);
        dome->SetPosition(engine::Vector3::MoveTowards(dome->position(), domeInitialPosition,
                                                       TROLLEY_SPEED * engine::Time::fixedDeltaTime()));
    }
    if (isEntering) {
        RideZone::Animate("walk");
        return;
    }
    if (points.empty() || !points.front()) return;
    collisionNode = points.front()->position();
    if (RideZone::CompanionIn(collisionNode, collisionRadius)) Interaction();
}

void TileZipline::Init() {
    // Set before the early returns below, so Init runs once and a missing base is logged once.
    worldLoaded = true;
    engine::GameObject* base = engine::GameObject::FindWithTag(TileZliplineBase::TAG);
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSource->clip = companionSoundClip1;
    if (!base) {
        engine::Debug::LogError("ERROR no se encontró la base de tileZIpLine... Verifique el Tag");
        return;
    }
    baseTransform = base->transform();
    if (dome) domeInitialPosition = dome->position();
    engine::Transform* lines = transform()->Find("lines");
    if (!lines || !dome) return;
    // Offsets for two ropes, 0.2 to either side; the loop stops at 2 because the arrays hold two
    // entries. A trolley at (0, 10, 0) starts its ropes at (-0.2, 9.1, 0) and (0.2, 9.1, 0).
    const engine::Vector3 from[2] = {{-0.2f, -0.9f, 0}, {0.2f, -0.9f, 0}};
    const engine::Vector3 to[2] = {{-0.2f, -0.7f, 0}, {0.2f, -0.7f, 0}};
    for (int i = 0; i < lines->childCount() && i < 2; ++i) {
        auto* line = lines->GetChild(i)->GetComponent<engine::LineRenderer>();
        if (!line) continue;
        line->useWorldSpace = true;
        line->SetPositions({domeInitialPosition + from[i], baseTransform->position() + to[i]});
        if (ziplineMaterialRope) line->sharedMaterials = {ziplineMaterialRope};
        line->shadowCastingMode = engine::ShadowCastingMode::TwoSided;
    }
}

void TileZipline::Interaction() {
    // Without a base there is nowhere to slide to: the error line was the answer.
    CompanionWorldCore* c = RideZone::Companion();
    if (!baseTransform || !c) return;
    RideZone::Hints(false);
    RideZone::Report("tile_zipline");
    RideZone::AgentOff();
    std::vector<engine::Vector3> way;
    for (const auto& p : points)
        if (p) way.push_back(p->position());
    // The look-ahead is 0.5 / 8 = 0.0625, the share of the climb that half a second takes at even
    // speed.
    engine::Tween::Path(c->transform(), way, CLIMB_SECONDS)
        ->SetLookAhead(0.5f / CLIMB_SECONDS)
        ->SetYawOnly()
        ->SetEase(engine::Ease::Linear);
    isEntering = true;
    Invoke([this] { Done(); }, CLIMB_SECONDS);
}

void TileZipline::Done() {
    isEntering = false;
    isSliding = true;
    CompanionWorldCore* c = RideZone::Companion();
    if (c && baseTransform) {
        // Tilts the companion by 50 degrees for the slide; DoneTrip sets it upright again.
        c->transform()->SetRotation(engine::Quaternion::Euler(-50.0f, 0, 0));
        engine::Tween::Path(c->transform(), {baseTransform->position()}, SLIDE_SECONDS)
            ->SetLookAhead(0.01f)
            ->SetYawOnly()
            ->SetEase(engine::Ease::Linear);
    }
    // Stands outside the check above, so isSliding is cleared even if there was no companion to
    // slide.
    Invoke([this] { DoneTrip(); }, SLIDE_SECONDS);
    StartCoroutine(playSound());
}

// Starts clips at 0, 2 and 4 s, then restores the hints that Interaction turned off, so they
// return while the 10 s slide is still running.
engine::Routine TileZipline::playSound() {
    if (audioSource && companionSoundClip1) audioSource->PlayOneShot(companionSoundClip1);
    co_await engine::Wait::Seconds(2.0f);
    if (audioSource && companionSoundClip1) audioSource->PlayOneShot(companionSoundClip1);
    co_await engine::Wait::Seconds(2.0f);
    if (audioSource && companionSoundClip2) audioSource->PlayOneShot(companionSoundClip2);
    RideZone::Hints(true);
}

void TileZipline::DoneTrip() {
    if (CompanionWorldCore* c = RideZone::Companion()) c->transform()->SetRotation(engine::Quaternion::identity());
    RideZone::AgentOn();
    isSliding = false;
}

}  // namespace vandoria
