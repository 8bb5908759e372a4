/*
 * Gives ten tap-driven animals their data and the behaviour they share. Each Table() builds one
 * static setup on first use, and Setup() hands it to the base class. Start() turns the asset names
 * into clips, and OnMouseDown() draws a trigger, then sounds source 0 from those clips.
 */
#include "world/characters/TriggerCharacters.h"

#include "engine/assets/Resources.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

#include "core/bundles/ABManager.h"

namespace vandoria {

ENGINE_COPYABLE(Bat);
ENGINE_COPYABLE(Frog);
ENGINE_COPYABLE(Lion);
ENGINE_COPYABLE(Lizard);
ENGINE_COPYABLE(Monkey);
ENGINE_COPYABLE(Penguin);
ENGINE_COPYABLE(Rabbit);
ENGINE_COPYABLE(Rhino);
ENGINE_COPYABLE(Sealion);
ENGINE_COPYABLE(Zebra);

const TriggerCharacterSetup& Bat::Table() {
    // The empty bundle name sends Start() to the built-in resources, so this entry is a whole
    // path, not a bare asset name.
    static const TriggerCharacterSetup s{{"jump"}, "", {"AssetBundle/Experiences/Models/penguin/Sounds/penguin_1"}};
    return s;
}
const TriggerCharacterSetup& Frog::Table() {
    static const TriggerCharacterSetup s{{"jump", "eat_fly"}, "prefabs/experiences/frog", {"frog1", "frog2"}};
    return s;
}
const TriggerCharacterSetup& Lion::Table() {
    // The false is spelled out to reach the last field: a "sit" tap animates but returns before
    // any sound.
    static const TriggerCharacterSetup s{{"roar", "sit"}, "prefabs/experiences/lion", {"lion_roar_1"}, false, "roar"};
    return s;
}
const TriggerCharacterSetup& Lizard::Table() {
    static const TriggerCharacterSetup s{{"tongue"}, "prefabs/experiences/lizard", {"lizard_tongue_1"}};
    return s;
}
const TriggerCharacterSetup& Monkey::Table() {
    static const TriggerCharacterSetup s{{"jump"}, "prefabs/experiences/monkey", {"monkey_1", "monkey_2"}, true};
    return s;
}
const TriggerCharacterSetup& Penguin::Table() {
    static const TriggerCharacterSetup s{{"jump"}, "prefabs/experiences/penguin", {"penguin_1"}};
    return s;
}
const TriggerCharacterSetup& Rabbit::Table() {
    static const TriggerCharacterSetup s{
        {"jump_short", "jump_long"}, "prefabs/experiences/rabbit", {"rabbit_1", "rabbit_2"}, true};
    return s;
}
const TriggerCharacterSetup& Rhino::Table() {
    static const TriggerCharacterSetup s{{"eat"}, "prefabs/experiences/rhino", {"rhino_chew"}};
    return s;
}
const TriggerCharacterSetup& Sealion::Table() {
    static const TriggerCharacterSetup s{
        {"swim_around"}, "prefabs/experiences/sealion", {"sealion_sound_1", "sealion_sound_2"}, true};
    return s;
}
const TriggerCharacterSetup& Zebra::Table() {
    static const TriggerCharacterSetup s{{"kick"}, "prefabs/experiences/zebra", {"zebra_kick"}};
    return s;
}

void TriggerCharacter::Start() {
    NuvixCharacter::Start();
    const TriggerCharacterSetup& setup = Setup();
    clips.clear();
    for (const std::string& asset : setup.assets) {
        // A clip that cannot be fetched for want of a manager is stored as null, so later clips
        // keep their index.
        if (setup.bundle.empty())
            clips.push_back(engine::LoadAudioClip(asset));
        else
            clips.push_back(ABManager::instance ? ABManager::instance->GetAsset<engine::AudioClip>(setup.bundle, asset)
                                                : nullptr);
    }
    // These characters pick a clip at each tap, so the sources keep the clips they already have.
    if (setup.clipAtTap) return;
    for (size_t i = 0; i < clips.size() && i < sounds.size(); ++i)
        if (sounds[i]) sounds[i]->clip = clips[i];
}

void TriggerCharacter::OnMouseDown() {
    const TriggerCharacterSetup& setup = Setup();
    if (setup.triggers.empty()) return;
    // Relies on Range leaving out its upper bound: two triggers give Range(0, 2), so index 0 or 1.
    lastTrigger = setup.triggers[engine::Random::Range(0, static_cast<int>(setup.triggers.size()))];
    if (anim) anim->SetTrigger(lastTrigger);
    if (!setup.soundingTrigger.empty() && lastTrigger != setup.soundingTrigger) return;
    engine::AudioSource* s = Source(0);
    if (!s) return;
    // A null clip can be drawn here; the check before Play() then leaves the tap silent.
    if (setup.clipAtTap && !clips.empty()) s->clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
    if (s->clip) s->Play();
}

}  // namespace vandoria
