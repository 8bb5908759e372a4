#pragma once
// A panel that fades in to tell the child to move the device (or the mouse, on desktop
// builds) to look around, and fades out again after a set time.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace vandoria {

class UIHintVR : public engine::Behaviour {
public:
    static constexpr float FADE_SECONDS = 1.0f;
    static inline const std::string MOUSE_ICON = "UI/icon_mouse";

    // Shared by every panel: the device-orientation service asked for the hint.
    struct State {
        bool enabledVR = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline bool& enabledVR = state().enabledVR;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    float timeDisplay = 3.0f;
    bool showWhenIsSet = false;
    engine::Ref<engine::Image> imgHint;

    // Called before the first update: on desktop builds the picture becomes the mouse icon.
    void Start() override;
    // Fades in over 1 s and, timeDisplay seconds after the call, out over 1 s.
    void Show();
    void Hide();
    // The device-orientation service asks for the hint: sets enabledVR and shows every
    // panel that shows when it is set.
    static void RequestHint();

private:
    engine::Routine HideLater(float seconds);
};

}  // namespace vandoria
