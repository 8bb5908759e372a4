#pragma once
// A pedestrian light: "green" lets people cross, so cars stop while it is green and drive
// while it is red. Two lamps with on and off materials and a countdown beside the lit one;
// it switches every `time` seconds (checked ten times a second) from a random first lamp and
// raises `lightsChangeEvent` after each switch. The world's crossings and cars and the city
// game read it.
#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class TileTrafficLightpost : public engine::Behaviour {
public:
    static constexpr float UPDATE_INTERVAL = 0.1f;

    engine::Ref<engine::Renderer> lightGreen, lightRed;
    engine::MaterialPtr greenLightOn, greenLightOff, redLightOn, redLightOff;
    engine::Ref<engine::TextMesh> greenTimerText, redTimerText;
    float time = 6.0f;
    // Set while the red lamp is lit (the next switch lights green).
    bool green = false;
    engine::Callbacks<> lightsChangeEvent;
    float currentTimer = 0.0f;

    // Called before the first frame: a random phase, then an update now and every 0.1 s.
    void Start() override;
    engine::Routine Updates();
    // Counts the phase down; a switch when it runs out; the countdown texts.
    void UpdateTrafficLight();
    void ToggleLight();
    void SetGreenOn();
    void SetRedOn();
    // The lamps of the current phase.
    void PlayLight();
    bool IsGreen() const { return !green; }
};

// A second lamp head that shows what its parent light shows, from the parent's next switch.
class TrafficLightpostChild : public engine::Behaviour {
public:
    engine::Ref<TileTrafficLightpost> parentTrafficLightpost;
    engine::Ref<engine::Renderer> lightGreen, lightRed;
    engine::MaterialPtr greenLightOn, greenLightOff, redLightOn, redLightOff;
    engine::Ref<engine::TextMesh> greenTimerText, redTimerText;
    int updateChildLights = 0;  // the listener's id on the parent's event

    // Called before the first frame: listens to the parent's switches.
    void Start() override;
    // Every frame: the shown countdown copies the parent's.
    void Update() override;
    void OnDestroy() override;

private:
    void Show();
    bool listening_ = false;
};

}  // namespace vandoria
