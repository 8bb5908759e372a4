#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace vandoria {

// A UI button with pick and drop sounds, perhaps its name said on the press, and a click
// callback that passes the button.
class ClickUI : public engine::Behaviour {
public:
    std::string buttonId;
    engine::Ref<engine::Image> image;
    std::function<void(ClickUI*)> actionOnClick;
    engine::AudioClipPtr pickClip, dropClip, audioClip;
    engine::Ref<engine::AudioSource> audioSource;
    bool playButtonNameOnClick = false;

    // Called before the first frame: takes its own audio source.
    void Start() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace vandoria
