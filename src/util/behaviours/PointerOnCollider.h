#pragma once
#include "engine/scene/GameObject.h"

namespace vandoria {

// The main camera's ray through the pointer meets `go`'s own collider first (a 3D one, else
// a 2D one on the plane z = 0): a press let go there completes a touch of it.
bool PointerOnCollider(const engine::GameObject* go);

}  // namespace vandoria
