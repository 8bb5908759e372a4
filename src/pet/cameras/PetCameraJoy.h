#pragma once
// The plain view's on-screen stick: it moves the camera rig on the ground within 8 units of
// its start (pulled back beyond), turns it when the device cannot, and makes way for the
// item banner.
#include <functional>

#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class OrientationMan;
class UIPetView;

class PetCameraJoy : public engine::Behaviour {
public:
    static constexpr float LEASH = 8.0f;
    // The stick lives below the pet's layer: the application makes the knob a stick and
    // reads its vector (on the ground plane); unset, the stick reads zero.
    struct Sources {
        std::function<void(engine::RectTransform* knob)> attach;
        std::function<engine::Vector3()> vector;
    };
    static Sources& sources() { return engine::StaticReset::Of<Sources>(); }

    engine::Ref<UIPetView> uiPetView;
    engine::Ref<engine::RectTransform> rectJoy;
    engine::Vector2 normalPos, bannerOpenPos;
    engine::Ref<OrientationMan> orientationMan;
    engine::Ref<engine::Image> joyIcon;
    engine::Ref<engine::Transform> cam;
    engine::Vector3 spawnPosition;
    float moveSpeed = 2.0f;
    float rotationSpeed = 50.0f;

    void Start() override;
    void Update() override;
};

}  // namespace vandoria
