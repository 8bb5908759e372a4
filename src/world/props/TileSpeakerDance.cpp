/*
 * Chooses one music clip per speaker and loops it. The main speaker, recognised by its object
 * name, draws from the bundle, while any other speaker finds it by that name and takes the clip
 * its audio source holds.
 */
#include "world/props/TileSpeakerDance.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/bundles/ABManager.h"

namespace vandoria {

ENGINE_COPYABLE(TileSpeakerDance);

void TileSpeakerDance::Start() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    engine::AudioClipPtr chosen;
    if (gameObject()->name == MAIN_SPEAKER) {
        if (ABManager::instance) {
            const auto clips = ABManager::instance->GetList<engine::AudioClip>(BUNDLE);
            const int n = static_cast<int>(clips.size());
            // Kept as found: the draw stops at count - 2; one clip is taken, none is silence.
            if (n == 1)
                chosen = clips[0];
            else if (n > 1)
                chosen = clips[static_cast<size_t>(engine::Random::Range(0, n - 1))];
        }
    } else if (engine::GameObject* main = engine::GameObject::Find(MAIN_SPEAKER)) {
        // The clip is read once, so the main speaker must have set its own by now; a null here
        // leaves this speaker silent, as nothing tries again later.
        if (auto* src = main->GetComponent<engine::AudioSource>()) chosen = src->clip;
    }
    if (!chosen) return;
    audioSource->clip = chosen;
    audioSource->loop = true;
    audioSource->Play();
}

}  // namespace vandoria
