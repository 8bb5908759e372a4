#include "world/tiles/TileKinds.h"

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

void TileBridge::OnCollisionStay(const engine::Collision& collision) {
    if (collision.gameObject) engine::Debug::Log(collision.gameObject->tag);
}

}  // namespace vandoria
