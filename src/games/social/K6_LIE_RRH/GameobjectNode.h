#pragma once
// One point of the path a helper walks around a citizen (node 0 is the helping spot: behind
// the wheelchair, at the grandpa's side), with its neighbours each way round.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace vandoria {

class GameobjectNode : public engine::Behaviour {
public:
    int nodeIndex = 0;
    engine::Ref<GameobjectNode> leftNode, rightNode;

    // The placements from `from` to `to`: toward the left neighbours when `from` lies in the
    // first half of `nodes`, else toward the right ones; `from` left out and `to` given twice
    // (just once when from = to). A broken ring stops the walk where it breaks.
    static std::vector<engine::Ref<engine::Transform>> GetNodes(const std::vector<engine::Ref<GameobjectNode>>& nodes,
                                                                int from, int to);
};

}  // namespace vandoria
