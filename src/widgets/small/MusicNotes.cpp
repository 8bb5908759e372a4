/*
 * Creates the effect from its template and ties its particle system to a list of audio sources.
 * `Start` looks the system up and `Update` compares the two playing states each frame, so sources
 * may start and stop without telling this component.
 */
#include "widgets/small/MusicNotes.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/assets/VFS.h"
#include "widgets/small/SmallTemplates.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(MusicNotes);

MusicNotes* MusicNotes::addMusicNotes(GameObject* ob, const std::vector<AudioSource*>& audios, Vector3 pos,
                                      Vector3 rot) {
    // The builder has to be registered before the template is instantiated; repeating the call
    // changes nothing.
    SmallTemplates::Register();
    VFS builtIn("");
    const ObjectTemplatePtr effect = builtIn.Get<ObjectTemplate>(PREFAB_PATH);
    GameObject* made = effect ? ObjectTemplates::Instantiate(*effect) : nullptr;
    if (!made) {
        Debug::LogError(std::string("MusicNotes: no template at ") + PREFAB_PATH);
        return nullptr;
    }
    auto* notes = made->AddComponent<MusicNotes>();
    // Without an owner these stay world values.
    made->transform()->SetPosition(pos);
    made->transform()->SetEulerAngles(rot);
    // Under the owner, the given values become its local ones.
    if (ob) made->transform()->SetParent(ob->transform(), false);
    // Null entries are accepted here, as `Update` skips them.
    for (AudioSource* a : audios) notes->audio_sources.emplace_back(a);
    return notes;
}

void MusicNotes::Start() { particles = GetComponentInChildren<ParticleSystem>(); }

void MusicNotes::Update() {
    if (!particles) return;
    bool playing = false;
    for (const auto& s : audio_sources)
        if (s && s->isPlaying()) {
            playing = true;
            break;
        }
    // Play and Stop are called only when the two states differ, not again on every frame.
    if (playing && !particles->isPlaying())
        particles->Play();
    else if (!playing && particles->isPlaying())
        particles->Stop();
}

}  // namespace vandoria
