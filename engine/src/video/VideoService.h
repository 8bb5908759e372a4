#pragma once
#include <vector>

#include "engine/scene/Player.h"

namespace engine {

class VideoPlayer;

// The current player's enabled video players, advanced after LateUpdate.
class VideoService : public PlayerService {
public:
    VideoService();
    ~VideoService() override;
    static VideoService& Get();
    static VideoService* TryGet();
    void Add(VideoPlayer* vp);
    void Remove(VideoPlayer* vp);

private:
    void Run();
    Player* player_;
    int hook_ = 0;
    std::vector<VideoPlayer*> players_;
};

}  // namespace engine
