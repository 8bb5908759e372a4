#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "activity/base/CameraObject3DLoader.h"

namespace vandoria {

// A sample of the activity host's pieces, driven by four immediate-mode buttons (150 × 50 at
// x 50): "Increase" advances the bar, "Reset" empties it, "PlayCongrat" plays the next
// congratulation, "Put Object Cam" shows the dancing zero in front of its camera.
class Activity_TEST : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_FOLDER = "AssetBundle/Numbers/Models/Prefabs/";
    static constexpr const char* OBJECT_NAME = "dancing_number_0";

    engine::Ref<CameraObject3DLoader> camLoader;

    // Called before the first frame: a bar of 5 rounds and the congratulations.
    void Start() override;
    // Called every frame after the late hooks: the buttons.
    void OnGUI() override;

    void PutObjectCam();
};

}  // namespace vandoria
