#pragma once
// The World scene's first camera move: from fully zoomed out, the camera glides to its
// closest zoom.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "ui/hud/CameraZoom.h"

namespace vandoria {

class UIWorldViewZoomIntro : public engine::Behaviour {
public:
    CameraZoom* zoomControl = nullptr;  // on an object of the scene, which owns it
    float speed = 10.0f;                // zoom units per second
    bool goRun = false;
    float result = 0.0f;

    // Called before the first update: fully zoomed out, then the glide one frame later.
    void Start() override;
    // Called every frame: one step of the glide.
    void Update() override;
    engine::Routine Run();
};

}  // namespace vandoria
