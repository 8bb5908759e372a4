/*
 * Takes a coin from appearing to being collected. Start hides it at scale zero and opens a floor
 * test of 0.5 s, during which FixedUpdate notes the tile below; EndFloorTest then has
 * ReviewHaveCoin claim that tile or remove the coin. LateUpdate grows and bobs it until
 * OnTriggerEnter sets launchCoin, after which it rises and shrinks until its timed destroy. The
 * tile's withCoin flag is shared between coins and keeps a second one off the same tile.
 */
#include "world/lands/TileCoin.h"

#include "engine/physics/Physics.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "world/lands/Land.h"
#include "world/manager/WorldManager.h"
#include "world/tiles/TileKinds.h"

namespace vandoria {

ENGINE_COPYABLE(TileCoin);

void TileCoin::Start() {
    originalPos = transform()->localPosition;
    // Must be read before the next line zeroes the scale, as it is the size LateUpdate grows back
    // to. Only x is kept, so the coin ends up scaled evenly on its three axes.
    originalScale = transform()->localScale.value().x;
    transform()->localScale = engine::Vector3::zero();
    RefreshLimits(transform()->position().y);
    startedAt_ = engine::Time::time();
    StartCoroutine(EndFloorTest());
}

// Centres the bobbing band on world height n: 0.05 either way at 0.1 per second makes one sweep
// last about a second.
void TileCoin::RefreshLimits(float n) {
    limitUp = n + 0.05f;
    limitDown = n - 0.05f;
}

void TileCoin::FixedUpdate() {
    if (!launchRay) return;
    engine::RaycastHit hit;
    const engine::Vector3 down = transform()->up() * -1.0f;
    // The coin's own trigger does not count as its floor.
    if (!engine::Physics::Raycast(transform()->position(), down, hit, RAY_FLOOR, engine::Physics::DefaultRaycastLayers,
                                  engine::QueryTriggerInteraction::Ignore)) {
        DestroyCoin();
        return;
    }
    engine::GameObject* floor = hit.gameObject();
    TileBasic* basic = floor ? floor->GetComponent<TileBasic>() : nullptr;
    // The collider hit may sit on a child of the tile, so the direct parent is tried too, but no
    // higher.
    if (!basic && hit.transform() && hit.transform()->parent())
        basic = hit.transform()->parent()->GetComponent<TileBasic>();
    // Overwritten on each step, also with null, so the last ray before the test ends decides which
    // tile is claimed.
    tileBasic = basic;
}

engine::Routine TileCoin::EndFloorTest() {
    co_await engine::Wait::Seconds(TIME_RAY);
    // DestroyCoin clears launchRay, so a coin already removed for lack of floor does not go on to
    // claim a tile.
    if (!launchRay) co_return;
    launchRay = false;
    ReviewHaveCoin();
}

void TileCoin::ReviewHaveCoin() {
    if (!tileBasic) return;  // on something that is not a basic tile: it stays, unmarked
    if (!tileBasic->withCoin && tileBasic->canDisplayCoin)
        tileBasic->withCoin = true;
    else
        DestroyCoin();
}

void TileCoin::SetStatusWithCoin(bool status) {
    if (tileBasic) tileBasic->withCoin = status;
}

void TileCoin::DestroyCoin() {
    // Removal can be asked for again before the object really goes; the guard makes the land count
    // it down once.
    if (gone_) return;
    gone_ = true;
    launchRay = false;
    if (landOrigin) landOrigin->MinusCoin();
    engine::Destroy(gameObject());
}

void TileCoin::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    t->Rotate(engine::Vector3(0, speedRotate * dt, 0));
    if (!launchCoin) {
        if (!doneDisplay) {
            const float s = t->localScale.value().x + dt / timeDisplay;
            if (s >= originalScale) {
                doneDisplay = true;
                t->localScale = engine::Vector3(originalScale, originalScale, originalScale);
            } else {
                t->localScale = engine::Vector3(s, s, s);
            }
        }
        engine::Vector3 p = t->position();
        if (up) {
            p.y += speedUpDown * dt;
            // The turn comes after the step, so the coin may pass the limit by up to one frame's
            // movement before it heads back.
            if (p.y >= limitUp) up = false, down = true;
        } else {
            p.y -= speedUpDown * dt;
            if (p.y <= limitDown) up = true, down = false;
        }
        t->SetPosition(p);
        return;
    }
    t->SetPosition(t->position() + t->up() * (speedLauching * dt));
    // Shrinks by 1 / 0.4 = 2.5 per second, so a coin of scale 1 is gone from sight after 0.4 s
    // while its object lives on for timeSound.
    const float s = std::max(0.0f, t->localScale.value().x - dt / timeLaunch);
    t->localScale = engine::Vector3(s, s, s);
    if (!endLaunch) {
        endLaunch = true;
        engine::Destroy(gameObject(), timeSound);
    }
}

// Another trigger (a portal's upright, a zone) takes nothing: only a body does.
void TileCoin::OnTriggerEnter(engine::Collider& other) {
    if (other.isTrigger || endLaunch || launchCoin || gone_) return;
    SetStatusWithCoin(false);
    if (colliderCoin) colliderCoin->SetEnabled(false);
    // Set before paying, so a second body touching the coin pays nothing.
    launchCoin = true;
    if (WorldManager::instance) WorldManager::instance->PayCoinFromWorld();
}

}  // namespace vandoria
