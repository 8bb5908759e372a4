#pragma once
// The device's back camera as a full-screen background behind an activity, or a slowly
// changing soft colour when there is no camera to show.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

namespace vandoria {

class NuvixCameraDevice : public engine::Behaviour {
public:
    struct CameraDevice {
        std::string name;
        bool isFrontFacing = false;
    };
    struct State {
        engine::Ref<NuvixCameraDevice> instance;
        // Lists the device's cameras; unset, the device has none.
        std::function<std::vector<CameraDevice>()> devicesSource;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The most recently woken camera background (a destroyed one reads as none).
    static inline engine::Ref<NuvixCameraDevice>& instance = state().instance;
    static inline std::function<std::vector<CameraDevice>()>& devicesSource = state().devicesSource;

    bool camAvailable = false;
    std::string backCam;  // the back camera whose feed is shown
    engine::Ref<engine::Image> background;
    engine::Color a = engine::Color::white(), b = engine::Color::white();
    float t = 0.0f;
    bool rainbow = false;
    bool permissionAsked = false;

    // Called when the component exists: becomes instance.
    void Awake() override { instance = this; }
    // Called before the first update: the camera start.
    void Start() override { StartCoroutine(StartCamera()); }
    // Called every frame: the colour background.
    void Update() override;

    void StopCam();
    engine::Routine StartCamera();
};

}  // namespace vandoria
