#pragma once
// The first-pet window: the dog and the cat as portraits, the companion's request, continue
// (store the choice, send the pets, open the pet scene) and exit.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class UIButtonContinue;
class UIPetAvatarSelector;

class UIPetSelectorView : public engine::Behaviour {
public:
    static constexpr const char* VOICE = "companion_pet_choose_pet_friend";

    std::vector<engine::Ref<UIPetAvatarSelector>> selectors;
    engine::Ref<engine::AudioSource> audio;
    engine::Ref<UIButtonContinue> buttonContinue;
    // A send is under way: further presses wait for its answer.
    bool sending = false;

    // Called before the first update: the companion asks the child to choose.
    void Start() override;
    void TouchButtonContinue();
    void TouchButtonExit();

private:
    engine::Routine Send();
    void Result(int code);
};

}  // namespace vandoria
