#pragma once
// The voice of one citizen: the phrases it knows, its voice, when it speaks. Random
// citizens share one of five personalities (voice and loaded recordings); a placed citizen
// has its own phrases and voice. Recordings are fetched, cached and given the voice in the
// background (LoadAudio, citizens/voice/AINPCLoad.cpp).
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

#include "companion/citizens/NPC_Phrase.h"
#include "companion/citizens/voice/VoiceParams.h"

namespace vandoria {

class AIWorldChar;

class AINPC : public engine::Behaviour {
public:
    // A phrase and its recordings by language name; a name without a clip is loading.
    struct PhraseContainer {
        std::optional<NPC_Phrase> phrase;
        std::map<std::string, engine::AudioClipPtr> clips;
        PhraseContainer() = default;
        explicit PhraseContainer(NPC_Phrase p) : phrase(std::move(p)) {}
    };
    using Containers = std::vector<std::shared_ptr<PhraseContainer>>;

    struct VoiceParameters {
        float pitch = 0.0f;
        float formantShift = 0.0f;
        float roughness = 1.0f;
        float roughnessOctave = 0.5f;
    };
    using VoiceParams = vandoria::VoiceParams;

    static constexpr int PERSONALITIES = 5;
    static constexpr int maxThreads = 2;
    // Largest recording accepted from the sounds folder or the cache.
    static constexpr std::size_t MAX_RECORDING_BYTES = std::size_t{4} << 20;

    struct State {
        bool ready = false;  // soundsFolderURL and randomPhrases are set
        std::string soundsFolderURL;
        std::vector<NPC_Phrase> randomPhrases;
        std::array<Containers, PERSONALITIES> randomClips;
        std::optional<std::array<VoiceParameters, PERSONALITIES>> randomVoiceParameters;
        int counter = 0;
        // The worker job of a load (a setting, so a failing job can be put in its place).
        std::function<VoiceParams(VoiceParams)> voiceJob = &VoiceParams::Process;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::string& soundsFolderURL = state().soundsFolderURL;
    static inline std::vector<NPC_Phrase>& randomPhrases = state().randomPhrases;
    static inline std::array<Containers, PERSONALITIES>& randomClips = state().randomClips;
    static inline std::optional<std::array<VoiceParameters, PERSONALITIES>>& randomVoiceParameters =
        state().randomVoiceParameters;
    static inline int& counter = state().counter;
    static inline std::function<VoiceParams(VoiceParams)>& voiceJob = state().voiceJob;

    std::vector<NPC_Phrase> phrasesToSpeak;  // scene
    Containers clips;
    int personalityId = 0;
    engine::Ref<engine::AudioSource> audioSource;
    VoiceParameters voiceParameters;  // scene
    bool randomC = true;
    float minSpeakWait = 4.0f, maxSpeakWait = 5.0f;
    float speakProvability = 0.8f;
    float goAwayProvability = 0.4f;
    float loadingRadius = 5.0f;
    engine::Ref<AIWorldChar> m_aiWorldChar;
    float timeToSpeak = 0.0f;
    engine::Ref<engine::Transform> companionTransform;
    int lastPhraseIndex = 0;

    // Sets the statics up at first use (the sounds folder from the asset host setting).
    static void EnsureStatics();
    // The keys of randomPhrases, in order.
    static std::vector<std::string> GetRandomPhrases();
    // The language name the citizens load and play ("ES"...).
    static std::string CurrentLang();

    // Called when created: finds the movement component and the audio source.
    void Awake() override;
    // Called before the first frame: phrases, personality and voice.
    void Start() override;
    // Every frame: loads within reach, stops a voice switched off, speaks when touched.
    void Update() override;
    // Says the next ready phrase with the banner.
    void PlayAudio();
    void ShowNPC() {}

    // Admits one load of a container's phrase in `lang` (at most maxThreads at a time).
    engine::Routine LoadAudio(std::shared_ptr<PhraseContainer> phraseContainer, std::string lang);
    // Fetches (or reads from the cache), decodes and voices one recording, then calls `cb`
    // with the clip or `onerror`.
    static engine::Routine LoadAudio(std::string phrase, std::string lang, std::string txt, float formantVar,
                                     float octaveGrow, float octaveScale, std::function<void(engine::AudioClipPtr)> cb,
                                     std::function<void()> onerror);
    // "<data folder>/Resources/".
    static std::string CacheFolder();

private:
    bool ReadyFor(const PhraseContainer& c) const;
    static bool VoicesOff();
};

}  // namespace vandoria
