/*
 * Takes an egg from appearing to being collected, with all its movement done in the physics step.
 * Start records the pose and hides the egg; FixedUpdate then looks for a floor for 0.5 s, lets
 * ReviewHaveEgg claim the tile or remove the egg, and meanwhile grows it to full size.
 * OnTriggerEnter counts the egg in PlayerPrefs and sets launchEgg, which turns later steps into
 * the flight upwards. The tile's withEgg flag is shared between eggs and keeps a second one off
 * the same tile.
 */
#include "world/lands/TileEgg.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "world/lands/Land.h"
#include "world/manager/WorldManager.h"
#include "world/tiles/TileKinds.h"

namespace vandoria {

ENGINE_COPYABLE(TileEgg);

void TileEgg::Start() {
    originalPos = transform()->localPosition;
    originalScale = transform()->localScale.value().x;
    transform()->localScale = engine::Vector3::zero();
    startedAt_ = engine::Time::time();
    started_ = true;
}

void TileEgg::FixedUpdate() {
    // Before Start has run, startedAt_ is 0 and the floor test could end at once; after DestroyEgg
    // the object may still get steps until it is really removed.
    if (!started_ || gone_) return;
    const float dt = engine::Time::fixedDeltaTime();
    engine::Transform* t = transform();
    if (launchRay) {
        // The step that ends the test casts no ray of its own; the review uses the tile found by
        // the step before it.
        if (engine::Time::time() - startedAt_ >= TIME_RAY) {
            launchRay = false;
            ReviewHaveEgg();
            // The review may just have removed the egg, so it must not grow or fly in this same
            // step.
            if (gone_) return;
        } else {
            engine::RaycastHit hit;
            if (!engine::Physics::Raycast(t->position(), t->up() * -1.0f, hit, RAY_FLOOR,
                                          engine::Physics::DefaultRaycastLayers,
                                          engine::QueryTriggerInteraction::Ignore)) {
                engine::Debug::Log("<egg> - Destroy by no have hit in update " + name());
                DestroyEgg();
                return;
            }
            engine::GameObject* floor = hit.gameObject();
            TileBasic* basic = floor ? floor->GetComponent<TileBasic>() : nullptr;
            if (!basic && hit.transform() && hit.transform()->parent())
                basic = hit.transform()->parent()->GetComponent<TileBasic>();
            tileBasic = basic;
        }
    }
    if (!launchEgg) {
        if (!doneDisplay) {
            // Grows by 1 / 0.2 = 5 per second: an egg of scale 1 needs 0.2 s, one of scale 0.5
            // half that.
            const float s = t->localScale.value().x + dt / timeDisplay;
            if (s >= originalScale) {
                doneDisplay = true;
                t->localScale = engine::Vector3(originalScale, originalScale, originalScale);
            } else {
                t->localScale = engine::Vector3(s, s, s);
            }
        }
        return;
    }
    t->SetPosition(t->position() + t->up() * (speedLauching * dt));
    const float s = std::max(0.0f, t->localScale.value().x - dt / timeLaunch);
    t->localScale = engine::Vector3(s, s, s);
    // Schedules the removal once, on the first step of the flight; the flag also makes
    // OnTriggerEnter ignore later touches.
    if (!endLaunch) {
        endLaunch = true;
        engine::Destroy(gameObject(), timeSound);
    }
}

void TileEgg::ReviewHaveEgg() {
    if (!tileBasic) return;  // on something that is not a basic tile: it stays, unmarked
    // Eggs use the coins' canDisplayCoin permission but a mark of their own, so a coin and an egg
    // do not exclude each other through these flags.
    if (!tileBasic->withEgg && tileBasic->canDisplayCoin)
        tileBasic->withEgg = true;
    else
        DestroyEgg();
}

void TileEgg::SetStatusWithEgg(bool status) {
    if (tileBasic) tileBasic->withEgg = status;
}

void TileEgg::DestroyEgg() {
    engine::Debug::Log("<season><egg> - DestroyEgg()");
    launchRay = false;
    gone_ = true;
    if (landOrigin) landOrigin->MinusEgg();
    engine::Destroy(gameObject());
}

// Another trigger (a portal's upright, a zone) takes nothing: only a body does.
void TileEgg::OnTriggerEnter(engine::Collider& other) {
    if (other.isTrigger || endLaunch || launchEgg || gone_) return;
    SetStatusWithEgg(false);
    if (colliderEgg) colliderEgg->SetEnabled(false);
    launchEgg = true;
    // With its own tilt cleared, up() follows the parent's up, so an egg placed leaning does not
    // fly off sideways.
    transform()->localRotation = engine::Quaternion::identity();
    const std::string key = SEASON_EGGS + WorldManager::CurrentChildId();
    // The count is kept per child; a key not stored yet reads as 0, so the first egg writes 1.
    engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + 1);
    if (WorldManager::instance && WorldManager::instance->eggSound) WorldManager::instance->eggSound->Play();
}

}  // namespace vandoria
