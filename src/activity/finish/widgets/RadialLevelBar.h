#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace vandoria {

// The older progress ring of four fixed quarters; at 100 its bar turns yellow and its
// rings show.
class RadialLevelBar : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> loadingBar;  // its image turns yellow at 100
    engine::Ref<engine::Transform> textIndicator;
    engine::Ref<engine::Image> imgLoadingBar;
    engine::Ref<engine::GameObject> rings;  // shown at 100
    float currentAmount = 0.0f;
    float targetAmount = 0.0f;
    float speed = 40.0f;
    bool go = true;

    // Levels 1 to 4 count the quarter (0, 25) ... (75, 100); others keep the amounts.
    void SetValuesByLevel(int level);
    void SetValuesToCompleted();
    void Update() override;
};

}  // namespace vandoria
