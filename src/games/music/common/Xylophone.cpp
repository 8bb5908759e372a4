/*
 * Turns the eight bar objects of a xylophone model into playable keys, and decides which label
 * language applies. SetUpBars finds each bar by name, gives it a sound source and a Key, and
 * returns the keys by bar index.
 */
#include "games/music/common/Xylophone.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"

#include "core/data/DataManager.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

std::vector<engine::Ref<Key>> Xylophone::SetUpBars(engine::GameObject* xylophone, VFS& vfs, KeyOwner* owner) {
    // Sized up front so that slot i stays bar i even when an earlier bar is missing; callers must
    // expect empty slots.
    std::vector<engine::Ref<Key>> keys(BARS);
    if (!xylophone) return keys;
    for (int i = 0; i < BARS; ++i) {
        engine::Transform* bar = SceneUtils::GetObject(xylophone->transform(), BarName(i));
        if (!bar) {
            engine::Debug::LogError("<xylophone> no bar " + BarName(i));
            continue;
        }
        auto* source = bar->gameObject()->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->clip = vfs.Get<engine::AudioClip>(std::string("Sounds/Notes/") + Key::keyAudioNames[i]);
        auto* key = bar->gameObject()->AddComponent<Key>();
        key->parent = owner;
        key->index = i;
        key->audio = source;
        keys[static_cast<size_t>(i)] = key;
    }
    return keys;
}

bool Xylophone::EnglishLabels() {
    return DataManager::lang == LANGUAGE::EN ||
           (DataManager::lang == LANGUAGE::AR && DataManager::lang_ext == LANGUAGE::EN);
}

}  // namespace vandoria
