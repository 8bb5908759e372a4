// The host's congratulations and effect sounds.
#include "engine/assets/Resources.h"

#include "activity/host/ActivityManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"

namespace vandoria {

namespace {
// Every clip of a built-in folder of the current language, in listing order.
std::vector<engine::AudioClipPtr> ClipsOfLanguageFolder(const std::string& folder) {
    std::vector<engine::AudioClipPtr> clips;
    // The language name is appended directly, so folder must end with a slash. Paths that yield no
    // clip are skipped, which keeps null clips out of the list.
    for (const std::string& path : engine::Resources::List(folder + std::string(LanguageName(DataManager::lang)) + "/"))
        if (engine::AudioClipPtr clip = engine::LoadAudioClip(path)) clips.push_back(clip);
    return clips;
}

// A new clip on a source starts from its beginning.
void PutClip(engine::AudioSource& source, const engine::AudioClipPtr& clip) {
    source.Stop();
    source.clip = clip;
}
}  // namespace

// Reloads the clips for the language now set and restarts the rotation, so it has to run again
// after a language change.
void ActivityManager::PrepareCongratsCompanion() {
    companionCongrats = ClipsOfLanguageFolder("Companion/Sounds/Congrats/");
    DisorderAudioClips(companionCongrats);
    currentCongrat = 0;
}

// Loads the next clip without playing it and moves the index on, even when there is no source.
// Three clips come in the order 0, 1, 2, 0.
void ActivityManager::NextCongrat() {
    if (companionCongrats.empty()) return;
    if (currentCongrat < 0 || currentCongrat >= static_cast<int>(companionCongrats.size())) currentCongrat = 0;
    if (audioCompanion) PutClip(*audioCompanion, companionCongrats[currentCongrat]);
    if (++currentCongrat >= static_cast<int>(companionCongrats.size())) currentCongrat = 0;
}

// With no congratulations loaded, the source plays whatever clip it already holds.
void ActivityManager::PlayCongratsSound() {
    NextCongrat();
    if (audioCompanion) audioCompanion->Play();
}

void ActivityManager::PrepareSpecialCongratsCompanion() {
    // Loaded once: later calls keep the list even if the language has changed, while an empty list
    // is tried again.
    if (!companionSpecialCongrats.empty()) return;
    companionSpecialCongrats = ClipsOfLanguageFolder("Companion/Sounds/Congrats Specials/");
}

// Only places the clip; starting it is left to the caller. An index out of range leaves the source
// as it was.
void ActivityManager::SetSpecial(size_t index) {
    if (index < companionSpecialCongrats.size() && audioCompanion)
        PutClip(*audioCompanion, companionSpecialCongrats[index]);
}

void ActivityManager::PlayEffect(const engine::AudioClipPtr& clip) {
    if (!audioEffect) return;
    // All effects share one source, so a new effect cuts off the one still playing.
    PutClip(*audioEffect, clip);
    audioEffect->Play();
}

}  // namespace vandoria
