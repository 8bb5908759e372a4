#pragma once
#include <vector>

#include "engine/scene/Player.h"

namespace engine {

class Animator;

// The current player's enabled animators, advanced after Update (or at each fixed step for
// AnimatePhysics). Made on first use.
class AnimatorService : public PlayerService {
public:
    AnimatorService();
    ~AnimatorService() override;
    static AnimatorService& Get();
    static AnimatorService* TryGet();
    void Add(Animator* a);
    void Remove(Animator* a);

private:
    void Run(bool fixed);
    Player* player_;
    int frameHook_ = 0, fixedHook_ = 0;
    std::vector<Animator*> animators_;
};

}  // namespace engine
