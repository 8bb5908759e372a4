/*
 * Starts sounds without waiting for them: one function hands back the clip's length, the other the
 * clip itself, so a caller can time its next step.
 */
#include "activity/rounds/RoundSounds.h"

#include "engine/core/Debug.h"

#include "activity/host/ActivityManager.h"
#include "core/data/DataManager.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

float PlayRoundClip(engine::AudioSource* source, const engine::AudioClipPtr& clip, const std::string& code,
                    const std::string& what) {
    if (!clip || !source) {
        engine::Debug::LogWarning("<" + code + "> NULL " + what);
        return 0.0f;
    }
    source->Stop();
    source->clip = clip;
    source->Play();
    return clip->length;
}

engine::AudioClipPtr PlayNextCongrat(UICompanionMessage* banner) {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return nullptr;
    host->NextCongrat();
    // Read only after NextCongrat, since that call moves the host on; without a voice or clip, the
    // host has still been advanced but the banner stays untouched.
    if (!host->audioCompanion || !host->audioCompanion->clip) return nullptr;
    engine::AudioClipPtr clip = host->audioCompanion->clip;
    host->audioCompanion->Play();
    if (banner) {
        banner->SetOneLineExpresion(DataManager::GetTextCompanion(clip->name));
        banner->ShowMessage(0, false);
    }
    return clip;
}

}  // namespace vandoria
