#pragma once
#include "engine/scene/Component.h"

namespace engine {

// The ears of the scene. Its volume and pause are global, per player.
class AudioListener : public Behaviour {
public:
    ~AudioListener() override;
    // 0..1, applied to every source (unless it ignores the listener's volume).
    static float volume();
    static void SetVolume(float v);
    // While paused, sources hold where they are (unless they ignore the listener's pause).
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
