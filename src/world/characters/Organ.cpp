/*
 * Turns the organ model's keys into playable ones and moves them on a damped spring. Organ::Start
 * finds the keys by name and gives each a collider, an Organ_Key and a source with its note; after
 * that each key handles its own touches and movement. The organ's clips must be filled before
 * Start runs, since the notes are taken from them there.
 */
#include "world/characters/Organ.h"

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "world/characters/CharacterSources.h"

namespace vandoria {

ENGINE_COPYABLE(Organ);
ENGINE_COPYABLE(Organ_Key);

void Organ::Start() {
    NuvixCharacter::Start();
    struct Row {
        const char* group;
        const char* key;
        int first;
    };
    for (const Row& row :
         {Row{"keys_white_top", "key_white_top_0", 1}, Row{"keys_white_bottom", "keys_white_bottom_0", 4}}) {
        engine::Transform* keys = transform()->Find(row.group);
        if (!keys) continue;
        for (int n = 1; n <= 4; ++n) {
            engine::Transform* key = keys->Find(row.key + std::to_string(n));
            if (!key) continue;
            if (!key->GetComponent<engine::BoxCollider>()) key->gameObject()->AddComponent<engine::BoxCollider>();
            // Must come before AddKeySound, which fetches this component and uses it without a
            // null test.
            key->gameObject()->AddComponent<Organ_Key>();
            // The third bottom key takes clip 4 + 3 - 1 = 6.
            AddKeySound(key->gameObject(), row.first + n - 1);
        }
    }
}

void Organ::AddKeySound(engine::GameObject* key, int index) {
    AddAudioSources(key, 1);
    auto* k = key->GetComponent<Organ_Key>();
    std::vector<engine::AudioSource*> sources = key->GetComponents<engine::AudioSource>();
    k->sounds.assign(sources.begin(), sources.end());
    if (!sources.empty() && index < static_cast<int>(clips.size())) sources[0]->clip = clips[index];
    if (CharacterSources::addMusicNotes)
        CharacterSources::addMusicNotes(gameObject(), sources, NOTES_POSITION, engine::Vector3::zero());
}

void Organ_Key::Start() {
    std::vector<engine::AudioSource*> sources = gameObject()->GetComponents<engine::AudioSource>();
    sounds.assign(sources.begin(), sources.end());
    sp = transform()->localPosition;
}

void Organ_Key::OnMouseDown() {
    pressed = true;
    engine::AudioSource* s = Source(0);
    if (s && s->clip && !s->isPlaying()) s->Play();
}

// Damps the speed, moves by it, then closes the fraction K of the remaining distance. From rest at
// height 0, a press aims at -0.02 and the first step reaches -0.016 with KsP at 0.8.
void Organ_Key::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    v = v * (1.0f - Kd);
    const float y = engine::Vector3(transform()->localPosition).y;
    P = y + v * dt;
    const float target = pressed ? sp.y - key_h : sp.y;
    const float K = pressed ? KsP : Ks;
    P = P + (target - P) * K;
    v = (P - y) / dt;
    transform()->localPosition = engine::Vector3(sp.x, P, sp.z);
}

}  // namespace vandoria
