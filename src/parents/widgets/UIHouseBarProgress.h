#pragma once
// One progress bar of the parents' progress tab: fills from 0 to the child's completeness in
// one intelligence (the whole school's in school mode), at a speed set by the target.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "backend/records/IntelligenceDataChild.h"

namespace vandoria {

class UIHouseBarProgress : public engine::Behaviour {
public:
    enum class keysInte { LIN = 0, MAT = 1, KIN = 2, VIS = 3, NAT = 4, MUS = 5, INTER = 6, INTRA = 7 };
    static constexpr float STEP_SECONDS = 0.01f;

    keysInte key = keysInte::LIN;
    engine::Ref<engine::Image> barProgress;
    engine::Ref<engine::Text> textProgress;
    float currentAmount = 0.0f, targetAmount = 0.0f;
    float speed = 0.0f;
    bool go = true;

    // Called when enabled / disabled / before the first update: restart and run the fill /
    // stop it / fill 0.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void ResetProgressBar();
    void SetInfoChild();
    void SetInfoGeneralSchool();
    void SetSpeedByTarget();
    // Points per second for a target: (0, 25] 15, [26, 50] 30, [51, 75] 50, else 70.
    static float SpeedFor(float target);
    static const char* KeyName(keysInte key);
    // One step of the fill by `dt` seconds.
    void Step(float dt);

private:
    void TargetFrom(const IntelligenceDataChild* record);
    engine::Routine UpdateCR();
    engine::Coroutine update_;
};

}  // namespace vandoria
