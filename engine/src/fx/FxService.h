#pragma once
#include <vector>

#include "engine/scene/Player.h"

namespace engine {

class ParticleSystem;

// The current player's enabled particle systems, advanced after LateUpdate.
class FxService : public PlayerService {
public:
    FxService();
    ~FxService() override;
    static FxService& Get();
    static FxService* TryGet();
    void Add(ParticleSystem* ps);
    void Remove(ParticleSystem* ps);

private:
    void Run();
    Player* player_;
    int hook_ = 0;
    std::vector<ParticleSystem*> systems_;
};

}  // namespace engine
