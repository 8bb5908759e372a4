#include "world/tiles/TileKinds.h"

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(TileBasic);
ENGINE_COPYABLE(TileBridge);
ENGINE_COPYABLE(TileCorner);
ENGINE_COPYABLE(TileEarth);
ENGINE_COPYABLE(TileHouse);
ENGINE_COPYABLE(TileStaircase);
ENGINE_COPYABLE(TileVehicle);
ENGINE_COPYABLE(TileWater);

void TileBridge::OnCollisionStay(const engine::Collision& collision) {
    if (collision.gameObject) engine::Debug::Log(collision.gameObject->tag);
}

}  // namespace vandoria
