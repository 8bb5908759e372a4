#pragma once
#include <vector>

namespace engine {

class Transform;

// The transforms whose local position, rotation or scale changed through their fields, or
// whose parent changed, since the last Take: a system that follows transforms (the physics
// world) visits these and their children instead of every object. Per player; the player
// keeps the list once a system called Follow.
namespace TransformChanges {
// From now on the current player notes moved transforms.
void Follow();
// Replaces `out` with the transforms moved since the last call, each once; destroyed ones
// are left out. A moved transform moves its children too: they are not listed.
void Take(std::vector<Transform*>& out);
}  // namespace TransformChanges

}  // namespace engine
