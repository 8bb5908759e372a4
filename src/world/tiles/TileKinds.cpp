#include "world/tiles/TileKinds.h"

#include <cmath>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LayerMask.h"

namespace vandoria {

ENGINE_COPYABLE(TileBasic);
ENGINE_COPYABLE(TileBridge);
ENGINE_COPYABLE(TileCorner);
ENGINE_COPYABLE(TileEarth);
ENGINE_COPYABLE(TileHouse);
ENGINE_COPYABLE(TileStaircase);
ENGINE_COPYABLE(TileVehicle);
ENGINE_COPYABLE(TileWater);

namespace {
// How far below a tile's top its upward rays start.
constexpr float INSIDE_TOP = 0.05f;
// The first hit along the ray that is not one of `self`'s colliders; none when nothing else.
std::optional<engine::RaycastHit> FirstOther(const engine::Vector3& from, const engine::Vector3& direction,
                                             float length, const engine::GameObject* self) {
    std::optional<engine::RaycastHit> best;
    for (const auto& hit : engine::Physics::RaycastAll(from, direction, length, engine::Physics::DefaultRaycastLayers,
                                                       engine::QueryTriggerInteraction::Ignore)) {
        if (!hit.collider || hit.gameObject() == self) continue;
        if (!best || hit.distance < best->distance) best = hit;
    }
    return best;
}
// Half the tile's extent along a flat direction, from its collider (0 without one).
float HalfExtent(const engine::GameObject* tile, const engine::Vector3& direction) {
    const auto* box = tile->GetComponent<engine::BoxCollider>();
    if (!box) return 0.0f;
    const engine::Bounds b = box->bounds();
    return std::abs(direction.x) * b.extents.x + std::abs(direction.z) * b.extents.z;
}
float TopOf(const engine::GameObject* tile) {
    const auto* box = tile->GetComponent<engine::BoxCollider>();
    return box ? box->bounds().max().y : tile->transform()->position().y;
}
}  // namespace

void TileBasic::Start() {
    TakeMaterialAndTint(rendererTile.get());
    Invoke([this] { LaunchRays(); }, 0.1f);
}

void TileBasic::LaunchRays() {
    if (!launchRay) return;
    launchRay = false;
    canDisplayCoin = false;
    if (notCoinInThisTile) return;
    const engine::Vector3 p = transform()->position();
    const float top = TopOf(gameObject());
    // Something standing on the tile (a house, a tree, a prop) keeps coins off it. The ray
    // starts just inside the tile's own top, so a collider resting flush on it is entered
    // from outside and counts (a ray that starts inside a collider does not see it).
    if (FirstOther({p.x, top - INSIDE_TOP, p.z}, engine::Vector3::up(), RAY + INSIDE_TOP, gameObject())) return;
    canDisplayCoin = true;
    canDisplayForward = Walkable(transform()->forward());
    canDisplayBack = Walkable(transform()->forward() * -1.0f);
    canDisplayRight = Walkable(transform()->right());
    canDisplayLeft = Walkable(transform()->right() * -1.0f);
    canRowCoinVertical = canDisplayForward && canDisplayBack;
    canRowCoinHorizontal = canDisplayLeft && canDisplayRight;
}

bool TileBasic::Walkable(const engine::Vector3& direction) const {
    // Just under the top, from the centre to RAY beyond the edge: the neighbour's side.
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 flat = engine::Vector3(direction.x, 0, direction.z).normalized();
    const auto hit = FirstOther({p.x, TopOf(gameObject()) - 0.1f, p.z}, flat,
                                HalfExtent(gameObject(), flat) + RAY, gameObject());
    return hit && engine::LayerMask::LayerToName(hit->gameObject()->layer) != TILE_NOT_WALK;
}

void TileCorner::Start() { TakeMaterialAndTint(nullptr); }

void TileCorner::FixedUpdate() {
    if (tested_) return;
    tested_ = true;
    const engine::Vector3 p = transform()->position();
    canDisplayCoin = !notCoinInThisTile && !FirstOther({p.x, TopOf(gameObject()) - INSIDE_TOP, p.z},
                                                       engine::Vector3::up(), rayDistance + INSIDE_TOP, gameObject());
}

void TileBridge::OnCollisionStay(const engine::Collision& collision) {
    if (collision.gameObject) engine::Debug::Log(collision.gameObject->tag);
}

}  // namespace vandoria
