#pragma once
// The spoken instructions of a free game or challenge: its clips loaded once, an
// instruction shown in the companion banner while its clip plays on this object's own
// source (no lip-sync), the shared congratulation, the score as the coins won and the
// close through the finish view.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "companion/game/ClipLocator.h"

namespace vandoria {

class Companion_System_Common : public engine::Behaviour {
public:
    // Seconds between the congratulation and the finish view.
    static constexpr float FINISH_VIEW_DELAY = 2.0f;

    std::vector<engine::AudioClipPtr> instructionsCompanion;  // in load order
    engine::Ref<engine::AudioSource> audioSource;             // this object's source

    // Called when created: takes the audio source of its own object.
    void Awake() override;

    // Appends the clips named in `audiosToLoad`, in order: from `vfs` when given, else from
    // the asset-bundle manager's bundle `path` + "/" + the current language. Each name logs
    // whether it was found; with neither a locator nor a manager a warning says so and every
    // name is not found.
    void PrepareInstructions(const std::vector<std::string>& audiosToLoad, const std::string& path, ClipLocator* vfs);
    // Shows the activities text of key `audio` in the companion banner (two lines) for
    // `duration` seconds and plays the first loaded clip of that name, if any.
    void Message(const std::string& audio, int duration);
    // Message with a name drawn from `audios`; an empty list does nothing.
    void MessageRandom(const std::vector<std::string>& audios, int duration);
    // Stops the source, then plays `a` once on it.
    void PlayAudio(const engine::AudioClipPtr& a);
    // The host's next congratulation, played on its companion source.
    void PlayCongratsSound();
    // The congratulation, then the host's finish view after FINISH_VIEW_DELAY seconds.
    void ShowCongratsView();
    // A positive score becomes the coins the current activity won by play; else nothing.
    void SaveScore(int score);

private:
    engine::Routine FinishAfterDelay();
};

}  // namespace vandoria
