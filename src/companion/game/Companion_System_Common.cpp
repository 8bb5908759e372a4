/*
 * Loads a game's instruction clips into one list, then shows and speaks them by name.
 * PrepareInstructions has to run before Message can find a clip, though the banner text appears
 * without one. The closing steps, which are the congratulation, the finish view and the coins, are
 * passed to the activity manager and do nothing while there is none.
 */
#include "companion/game/Companion_System_Common.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria {

ENGINE_COPYABLE(Companion_System_Common);

namespace {
// The language part of a bundle path: "ES", "EN", "AR", "PT", or "none".
std::string LanguageFolder() {
    // The null language has its own folder name, so the path still ends in a language part.
    return DataManager::lang == LANGUAGE::_null ? "none" : std::string(LanguageName(DataManager::lang));
}
}  // namespace

void Companion_System_Common::Awake() {
    audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
}

void Companion_System_Common::PrepareInstructions(const std::vector<std::string>& audiosToLoad, const std::string& path,
                                                  ClipLocator* vfs) {
    // Said once per call, ahead of the separate error that each name logs below.
    if (!vfs && !ABManager::instance && !audiosToLoad.empty())
        engine::Debug::LogWarning("<companion> No asset locator and no asset-bundle manager for " + path);
    for (const std::string& name : audiosToLoad) {
        engine::AudioClipPtr clip;
        // A given locator is the only source tried: a clip it misses is not looked up in the
        // bundles.
        if (vfs) {
            clip = vfs->GetAudioClip(name, false);
        } else if (ABManager::instance) {
            clip = ABManager::instance->GetAsset<engine::AudioClip>(path + "/" + LanguageFolder(), name);
        }
        if (clip) {
            engine::Debug::Log("=== Audio Found : " + clip->name);
            // Clips are added to those of earlier calls, so loading the same names twice leaves
            // duplicates, of which Message plays the first.
            instructionsCompanion.push_back(clip);
        } else {
            engine::Debug::LogError("=== Audio NOT Found : " + name);
        }
    }
}

void Companion_System_Common::Message(const std::string& audio, int duration) {
    engine::AudioClipPtr clip;
    for (const auto& c : instructionsCompanion) {
        // Compares the clip's own name and not the name it was requested by, so a clip whose own
        // name differs from its key stays silent.
        if (c && c->name == audio) {
            clip = c;
            break;
        }
    }
    // Text and sound are independent: a missing banner does not stop the clip, and a missing clip
    // does not stop the text.
    if (ViewManager::instance) {
        if (auto* banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())) {
            banner->SetDobleLineSize(DataManager::GetTextActivities(audio));
            banner->ShowMessage(static_cast<float>(duration), false);
        }
    }
    if (clip) PlayAudio(clip);
}

void Companion_System_Common::MessageRandom(const std::vector<std::string>& audios, int duration) {
    // With no names there is no index to draw, and reading the list would go out of bounds.
    if (audios.empty()) return;
    // Relies on the integer range leaving out its upper end: three names give index 0, 1 or 2.
    Message(audios[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(audios.size())))], duration);
}

void Companion_System_Common::PlayAudio(const engine::AudioClipPtr& a) {
    if (!audioSource) return;
    // Ends the previous instruction first, so that two voices do not overlap.
    audioSource->Stop();
    audioSource->PlayOneShot(a);
}

void Companion_System_Common::PlayCongratsSound() {
    if (ActivityManager::instance) ActivityManager::instance->PlayCongratsSound();
}

void Companion_System_Common::ShowCongratsView() {
    PlayCongratsSound();
    // The wait runs as a routine, so this method returns at once while the sound plays.
    StartCoroutine(FinishAfterDelay());
}

engine::Routine Companion_System_Common::FinishAfterDelay() {
    co_await engine::Wait::Seconds(FINISH_VIEW_DELAY);
    // Looked up again after the wait, since the manager may have gone in the meantime.
    if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
}

void Companion_System_Common::SaveScore(int score) {
    if (score <= 0 || !ActivityManager::instance) return;
    // Replaces the amount and does not add to it: saving 5 and then 3 leaves 3.
    if (Coins* coins = ActivityManager::instance->coins.get()) coins->coinsWonByPlay = score;
}

}  // namespace vandoria
