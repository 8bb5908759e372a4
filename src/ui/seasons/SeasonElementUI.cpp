/*
 * Start keeps the image and its sprite, then SetRandomRotation draws the tilt and launches Turn, a
 * coroutine that steps the angle once a frame.
 */
#include "ui/seasons/SeasonElementUI.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(SeasonElementUI);

void SeasonElementUI::Start() {
    imageToRotate = gameObject()->GetComponent<engine::Image>();
    if (imageToRotate) spriteImg = imageToRotate->sprite;
    SetRandomRotation();
}

void SeasonElementUI::SetRandomRotation() {
    engine::Vector3 angles = transform()->localEulerAngles();
    angles.z = engine::Random::Range(minRotation, maxRotation);
    transform()->SetLocalEulerAngles(angles);
    initialRotation = angles;
    StartCoroutine(Turn());
}

engine::Routine SeasonElementUI::Turn() {
    // The angle is accumulated here, not read back from the transform, and x and y keep their
    // starting values. From 30 degrees at 10 a second, z is 50 after two seconds.
    float z = initialRotation.z;
    while (true) {
        z += rotationSpeed * engine::Time::deltaTime();
        transform()->SetLocalEulerAngles({initialRotation.x, initialRotation.y, z});
        co_await engine::Wait::Frame();
    }
}

}  // namespace vandoria
