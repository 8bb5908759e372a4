/*
 * Finds clips in the sounds list by exact name, by position, at random or by an animation clip's
 * name. The list is its whole state, and callers must be ready for a null result.
 */
#include "games/pet/common/SoundsHandler.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(SoundsHandler);

engine::AudioClipPtr SoundsHandler::GetSound(const std::string& name) const {
    for (const auto& clip : sounds) {
        if (!clip) {
            engine::Debug::LogError("<audio><soundshandler> - NULL audioclip in SoundsHandler");
            continue;
        }
        if (clip->name == name) return clip;
    }
    return nullptr;
}

engine::AudioClipPtr SoundsHandler::GetSound(int num) const {
    if (sounds.empty() || num < 0 || num >= static_cast<int>(sounds.size())) return nullptr;
    return sounds[static_cast<size_t>(num)];
}

engine::AudioClipPtr SoundsHandler::GetRandomSound() const {
    if (sounds.empty()) return nullptr;
    // The index must stay below the size, so this counts on Range leaving out its upper end: 0 to
    // 2 for three clips.
    return sounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sounds.size())))];
}

engine::AudioClipPtr SoundsHandler::GetSoundByAnimation(const std::string& animationClipName,
                                                        bool returnDefaultOnNotFound) const {
    for (const auto& clip : sounds)
        if (clip && clip->name == animationClipName) return clip;
    // The fallback can itself be null if the first entry is empty.
    return returnDefaultOnNotFound && !sounds.empty() ? sounds.front() : nullptr;
}

}  // namespace vandoria
