/*
 * Builds a level's board in the scene, puts the character on it, and later resets or removes it
 * all. CreateWorld starts the route generator, sleeps until worldDataCreated turns true, then
 * makes objects from worldMatrix, frames the camera and adds coins, character and prize.
 * worldMatrix and tilesInstances are indexed [row][column], while tilesInstanceSequence holds
 * (column, row) pairs from the start tile to the portal; in the scene the column is x and the row
 * is z. Triggers on tiles and coins report to the CodingManager's objects or back here.
 * ReturnPlayerToStart and DestroyWorld work on what CreateWorld left in the fields.
 */
#include "games/logic/common/coding/CodingWorldCreator.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "games/logic/common/coding/CodingRoute.h"

namespace vandoria {

ENGINE_COPYABLE(CodingWorldCreator);

using engine::Vector3;

void CodingWorldCreator::Awake() { cam = engine::Camera::main(); }

// A move is appended only if the list doesn't hold it yet, so moves A, B, A give A, B. A level
// index outside the list gives an empty result.
std::vector<std::string> CodingWorldCreator::GetLevelDirections(int level) const {
    std::vector<std::string> out;
    if (level < 0 || level >= static_cast<int>(levels.size())) return out;
    for (const std::string& m : CodingRoute::SplitMoves(levels[static_cast<size_t>(level)]))
        if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
    return out;
}

// The flag drops first and rises only when matrix and sequence are complete, because CreateWorld
// resumes on it. On failure this routine ends by starting a fresh one with the same route, and
// CreateWorld simply goes on waiting through the extra rounds. The route is taken by value so that
// the text lives as long as the suspended routine.
engine::Routine CodingWorldCreator::LoadWorldDataByRoute(std::string route) {
    worldDataCreated = false;
    if (auto laid = CodingRoute::Generate(CodingRoute::SplitMoves(route))) {
        worldMatrix.clear();
        tilesInstanceSequence.clear();
        const auto& m = laid->worldMatrix;
        // Every cell starts as an empty string, and the loop below fills just those the path
        // visits. A cell that stays empty gets no tile.
        worldMatrix.assign(m.size(), std::vector<std::string>(m.empty() ? 0 : m[0].size()));
        for (const engine::Vector2& p : laid->tilesInstanceSequence) {
            const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
            AddMatrixTileValue(y, x, m[static_cast<size_t>(y)][static_cast<size_t>(x)]);
        }
        worldDataCreated = true;
        engine::Debug::Log("World Data Created");
        co_return;
    }
    engine::Debug::LogError("Route generation failed");
    engine::Debug::LogError("Please review the directions");
    engine::Debug::LogError("Trying to create world data again");
    co_await engine::Wait::Seconds(1.0f);
    engine::Debug::LogError("Creating World Data");
    StartCoroutine(LoadWorldDataByRoute(route));
}

void CodingWorldCreator::AddMatrixTileValue(int y, int x, const std::string& value) {
    worldMatrix[static_cast<size_t>(y)][static_cast<size_t>(x)] = value;
    tilesInstanceSequence.emplace_back(static_cast<float>(x), static_cast<float>(y));
}

// Compares tiles by row + column; only a strictly smaller or larger sum replaces a corner, so the
// first one visited wins a tie. The start value of low sums to twice the row count, so that real
// tiles can undercut it. With 3 rows and tiles in column 2 of each, the sums are 2, 3 and 4: low
// becomes (2, 0, 0), high first (2, 0, 1) and then (2, 0, 2).
void CodingWorldCreator::CameraCorners(const std::vector<std::vector<std::string>>& matrix, Vector3& low,
                                       Vector3& high) {
    const float r = static_cast<float>(matrix.size());
    low = Vector3(r, r, r);
    high = Vector3::zero();
    for (size_t i = 0; i < matrix.size(); ++i)
        for (size_t j = 0; j < matrix[i].size(); ++j) {
            const std::string& c = matrix[i][j];
            if (c != "1" && c != "2" && c != "3" && c != "4") continue;
            const float fi = static_cast<float>(i), fj = static_cast<float>(j);
            if (low.x + low.z > fi + fj)
                low = Vector3(fj, 0, fi);
            else if (high.x + high.z < fi + fj)
                high = Vector3(fj, 0, fi);
        }
}

// For corners (2, 0, 0) and (2, 0, 2) the midpoint is (2, 0, 1) and the distance 2; at an aspect
// equal to BASE_ASPECT the size would be 2 + 1 = 3, so the minimum of 6 applies. A distance of 7
// gives 8. A narrower screen has a smaller aspect and so gets a larger size. Stepping back along
// the view doesn't change the scale of an orthographic picture.
void CodingWorldCreator::SetCameraPosition(Vector3 low, Vector3 high) {
    if (!cam) return;
    engine::Transform* t = cam->transform();
    t->SetPosition((low + high) * 0.5f - t->forward() * 10.0f);
    cam->orthographicSize = std::max(Vector3::Distance(low, high) + BASE_ASPECT / cam->aspect(), MIN_ORTHOGRAPHIC_SIZE);
}

}  // namespace vandoria

// The board in the scene.
#include "engine/math/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "activity/host/AudioManager.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "games/logic/common/coding/CodingManager.h"
#include "games/logic/common/coding/CodingPortal.h"
#include "games/logic/common/coding/CodingTile.h"
#include "util/scene/EngineComplements.h"
#include "widgets/scene/ActionOnTrigger.h"

namespace vandoria {

using engine::GameObject;
using engine::Ref;

// The pauses are part of the build: a tile needs at most 0.5 s of delay and 1 s of fall, so after
// the two one-second waits the tiles have landed. CreatePlayer and CreatePrizeForPlayer read tile
// positions, so running them earlier would place things at a height in mid-fall.
// CreatePrizeForPlayer also needs the portalTile set here and the index chosen by CreatePlayer.
engine::Routine CodingWorldCreator::CreateWorld(int lvlIndex) {
    const std::string level =
        lvlIndex >= 0 && lvlIndex < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(lvlIndex)] : "";
    worldDataCreated = false;
    StartCoroutine(LoadWorldDataByRoute(level));
    engine::Debug::Log(level);
    co_await engine::Wait::Until([this] { return worldDataCreated; });

    worldTiles = GameObject::Create("Tiles", transform());
    tilesInstances.assign(worldMatrix.size(), {});
    for (size_t i = 0; i < worldMatrix.size(); ++i) {
        tilesInstances[i].assign(worldMatrix[i].size(), nullptr);
        for (size_t j = 0; j < worldMatrix[i].size(); ++j) {
            const std::string& code = worldMatrix[i][j];
            // Codes "1" to "4" pick templates 0 to 3. Any other code gives -1, and the cell's
            // entry in tilesInstances stays null, which is why later loops test each tile.
            const int t = code == "1" ? 0 : code == "2" ? 1 : code == "3" ? 2 : code == "4" ? 3 : -1;
            if (t >= 0 && t < static_cast<int>(tiles.size()))
                CreateTile(static_cast<int>(j), static_cast<int>(i), tiles[static_cast<size_t>(t)].get(), code);
        }
    }
    Vector3 low, high;
    CameraCorners(worldMatrix, low, high);
    SetCameraPosition(low, high);
    co_await engine::Wait::Seconds(1.0f);
    CreateCoins();
    co_await engine::Wait::Seconds(1.0f);
    CreatePlayer();
    const engine::Vector2 end = tilesInstanceSequence.back();
    portalTile = tilesInstances[static_cast<size_t>(end.y)][static_cast<size_t>(end.x)];
    Ref<CodingWorldCreator> self(this);
    // This replaces the action CreateTile put on the last tile's trigger. Entering the portal
    // therefore doesn't mark the running block at once; AnimatePlayerCelebration does that after
    // the character's move has finished.
    if (portalTile)
        if (auto* trigger = portalTile->GetComponent<ActionOnTrigger>())
            trigger->actionOnTriggerEnter = [self](GameObject* g) {
                if (self) self->OnPortalEntered(g);
            };
    CreatePrizeForPlayer();
}

// Registers the tile in the grid before its drop begins. The code is stored in the tile's type,
// which CreateCoins reads to decide where coins may go. The trigger looks the controller up when
// it fires and does nothing if there is none.
void CodingWorldCreator::CreateTile(int x, int y, GameObject* tmpl, const std::string& code) {
    if (!tmpl) return;
    GameObject* tile = engine::Object::Instantiate(tmpl, worldTiles->transform());
    if (!tile) return;
    tile->SetActive(true);
    tile->transform()->SetPosition(Vector3(static_cast<float>(x), 15, static_cast<float>(y)));
    tile->transform()->SetRotation(engine::Quaternion::identity());
    tilesInstances[static_cast<size_t>(y)][static_cast<size_t>(x)] = tile;
    if (auto* ct = tile->GetComponent<CodingTile>()) ct->type = ct->id = code;
    if (auto* trigger = tile->GetComponent<ActionOnTrigger>())
        trigger->actionOnTriggerEnter = [](GameObject* g) {
            if (CodingManager* m = CodingManager::instance(); m && m->sequenceControl)
                m->sequenceControl->SuccessAction(g);
        };
    StartCoroutine(DropIn(tile, 0.0f));
}

// Shared by tiles landing at 0, coins landing at 1 and tiles falling away to -20. The random delay
// makes them move out of step. The object is tested again after the delay, since it may have been
// destroyed meanwhile. The longest run is 0.5 + 1 = 1.5 s, the time DestroyWorld waits; change
// them together.
engine::Routine CodingWorldCreator::DropIn(Ref<GameObject> obj, float height) {
    co_await engine::Wait::Seconds(engine::Random::Range(0.0f, 0.5f));
    if (!obj) co_return;
    const Vector3 p = obj->transform()->position();
    co_await EngineComplements::WorldPositionAnim(obj->transform(), Vector3(p.x, height, p.z), 1.0f,
                                                  LERP_TYPE::EASE_OUT);
}

// With the default tilesTypeWithCoins the start and end tiles get no coin. On the other tiles a
// coin appears only when the random draw is 0.
void CodingWorldCreator::CreateCoins() {
    if (!coinPrefab) return;
    for (auto& row : tilesInstances)
        for (auto& tile : row) {
            if (!tile) continue;
            auto* ct = tile->GetComponent<CodingTile>();
            if (!ct ||
                std::find(tilesTypeWithCoins.begin(), tilesTypeWithCoins.end(), ct->type) == tilesTypeWithCoins.end())
                continue;
            if (engine::Random::Range(0, 2) != 0) continue;
            GameObject* coin = engine::Object::Instantiate(coinPrefab.get(), tile->transform());
            if (!coin) continue;
            coin->name = "Coin";
            coin->SetActive(true);
            const Vector3 p = tile->transform()->position();
            // The coin is a child of its tile but is placed in world coordinates, straight above
            // it, and comes to rest one unit over the tile's landing height.
            coin->transform()->SetPosition(Vector3(p.x, 15, p.z));
            Ref<GameObject> c(coin);
            if (auto* trigger = coin->GetComponent<ActionOnTrigger>())
                trigger->actionOnTriggerEnter = [c](GameObject*) {
                    if (CodingManager* m = CodingManager::instance(); m && c) m->StartCoroutine(m->CoinPicked(c));
                };
            StartCoroutine(DropIn(coin, 1.0f));
        }
}

// Two tiles are needed because the character faces from the first towards the second. The index
// moves on before it is used: from 0 with three templates, successive boards use 1, 2, 0. It stays
// in playerSequenceIndex so that the prize comes from the same entry.
void CodingWorldCreator::CreatePlayer() {
    CodingManager* m = CodingManager::instance();
    if (!m || m->players.empty() || tilesInstanceSequence.size() < 2) return;
    playerSequenceIndex = NextPlayerIndex(playerSequenceIndex, static_cast<int>(m->players.size()));
    GameObject* tmpl = m->players[static_cast<size_t>(playerSequenceIndex)].player.get();
    if (!tmpl) return;
    GameObject* p = engine::Object::Instantiate(tmpl, transform());
    if (!p) return;
    p->SetActive(true);
    p->transform()->SetPosition(GetPlayerStartPoint());
    const engine::Vector2 a = tilesInstanceSequence[0], b = tilesInstanceSequence[1];
    // Grid y becomes world z: from (2, 0) to (2, 1) the direction is (0, 0, 1).
    p->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3(b.x - a.x, 0, b.y - a.y)));
    playerInstance = p;
    ShowTransportationEffect(p->transform()->position());
}

void CodingWorldCreator::CreatePrizeForPlayer() {
    CodingManager* m = CodingManager::instance();
    if (!m || !portalTile || playerSequenceIndex >= static_cast<int>(m->players.size())) return;
    GameObject* tmpl = m->players[static_cast<size_t>(playerSequenceIndex)].prize.get();
    if (!tmpl) return;
    GameObject* prize = engine::Object::Instantiate(tmpl, transform());
    if (!prize) return;
    prize->SetActive(true);
    prize->transform()->SetPosition(portalTile->transform()->position() + Vector3(0, 1.5f, 0));
    prize->transform()->localScale = Vector3::zero();
    prizeInstance = prize;
    StartCoroutine(EngineComplements::ScaleAnim(prize->transform(), Vector3::one(), 0.4f, LERP_TYPE::EASE_OUT));
}

// Anything but the current character is ignored. The portal and the prize's shrinking start at
// once, while the celebration is hung on movementFinished and so waits for the end of the move.
void CodingWorldCreator::OnPortalEntered(GameObject* entered) {
    if (!entered || entered != playerInstance.get()) return;
    if (auto* movement = entered->GetComponent<CharacterMovementSimple>()) {
        Ref<CodingWorldCreator> self(this);
        movement->movementFinished = [self](CharacterMovementSimple* mv) {
            if (self) self->StartCoroutine(self->AnimatePlayerCelebration(mv));
        };
    }
    if (portalTile)
        if (auto* portal = portalTile->GetComponentInChildren<CodingPortal>()) portal->ActivatePortal();
    if (prizeInstance)
        StartCoroutine(
            EngineComplements::ScaleAnim(prizeInstance->transform(), Vector3::zero(), 0.4f, LERP_TYPE::EASE_IN));
}

// References are tested again after each wait, as the character or the controller may have gone.
// PortalReached comes last, when the character has shrunk away.
engine::Routine CodingWorldCreator::AnimatePlayerCelebration(Ref<CharacterMovementSimple> movement) {
    // The flash without its sound.
    if (transporterParticles && playerInstance) {
        transporterParticles->transform()->SetPosition(playerInstance->transform()->position());
        transporterParticles->Play();
    }
    if (CodingManager* m = CodingManager::instance(); m && m->sequenceControl)
        m->sequenceControl->SuccessAction(nullptr);
    if (movement && movement->animatr) movement->animatr->SetTrigger("celebrate");
    co_await engine::Wait::Seconds(2.0f);
    if (playerInstance)
        co_await EngineComplements::ScaleAnim(playerInstance->transform(), Vector3::zero(), 0.25f, LERP_TYPE::EASE_IN);
    if (CodingManager* m = CodingManager::instance()) m->PortalReached();
}

engine::Routine CodingWorldCreator::DestroyWorld() {
    destroyingTiles = true;
    for (auto& row : tilesInstances)
        for (auto& tile : row)
            if (tile) StartCoroutine(DropIn(tile, -20.0f));
    // Long enough for the slowest DropIn to end before the tiles are destroyed.
    co_await engine::Wait::Seconds(1.5f);
    for (auto& row : tilesInstances)
        for (auto& tile : row)
            if (tile) engine::Destroy(tile.get());
    tilesInstances.clear();
    destroyingTiles = false;
    for (auto* g : {worldTiles.get(), playerInstance.get(), prizeInstance.get()})
        if (g) engine::Destroy(g);
}

// Uses the tile's present height, so a landed first tile at column 3, row 0 gives (3, 2, 0).
// Without a tile object the grid position at height 0 serves instead, and without a route the
// point is (0, 2, 0).
engine::Vector3 CodingWorldCreator::GetPlayerStartPoint() const {
    if (tilesInstanceSequence.empty()) return Vector3(0, 2, 0);
    const engine::Vector2 s = tilesInstanceSequence.front();
    const auto& tile =
        tilesInstances.empty() ? Ref<GameObject>() : tilesInstances[static_cast<size_t>(s.y)][static_cast<size_t>(s.x)];
    const Vector3 base = tile ? tile->transform()->position() : Vector3(s.x, 0, s.y);
    return base + Vector3(0, 2, 0);
}

void CodingWorldCreator::ShowTransportationEffect(Vector3 pos) {
    if (transporterParticles) {
        transporterParticles->transform()->SetPosition(pos);
        transporterParticles->Play();
    }
    if (CodingManager* m = CodingManager::instance(); m && AudioManager::instance)
        AudioManager::instance->PlayClip(m->teleporter);
}

void CodingWorldCreator::ResetTilesTriggers() {
    for (auto& row : tilesInstances)
        for (auto& tile : row)
            if (tile)
                if (auto* trigger = tile->GetComponent<ActionOnTrigger>()) trigger->Reset();
}

// Takes the delay plus about 1.65 s: 0.25 to shrink, 1 hidden, 0.4 to grow back.
// transportingPlayer must be cleared on every way out, or later requests would all be dropped.
engine::Routine CodingWorldCreator::ReturnPlayerToStart(float delay) {
    if (transportingPlayer) co_return;
    transportingPlayer = true;
    if (delay > 0) co_await engine::Wait::Seconds(delay);
    Ref<GameObject> p = playerInstance;
    if (!p) {
        transportingPlayer = false;
        co_return;
    }
    // Read before the shrinking, since it is the size the character grows back to. An overlapping
    // second call would read a half-shrunk scale here, which the flag prevents.
    const Vector3 scale = p->transform()->localScale;
    auto* body = p->GetComponent<engine::Rigidbody>();
    Ref<engine::CapsuleCollider> capsule = p->GetComponent<engine::CapsuleCollider>();
    Vector3 capsuleCentre;
    float capsuleRadius = 0.0f, capsuleHeight = 0.0f;
    if (capsule) {
        capsuleCentre = capsule->center;
        capsuleRadius = capsule->radius;
        capsuleHeight = capsule->height;
    }
    ShowTransportationEffect(p->transform()->position());
    // A kinematic body isn't moved by gravity or collisions, so the character stays put while it
    // shrinks and waits.
    if (body) body->isKinematic = true;
    co_await EngineComplements::ScaleAnim(p->transform(), Vector3::zero(), 0.25f, LERP_TYPE::EASE_IN);
    co_await engine::Wait::Seconds(1.0f);
    if (!p) {
        transportingPlayer = false;
        co_return;
    }
    if (auto* movement = p->GetComponent<CharacterMovementSimple>()) movement->StopMovement(true);
    p->transform()->SetPosition(GetPlayerStartPoint());
    if (body) {
        body->SetVelocity(Vector3::zero());
        body->isKinematic = false;
    }
    ShowTransportationEffect(p->transform()->position());
    StartCoroutine(EngineComplements::ScaleAnim(p->transform(), scale, 0.4f, LERP_TYPE::EASE_OUT));
    if (capsule) capsule->SetEnabled(true);
    co_await engine::Wait::Seconds(0.4f);
    transportingPlayer = false;
    // Writes back the collider's shape as it was before the trip, whatever changed it in between.
    if (capsule) {
        capsule->center = capsuleCentre;
        capsule->radius = capsuleRadius;
        capsule->height = capsuleHeight;
    }
}

}  // namespace vandoria
