/*
 * Plays the companion's sounds by clip name, either from the clips loaded in Awake or from a list
 * the caller passes in. Plain sounds go through one audio source created in Awake, while talk goes
 * to the core's Speak component as a voice sequence. The name lookup of PlaySound and SetSound
 * also records the chosen clip, which is what GetAudioLength measures.
 */
#include "companion/world/CompanionWorldAudio.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "companion/voice/Speak.h"
#include "companion/voice/VoiceSeq.h"
#include "companion/world/CompanionWorldCore.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionWorldAudio);

void CompanionWorldAudio::Awake() {
    // PlayCompanionAudio plays every clip that matches, so an entry left over from an earlier load
    // would sound twice.
    audioList.clear();
    for (const std::string& path : engine::Resources::List(SOUNDS_FOLDER))
        if (engine::AudioClipPtr clip = engine::LoadAudioClip(path)) audioList.push_back(clip);
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    audioSorceCompanion = source;
}

void CompanionWorldAudio::PlayCompanionAudio(const std::string& name) {
    if (!audioSorceCompanion) return;
    for (const auto& clip : audioList)
        if (clip && clip->name == name) audioSorceCompanion->PlayOneShot(clip);
}

void CompanionWorldAudio::PlaySound(const std::string& name, const std::vector<engine::AudioClipPtr>& clips,
                                    bool talk) {
    engine::AudioClipPtr found;
    for (const auto& clip : clips)
        if (clip && clip->name == name) {
            found = clip;
            break;
        }
    // An unknown name changes nothing: the current sound plays on and the recorded clip stays.
    if (!found) return;
    currentAudioClip = found;
    if (talk) {
        // The spoken path does not need the audio source, so it comes before the test for one.
        CompanionWorldCore* core = GetComponent<CompanionWorldCore>();
        if (core && core->m_speak) core->m_speak->PlayVoiceSeq(std::make_shared<VoiceSeq>(found));
        return;
    }
    if (!audioSorceCompanion) return;
    // Stopping first makes this clip replace what the source plays, unlike PlayCompanionAudio,
    // which lays its clips on top.
    audioSorceCompanion->Stop();
    audioSorceCompanion->PlayOneShot(found);
}

void CompanionWorldAudio::PlaySound(const engine::AudioClipPtr& clip, bool talk) {
    if (!audioSorceCompanion) return;
    if (talk) {
        CompanionWorldCore* core = GetComponent<CompanionWorldCore>();
        if (core && core->m_speak && audioSorceCompanion->clip)
            core->m_speak->PlayVoiceSeq(std::make_shared<VoiceSeq>(audioSorceCompanion->clip));
    }
    audioSorceCompanion->Stop();
    // A null clip just leaves the source stopped. This overload does not change currentAudioClip.
    if (clip) audioSorceCompanion->PlayOneShot(clip);
}

void CompanionWorldAudio::SetSound(const std::string& name, const std::vector<engine::AudioClipPtr>& clips) {
    for (const auto& clip : clips)
        if (clip && clip->name == name) {
            // Selects without playing: the first match becomes the measured clip and the source's
            // own clip. With no match the earlier choice stays.
            currentAudioClip = clip;
            if (audioSorceCompanion) audioSorceCompanion->clip = clip;
            return;
        }
}

float CompanionWorldAudio::GetAudioLength() const { return currentAudioClip ? currentAudioClip->length : 1.0f; }

}  // namespace vandoria
