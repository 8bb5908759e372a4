#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace vandoria {

// The finish screen's progress ring: counts from 0 up to a percentage, showing "<n> %"
// and the radial fill; at 100 it switches itself off.
class NewRadialLevelBar : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> loadingBar;
    engine::Ref<engine::Transform> textIndicator;  // holds the percentage text
    engine::Ref<engine::Image> imgLoadingBar;      // radial fill
    float currentAmount = 0.0f;
    float targetAmount = 0.0f;
    float speed = 40.0f;  // points per second (scene)
    bool go = false;

    void SetValuesByActivityProgress(float t);
    void SetValuesToCompleted() { SetValuesByActivityProgress(100.0f); }
    void Update() override;
};

// Counts one frame of a ring: grows `current` by speed x dt up to `target`, snapping once
// within 1 of it (go then false); writes the text and the fill. True when it counted.
bool StepRadialRing(float& current, float target, float speed, bool& go, engine::Transform* textIndicator,
                    engine::Image* fill);

}  // namespace vandoria
