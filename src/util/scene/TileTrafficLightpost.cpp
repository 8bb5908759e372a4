/*
 * Runs a two-phase light from one coroutine and lets child heads mirror it. Each step lowers
 * currentTimer; once that falls below zero the phase flips, lamps and texts are swapped and the
 * event fires, on which the children repaint themselves from IsGreen. The countdown text takes
 * another way: children copy it from the parent in their own Update.
 */
#include "util/scene/TileTrafficLightpost.h"

#include <cmath>
#include <string>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(TileTrafficLightpost);
ENGINE_COPYABLE(TrafficLightpostChild);

namespace {

void Lamp(engine::Renderer* lamp, const engine::MaterialPtr& m) {
    // The whole material list becomes this one entry. Without a lamp or a material the lamp keeps
    // its look.
    if (lamp && m) lamp->sharedMaterials = {m};
}

void ShowText(engine::TextMesh* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

bool Shown(const engine::TextMesh* t) { return t && t->gameObject()->activeSelf(); }

}  // namespace

void TileTrafficLightpost::Start() {
    // The first update switches at once, so true here means that green is the first lamp lit.
    green = engine::Random::Range(0, 2) == 0;
    StartCoroutine(Updates());
}

engine::Routine TileTrafficLightpost::Updates() {
    // On a fixed schedule from the start (now, then every 0.1 s), so frames that do not
    // divide the interval add no drift; at most one update a frame.
    double due = engine::Time::time();
    for (;;) {
        UpdateTrafficLight();
        due += UPDATE_INTERVAL;
        // An update due at 10.0 but run at 10.03 makes the next one due at 10.1, so the wait is
        // 0.07 s. After a long frame the difference is not positive, and the missed updates are
        // made up one per frame.
        const double left = due - engine::Time::time();
        if (left > 0)
            co_await engine::Wait::Seconds(static_cast<float>(left));
        else
            co_await engine::Wait::Frame();
    }
}

void TileTrafficLightpost::UpdateTrafficLight() {
    currentTimer -= UPDATE_INTERVAL;
    // currentTimer starts at 0 by default, so the first step already goes below zero and sets up
    // lamps and texts.
    if (currentTimer < 0.0f) {
        ToggleLight();
        currentTimer = time;
    }
    if (greenTimerText) {
        // Rounded up, so 5.9 seconds left still reads 6.
        const std::string shown = std::to_string(static_cast<int>(std::ceil(currentTimer)));
        greenTimerText->text = shown;
        if (redTimerText) redTimerText->text = shown;
    }
}

void TileTrafficLightpost::ToggleLight() {
    if (green) {
        green = false;
        SetGreenOn();
        ShowText(greenTimerText.get(), true);
        ShowText(redTimerText.get(), false);
    } else {
        green = true;
        SetRedOn();
        ShowText(redTimerText.get(), true);
        ShowText(greenTimerText.get(), false);
    }
    // Raised after the flip, because listeners such as TrafficLightpostChild::Show ask IsGreen and
    // must get the new phase.
    lightsChangeEvent.Invoke();
}

void TileTrafficLightpost::SetGreenOn() {
    Lamp(lightGreen.get(), greenLightOn);
    Lamp(lightRed.get(), redLightOff);
}

void TileTrafficLightpost::SetRedOn() {
    Lamp(lightGreen.get(), greenLightOff);
    Lamp(lightRed.get(), redLightOn);
}

// Repaints the lamps only: the phase, the texts and the event are left alone.
void TileTrafficLightpost::PlayLight() {
    if (IsGreen())
        SetGreenOn();
    else
        SetRedOn();
}

void TrafficLightpostChild::Start() {
    if (!parentTrafficLightpost) return;
    engine::Ref<TrafficLightpostChild> self = this;
    updateChildLights = parentTrafficLightpost->lightsChangeEvent.AddListener([self] {
        // The callback holds a Ref, not a bare pointer, and tests it before the call in case the
        // child is gone.
        if (self) self->Show();
    });
    listening_ = true;
}

void TrafficLightpostChild::Show() {
    // A missing parent counts as red.
    const bool isGreen = parentTrafficLightpost && parentTrafficLightpost->IsGreen();
    Lamp(lightGreen.get(), isGreen ? greenLightOn : greenLightOff);
    Lamp(lightRed.get(), isGreen ? redLightOff : redLightOn);
    ShowText(greenTimerText.get(), isGreen);
    ShowText(redTimerText.get(), !isGreen);
}

void TrafficLightpostChild::Update() {
    if (!parentTrafficLightpost) return;
    if (Shown(greenTimerText.get()) && parentTrafficLightpost->greenTimerText)
        greenTimerText->text = parentTrafficLightpost->greenTimerText->text;
    if (Shown(redTimerText.get()) && parentTrafficLightpost->redTimerText)
        redTimerText->text = parentTrafficLightpost->redTimerText->text;
}

void TrafficLightpostChild::OnDestroy() {
    // The id means something only after Start has registered, which listening_ records.
    if (listening_ && parentTrafficLightpost)
        parentTrafficLightpost->lightsChangeEvent.RemoveListener(updateChildLights);
    listening_ = false;
}

}  // namespace vandoria
