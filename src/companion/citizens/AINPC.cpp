/*
 * Gives a citizen its phrases and voice, then decides frame by frame when it speaks. Start picks
 * the phrase containers, Update starts background loads for them while the companion is near, and
 * PlayAudio plays a recording those loads have delivered. Random citizens of one personality hold
 * pointers to the same containers in the static state, so a recording loaded for one serves the
 * others. Speaking depends on AIWorldChar's touched flag, and a citizen that stays silent may be
 * sent walking instead.
 */
#include "companion/citizens/AINPC.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "companion/citizens/AIWorldChar.h"
#include "companion/world/CompanionWorldLinks.h"
#include "core/bundles/BundleConstants.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UINPCMessage.h"

namespace vandoria {

ENGINE_COPYABLE(AINPC);

namespace {

const char* const kRandomPhrases[] = {"hello",
                                      "nuvix_lets_play",
                                      "companion_hint_randomizer_fun",
                                      "companion_hint_intra_roller_coaster",
                                      "companion_hint_inter_park_swing",
                                      "companion_hint_portal_uncovered_go_learn",
                                      "companion_hint_jumper_want_jump_jump",
                                      "npc_pool_1"};

}  // namespace

void AINPC::EnsureStatics() {
    State& s = state();
    // The flag is set before the work, so this runs once even when the build environment is not in
    // the table and the folder stays empty. A folder set beforehand is kept.
    if (s.ready) return;
    s.ready = true;
    if (s.soundsFolderURL.empty()) {
        const auto envs = BundleConstants::environments();
        auto it = envs.find(BundleConstants::BuildEnvironment);
        if (it != envs.end()) s.soundsFolderURL = it->second.Url + "/Resources/NPC+Sounds/";
    }
    s.randomPhrases.clear();
    for (const char* key : kRandomPhrases)
        s.randomPhrases.emplace_back(key, PHARSES_FROM::textCompanion, TimeOfTheDay::NONE);
}

std::vector<std::string> AINPC::GetRandomPhrases() {
    EnsureStatics();
    std::vector<std::string> keys;
    for (const NPC_Phrase& p : randomPhrases) keys.push_back(p.phrase);
    return keys;
}

std::string AINPC::CurrentLang() { return std::string(LanguageName(DataManager::lang)); }

bool AINPC::VoicesOff() { return CompanionWorldLinks::world && !CompanionWorldLinks::world->enableVoices(); }

void AINPC::Awake() {
    m_aiWorldChar = GetComponent<AIWorldChar>();
    audioSource = GetComponent<engine::AudioSource>();
}

void AINPC::Start() {
    EnsureStatics();
    if (randomC) {
        personalityId = engine::Random::Range(0, PERSONALITIES);
        // The first citizen of a personality fills the shared list. Later ones copy the pointers,
        // not the containers, so they see the same recordings.
        Containers& shared = randomClips[static_cast<size_t>(personalityId)];
        if (shared.empty())
            for (const NPC_Phrase& p : randomPhrases) shared.push_back(std::make_shared<PhraseContainer>(p));
        clips = shared;
        if (!randomVoiceParameters) {
            std::array<VoiceParameters, PERSONALITIES> made;
            for (VoiceParameters& v : made) {
                const float r = engine::Random::Range(0.2f, 0.6f);
                const float u = engine::Random::Range(0.0f, 1.0f);
                // The exponent's sign comes from u, its size from r: r = 0.5 gives a shift of
                // about 1.41 when u is at least 0.5, otherwise about 0.71. Equal steps up and down
                // are thus equally likely.
                v.formantShift = std::pow(2.0f, 2.0f * u - 1.0f >= 0.0f ? r : -r);
                v.roughnessOctave = 2.0f;
                v.roughness = engine::Random::Range(0.0f, 0.2f);
                v.pitch = engine::Random::Range(1.1f, 1.5f);
            }
            randomVoiceParameters = made;
        }
        voiceParameters = (*randomVoiceParameters)[static_cast<size_t>(personalityId)];
    } else {
        clips.clear();
        for (const NPC_Phrase& p : phrasesToSpeak) clips.push_back(std::make_shared<PhraseContainer>(p));
    }
    if (audioSource) audioSource->pitch = voiceParameters.pitch;
    lastPhraseIndex = clips.empty() ? 0 : engine::Random::Range(0, static_cast<int>(clips.size()));
}

// Without a world the time counts as NONE, which leaves just the phrases that are not tied to a
// time of day.
bool AINPC::ReadyFor(const PhraseContainer& c) const {
    if (!c.phrase) return false;
    const TimeOfTheDay now =
        CompanionWorldLinks::world ? CompanionWorldLinks::world->timeOfTheDay() : TimeOfTheDay::NONE;
    return c.phrase->time == TimeOfTheDay::NONE || c.phrase->time == now;
}

void AINPC::Update() {
    timeToSpeak -= engine::Time::deltaTime();
    if (!companionTransform) {
        engine::GameObject* companion = engine::GameObject::FindWithTag("COMPANION");
        companionTransform = companion ? companion->transform() : nullptr;
    }
    if (!companionTransform) return;

    const engine::Vector3 d = companionTransform->position() - transform()->position();
    // Squared lengths are compared, which saves a root: a radius of 5 means below 25. An entry for
    // the language blocks another load even while its clip is still null.
    if (glm::dot(glm::vec3(d), glm::vec3(d)) < loadingRadius * loadingRadius) {
        const std::string lang = CurrentLang();
        for (const std::shared_ptr<PhraseContainer>& c : clips)
            if (c && ReadyFor(*c) && !c->clips.contains(lang)) StartCoroutine(LoadAudio(c, lang));
    }

    if (VoicesOff() && audioSource && audioSource->isPlaying()) audioSource->Stop();

    if (!m_aiWorldChar || !m_aiWorldChar->touchedByCompanion || VoicesOff() || timeToSpeak >= 0.0f) return;
    timeToSpeak = engine::Random::Range(minSpeakWait, maxSpeakWait);
    if (audioSource && !audioSource->isPlaying()) {
        const float v = engine::Random::Range(0.0f, 1.0f);
        // A placed citizen speaks whatever the draw. With the default values a random one speaks
        // in 80% of the draws, and the rest go on to the 40% chance of leaving, about 8% in all. A
        // citizen whose source is still playing goes straight to that chance.
        if (v < speakProvability || !randomC) {
            PlayAudio();
            return;
        }
    }
    if (engine::Random::Range(0.0f, 1.0f) < goAwayProvability) m_aiWorldChar->GoAway();
}

void AINPC::PlayAudio() {
    if (VoicesOff()) return;
    const std::string lang = CurrentLang();
    const int n = static_cast<int>(clips.size());
    std::shared_ptr<PhraseContainer> chosen;
    engine::AudioClipPtr clip;
    // Tries each phrase at most once, starting after the last one said and wrapping round. With 3
    // phrases and last index 2 the order is 0, 1, 2. An empty list skips the loop, so the modulo
    // never divides by zero.
    for (int tries = 0; tries < n && !chosen; ++tries) {
        lastPhraseIndex = (lastPhraseIndex + 1) % n;
        const auto& c = clips[static_cast<size_t>(lastPhraseIndex)];
        if (!c || !ReadyFor(*c)) continue;
        auto it = c->clips.find(lang);
        if (it != c->clips.end() && it->second) {
            chosen = c;
            clip = it->second;
        }
    }
    if (!chosen) {
        engine::Debug::Log("<npc> - No phrase found");
        return;
    }
    if (audioSource) {
        audioSource->clip = clip;
        audioSource->Play();
    }
    // Added to the wait Update has just drawn, so the pause counts from the end of the recording:
    // 4.5 s plus a 2 s clip gives 6.5 s.
    timeToSpeak += clip->length;
    if (ViewManager::instance) {
        if (auto* banner = dynamic_cast<UINPCMessage*>(ViewManager::instance->bannerNPC.get())) {
            banner->SetLinesByLeght(chosen->phrase->GetText());
            banner->ShowMessage(clip->length);
        }
    }
}

}  // namespace vandoria
