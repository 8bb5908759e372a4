#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include "widgets/audio/DynamicAudio.h"

namespace vandoria {

// Moves its object on a clap ("clap detected!") and turns it on a whistle ("whistle
// detected!"), as heard by the sound widget; ToggleInput switches the listening.
class TestAudioDynamic : public engine::Behaviour {
public:
    engine::Ref<DynamicAudio> dynamicAudio;
    bool detectClap = true;
    bool detectWhistle = true;
    engine::Vector3 locVel{0, 4, 0};
    float rotVel = 5.0f;

    // Called before the first frame: sets the widget's callbacks it is asked to detect.
    void Start() override;
    // The listening on when off, off when on.
    void ToggleInput();
};

}  // namespace vandoria
