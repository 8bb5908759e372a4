#pragma once
// The renderers of a player and, at each frame's end, which of them some camera sees.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Player.h"

namespace engine {

class RendererVisibility : public PlayerService {
public:
    RendererVisibility();
    ~RendererVisibility() override;
    // Called by each renderer as it is made.
    void Add(Renderer* renderer) { renderers_.emplace_back(renderer); }

private:
    // End of frame: the bounds of each renderer that has a behaviour on its object or was
    // asked its visibility against the enabled cameras; a change of visibility is told to
    // its object's enabled behaviours.
    void Update();
    Player* player_;
    int hook_;
    std::vector<Ref<Renderer>> renderers_;
};

}  // namespace engine
