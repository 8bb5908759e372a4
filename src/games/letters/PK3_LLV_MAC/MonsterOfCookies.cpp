/*
 * Voices and animates the monster through one audio source that carries either the idle loop or a
 * reaction's clip. Init fetches the clips and starts the loop; Eat, Angry and React each stop it,
 * set an animator trigger, wait out their clips and start it again. The `update` flag ties them to
 * the countdown in Update: it starts false, a reaction clears it on entry and sets it at its end,
 * so time spent reacting is not counted.
 */
#include "games/letters/PK3_LLV_MAC/MonsterOfCookies.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/rounds/RoundLocator.h"

namespace vandoria {

ENGINE_COPYABLE(MonsterOfCookies);

using engine::AudioClipPtr;
namespace Wait = engine::Wait;

namespace {
// Range leaves out its upper bound, so the index stays inside the list; an empty list gives null,
// which Play and Length both accept.
AudioClipPtr AnyOf(const std::vector<AudioClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}
// A missing clip counts as 0 s, so a reaction without sound still runs through to its end.
float Length(const AudioClipPtr& c) { return c ? c->length : 0.0f; }
}  // namespace

void MonsterOfCookies::Awake() {
    animtr = GetComponentInChildren<engine::Animator>();
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    triggerRandomAnimation = static_cast<float>(engine::Random::Range(7, 20));
}

void MonsterOfCookies::Update() {
    if (!update) return;
    triggerRandomAnimation -= engine::Time::deltaTime();
    if (triggerRandomAnimation >= 0) return;
    // Rearmed before the checks below, so a turn dropped during eating costs a whole new countdown
    // of 7 to 19 s.
    triggerRandomAnimation = static_cast<float>(engine::Random::Range(7, 20));
    if (animtr && animtr->GetCurrentAnimatorStateInfo(0).IsName("monster_of_letters_eating")) return;
    if (engine::Random::Range(0, 2) == 0)
        StartCoroutine(Hungry());
    else
        StartCoroutine(Burp());
}

void MonsterOfCookies::Init(VFS& vfs) {
    auto clip = [&vfs](const std::string& name) { return vfs.Get<engine::AudioClip>(name); };
    const std::string lang = RoundLocator::Lang();
    eatingClips = {clip("Sounds/monster_eating_01")};
    angryClips = {clip("Sounds/monster_angry_01")};
    hungryClips = {clip("Sounds/monster_hungry_01")};
    burpClips = {clip("Sounds/monster_burp_01")};
    idleClip = clip("Sounds/monster_idle_01");
    happyPhraseClips = {clip("Sounds/" + lang + "/monster_oh_i_like_this"), clip("Sounds/" + lang + "/monster_wonderful"),
                        clip("Sounds/" + lang + "/monster_yum_so_tasty")};
    angryPhraseClips = {clip("Sounds/" + lang + "/monster_argh_i_dont_like_this")};
    PlayIdleSound();
}

// Replaces whatever the source was playing; a null clip leaves it silent.
void MonsterOfCookies::Play(const AudioClipPtr& clip, bool loop) {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->clip = clip;
    audioSource->loop = loop;
    if (clip) audioSource->Play();
}

void MonsterOfCookies::PlayIdleSound() { Play(idleClip, true); }

void MonsterOfCookies::SetSoftVolume() {
    if (audioSource) audioSource->volume = 0.15f;
}

void MonsterOfCookies::SetNormalVolume() {
    if (audioSource) audioSource->volume = 1.0f;
}

engine::Routine MonsterOfCookies::Eat() {
    update = false;
    // Pushes the next idle reaction back: with 2 s left on the countdown, 5 s remain once `update`
    // is true again.
    triggerRandomAnimation += 3.0f;
    if (audioSource) audioSource->Stop();
    if (animtr) animtr->SetTrigger("eat");
    co_await Wait::Seconds(1.0f);
    const AudioClipPtr eating = AnyOf(eatingClips);
    Play(eating, false);
    co_await Wait::Seconds(Length(eating));
    const AudioClipPtr happy = AnyOf(happyPhraseClips);
    Play(happy, false);
    co_await Wait::Seconds(Length(happy));
    PlayIdleSound();
    update = true;
}

engine::Routine MonsterOfCookies::Angry() {
    update = false;
    triggerRandomAnimation += 3.0f;
    if (audioSource) audioSource->Stop();
    if (animtr) animtr->SetTrigger("angry");
    const AudioClipPtr angry = AnyOf(angryClips);
    Play(angry, false);
    // PlayOneShot lays the phrase over the angry clip, where Play would have replaced it.
    if (audioSource) audioSource->PlayOneShot(AnyOf(angryPhraseClips));
    co_await Wait::Seconds(Length(angry));
    PlayIdleSound();
    update = true;
}

// Shared body of Burp and Hungry. It keeps only the pointers, so `trigger` and `clips` must
// outlive the routine, as a literal and a member list do.
engine::Routine MonsterOfCookies::React(const char* trigger, std::vector<AudioClipPtr>* clips) {
    update = false;
    if (audioSource) audioSource->Stop();
    if (animtr) animtr->SetTrigger(trigger);
    const AudioClipPtr c = AnyOf(*clips);
    Play(c, false);
    co_await Wait::Seconds(Length(c));
    PlayIdleSound();
    update = true;
}

engine::Routine MonsterOfCookies::Burp() { return React("burp", &burpClips); }
engine::Routine MonsterOfCookies::Hungry() { return React("hungry", &hungryClips); }

}  // namespace vandoria
