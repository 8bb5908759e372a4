#pragma once
// The trails of a player, advanced after LateUpdate so they see the frame's last moves.
#include <vector>

#include "engine/render/TrailRenderer.h"
#include "engine/scene/Player.h"

namespace engine {

class TrailService : public PlayerService {
public:
    TrailService();
    ~TrailService() override;
    void Add(TrailRenderer* trail) { trails_.emplace_back(trail); }

private:
    void Run();
    Player* player_;
    int hook_;
    std::vector<Ref<TrailRenderer>> trails_;
};

}  // namespace engine
