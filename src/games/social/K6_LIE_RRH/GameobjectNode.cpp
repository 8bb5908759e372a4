/*
 * Collects the placements a walker passes on its way round a ring of linked nodes, by following
 * left or right links from one index to another.
 */
#include "games/social/K6_LIE_RRH/GameobjectNode.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(GameobjectNode);

std::vector<engine::Ref<engine::Transform>> GameobjectNode::GetNodes(
    const std::vector<engine::Ref<GameobjectNode>>& nodes, int from, int to) {
    std::vector<engine::Ref<engine::Transform>> out;
    const int n = static_cast<int>(nodes.size());
    if (from < 0 || from >= n || to < 0 || to >= n || !nodes[static_cast<size_t>(from)]) return out;
    // With 8 nodes, from = 2 is below 4 and goes left; if the left links lead to 1 and then 0, the
    // walk to 0 yields 1, 0, 0.
    const bool left = from < n / 2;
    GameobjectNode* current = nodes[static_cast<size_t>(from)].get();
    // At most one step per node: a ring that never reaches `to` ends the walk.
    for (int steps = 0; current && current->nodeIndex != to && steps < n; ++steps) {
        current = left ? current->leftNode.get() : current->rightNode.get();
        if (current) out.emplace_back(current->transform());
    }
    if (nodes[static_cast<size_t>(to)]) out.emplace_back(nodes[static_cast<size_t>(to)]->transform());
    return out;
}

}  // namespace vandoria
