#pragma once
// The few calls every game makes of the shared banner, the clips and the language.
#include <string>

#include "engine/audio/AudioClip.h"

#include "activity/host/AudioManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

// The companion's banner of the running view manager, or null.
inline UICompanionMessage* TheBanner() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}

// A clip's length in seconds, 0 for none.
inline float Length(const engine::AudioClipPtr& clip) { return clip ? clip->length : 0.0f; }

// Plays a clip on the shared audio manager; nothing for none.
inline void Play(const engine::AudioClipPtr& clip) {
    if (clip && AudioManager::instance) AudioManager::instance->PlayClip(clip);
}

// Shows `text` on the companion's banner at the top for `seconds` (0: until hidden) and plays
// its clip.
inline void SayOnTopBanner(const engine::AudioClipPtr& clip, const std::string& text, float seconds) {
    if (UICompanionMessage* banner = TheBanner()) {
        banner->PutInTop();
        banner->SetDobleLineSize(text);
        banner->ShowMessage(seconds);
    }
    Play(clip);
}

// The language's name for content paths, "none" before one is chosen.
inline std::string LangName() {
    return DataManager::lang == LANGUAGE::_null ? "none" : std::string(LanguageName(DataManager::lang));
}

}  // namespace vandoria
