#pragma once
// A button's touch sound on the view service's shared button source, with a small pulse of
// the scale that springs back to 1.
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIButtonSound : public engine::Behaviour {
public:
    bool openAndClose = false;  // alternate between button sounds 1 and 0
    bool openButton = false;    // with openAndClose: sound 1 plays next
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::RectTransform> rect;
    engine::Vector3 velocityStart;  // the spring's velocity, kept between touches
    bool start = false;             // a pulse is under way
    bool scaleInTouch = true;

    // Spring of the settle step and the distance at which the scale counts as 1.
    static constexpr float DRAG = 0.7f;
    static constexpr float STRENGTH = 0.3f;
    static constexpr float SETTLED = 1e-3f;

    // Called before the first update: takes the own rectangle.
    void Start() override;

    // The touch: the pulse, then the click.
    void PlaySoundTouchButton();
    void SetAudioSourceInMoment();
    void StarAnimation();
    engine::Routine scaleInObject();
    engine::Routine scaleOutObject();
};

}  // namespace vandoria
