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

const TriggerCharacterSpec& Bat::Table() {
    static const TriggerCharacterSpec s{{"jump"}, "", {"AssetBundle/Experiences/Models/penguin/Sounds/penguin_1"}};
    return s;
}
const TriggerCharacterSpec& Frog::Table() {
    static const TriggerCharacterSpec s{{"jump", "eat_fly"}, "prefabs/experiences/frog", {"frog1", "frog2"}};
    return s;
}
const TriggerCharacterSpec& Lion::Table() {
    static const TriggerCharacterSpec s{{"roar", "sit"}, "prefabs/experiences/lion", {"lion_roar_1"}, false, "roar"};
    return s;
}
const TriggerCharacterSpec& Lizard::Table() {
    static const TriggerCharacterSpec s{{"tongue"}, "prefabs/experiences/lizard", {"lizard_tongue_1"}};
    return s;
}
const TriggerCharacterSpec& Monkey::Table() {
    static const TriggerCharacterSpec s{{"jump"}, "prefabs/experiences/monkey", {"monkey_1", "monkey_2"}, true};
    return s;
}
const TriggerCharacterSpec& Penguin::Table() {
    static const TriggerCharacterSpec s{{"jump"}, "prefabs/experiences/penguin", {"penguin_1"}};
    return s;
}
const TriggerCharacterSpec& Rabbit::Table() {
    static const TriggerCharacterSpec s{
        {"jump_short", "jump_long"}, "prefabs/experiences/rabbit", {"rabbit_1", "rabbit_2"}, true};
    return s;
}
const TriggerCharacterSpec& Rhino::Table() {
    static const TriggerCharacterSpec s{{"eat"}, "prefabs/experiences/rhino", {"rhino_chew"}};
    return s;
}
const TriggerCharacterSpec& Sealion::Table() {
    static const TriggerCharacterSpec s{
        {"swim_around"}, "prefabs/experiences/sealion", {"sealion_sound_1", "sealion_sound_2"}, true};
    return s;
}
const TriggerCharacterSpec& Zebra::Table() {
    static const TriggerCharacterSpec s{{"kick"}, "prefabs/experiences/zebra", {"zebra_kick"}};
    return s;
}

void TriggerCharacter::Start() {
    NuvixCharacter::Start();
    const TriggerCharacterSpec& spec = Spec();
    clips.clear();
    for (const std::string& asset : spec.assets) {
        if (spec.bundle.empty())
            clips.push_back(engine::LoadAudioClip(asset));
        else
            clips.push_back(ABManager::instance ? ABManager::instance->GetAsset<engine::AudioClip>(spec.bundle, asset)
                                                : nullptr);
    }
    if (spec.clipAtTap) return;
    for (size_t i = 0; i < clips.size() && i < sounds.size(); ++i)
        if (sounds[i]) sounds[i]->clip = clips[i];
}

void TriggerCharacter::OnMouseDown() {
    const TriggerCharacterSpec& spec = Spec();
    if (spec.triggers.empty()) return;
    lastTrigger = spec.triggers[engine::Random::Range(0, static_cast<int>(spec.triggers.size()))];
    if (anim) anim->SetTrigger(lastTrigger);
    if (!spec.soundingTrigger.empty() && lastTrigger != spec.soundingTrigger) return;
    engine::AudioSource* s = Source(0);
    if (!s) return;
    if (spec.clipAtTap && !clips.empty()) s->clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
    if (s->clip) s->Play();
}

}  // namespace vandoria
