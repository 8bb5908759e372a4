/*
 * Plays clips in shuffled passes and lights the animator's highlight from a coroutine meanwhile.
 * The clip list itself is reordered, and currentIndex points at the next clip.
 */
#include "util/behaviours/PlayRandomAudioClipButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/behaviours/BehaviourSources.h"
#include "util/math/MathUtils.h"

namespace vandoria {

ENGINE_COPYABLE(PlayRandomAudioClipButton);

namespace {
const char* const kHighlight = "ScaleHighlight";
}

void PlayRandomAudioClipButton::PlayRandomClip() {
    if (clips.empty()) return;
    // The initial -1 forces a shuffle; with 3 clips, index 3 starts the next pass.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(clips.size())) {
        currentIndex = 0;
        MathUtils::Shuffle(clips);
    }
    lastClip = clips[static_cast<size_t>(currentIndex)];
    BehaviourSources::PlayDiscreteClip(lastClip);
    ++currentIndex;
    if (animator && lastClip) StartCoroutine(Highlight(lastClip->length));
}

engine::Routine PlayRandomAudioClipButton::Highlight(float seconds) {
    if (animator) animator->SetBool(kHighlight, true);
    co_await engine::Wait::Seconds(seconds);
    // Tested again because the animator may have gone during the wait.
    if (animator) animator->SetBool(kHighlight, false);
}

}  // namespace vandoria
