#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioService.h"
#include "engine/scene/ObjectCopy.h"

namespace engine {

ENGINE_COPYABLE(AudioListener);

// Each class's table of virtual functions lives here, so using the class links this declaration.
AudioListener::~AudioListener() = default;

float AudioListener::volume() { return AudioService::Get().listenerVolume; }
void AudioListener::SetVolume(float v) { AudioService::Get().listenerVolume = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
bool AudioListener::pause() { return AudioService::Get().listenerPaused; }
void AudioListener::SetPause(bool paused) { AudioService::Get().listenerPaused = paused; }

}  // namespace engine
