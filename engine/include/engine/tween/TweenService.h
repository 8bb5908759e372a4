#pragma once
#include <vector>

#include "engine/scene/Player.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenBase.h"

namespace engine {

// The current player's tweens, advanced once per frame after LateUpdate. Tweens made
// during that pass start in the next frame.
class TweenService : public PlayerService {
public:
    TweenService();
    ~TweenService() override;
    static TweenService& Get();

    void Add(const TweenPtr& t);
    // One frame: advances every top-level tween and drops the ended ones.
    void Update();
    const std::vector<TweenPtr>& tweens() const { return tweens_; }

    Ease defaultEase = Ease::OutQuad;

private:
    Player* player_;
    int hook_ = 0;
    std::vector<TweenPtr> tweens_;
};

}  // namespace engine
