/*
 * Moves objects in small fixed steps while their `move` flag is up. Start settles the reference
 * position, a caller sets the destination and speed and raises the flag, and FixedUpdate advances
 * by speed times the fixed step and lowers the flag on arrival.
 */
#include "startup/forms/UIPositionObject.h"

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIMoveCompanion);
ENGINE_COPYABLE(UIPositionObject);

namespace {
constexpr float kArrived = 0.00001f;
}

void UIPositionObject::Start() {
    if (!rect) rect = dynamic_cast<engine::RectTransform*>(gameObject()->transform());
    if (engine::Application::platform() == engine::RuntimePlatform::Android && percentageAndroid != 0.0f)
        percentage = percentageAndroid;
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    const float h = DataManager::instance ? DataManager::instance->height : 0.0f;
    // A height of 1000 with percentage 20 gives y = -200. Without a DataManager the height counts
    // as 0 and the element stays at its anchor.
    originalPosition = {0.0f, -h * percentage / 100.0f};
    if (rect) rect->SetAnchoredPosition(originalPosition);
}

void UIPositionObject::MoveToOriginalPosition(float s) {
    target = originalPosition;
    speed = s;
    move = true;
}

void UIPositionObject::FixedUpdate() {
    if (!move || !rect) return;
    const engine::Vector2 at = rect->anchoredPosition();
    if (engine::Vector2::Distance(at, originalPosition) <= kArrived) move = false;
    rect->SetAnchoredPosition(engine::Vector2::MoveTowards(at, target, speed * engine::Time::fixedDeltaTime()));
}

void UIMoveCompanion::Start() { originalPosition = gameObject()->transform()->position(); }

void UIMoveCompanion::FixedUpdate() {
    if (!move) return;
    engine::Transform* t = gameObject()->transform();
    const engine::Vector3 at = t->position();
    // The distance is taken before the step, so the flag falls one step after the target is
    // reached. MoveTowards does not pass the target, so that last step changes nothing visible.
    if (engine::Vector3::Distance(at, targetPosition) <= kArrived) move = false;  // arrived
    t->SetPosition(engine::Vector3::MoveTowards(at, targetPosition, speed * engine::Time::fixedDeltaTime()));
}

}  // namespace vandoria
