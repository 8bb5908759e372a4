/*
 * Gives characters sound playback by index, a random picker that avoids repeats and a message that
 * starts the environment sound. PlayClip passes through PlayClipDelayed with no delay, so both
 * follow the same checks. A source or clip index out of range plays nothing.
 */
#include "world/characters/NuvixCharacter.h"

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(NuvixCharacter);

void NuvixCharacter::AddAudioSources(engine::GameObject* obj, int num) {
    if (!obj) return;
    for (int i = 0; i < num; ++i) obj->AddComponent<engine::AudioSource>()->playOnAwake = false;
}

void NuvixCharacter::PlayEnvironmentSound() {
    if (audioEnv && audioEnv->clip) audioEnv->Play();
}

void NuvixCharacter::OnMessage(const std::string& name, const std::any&) {
    if (name == "PlayEnvironmentSound") PlayEnvironmentSound();
}

// Draws again until the number differs from the last one: after 1 of 3 it gives 0 or 2. Fewer than
// two choices must return early, or the loop might not end.
int NuvixCharacter::GetRandomAnimation(int numAnim) {
    if (numAnim < 2) return lastNumAnimation = 0;
    int n = engine::Random::Range(0, numAnim);
    while (n == lastNumAnimation) n = engine::Random::Range(0, numAnim);
    return lastNumAnimation = n;
}

engine::AudioSource* NuvixCharacter::Source(int i) const {
    return i >= 0 && i < static_cast<int>(sounds.size()) ? sounds[i].get() : nullptr;
}

engine::AudioClip* NuvixCharacter::Clip(int n) const {
    return n >= 0 && n < static_cast<int>(clips.size()) ? clips[n].get() : nullptr;
}

void NuvixCharacter::PlayClip(int src, int n) { PlayClipDelayed(src, n, 0.0f); }

void NuvixCharacter::PlayClipDelayed(int src, int n, float delay) {
    engine::AudioSource* s = Source(src);
    if (!s || n < 0 || n >= static_cast<int>(clips.size())) return;
    s->clip = clips[n];
    if (!s->clip) return;
    if (delay > 0.0f)
        s->PlayDelayed(delay);
    else
        s->Play();
}

}  // namespace vandoria
