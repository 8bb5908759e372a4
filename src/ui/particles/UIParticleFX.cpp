/*
 * Moves a UI particle along its own x axis at the speed given to Move, from the next Update on,
 * for as long as `moving` stays set.
 */
#include "ui/particles/UIParticleFX.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(UIParticleFX);

void UIParticleFX::Awake() {
    rect = GetComponent<engine::RectTransform>();
    m_image = GetComponent<engine::Image>();
}

void UIParticleFX::Update() {
    if (moving)
        transform()->Translate(engine::Vector3(engine::Time::deltaTime() * moveSpeed, 0, 0),
                               engine::Transform::Space::Self);
}

// Fetches the components itself if the image is not there yet; `moving` and `moveSpeed` stay as
// they were.
void UIParticleFX::Reset() {
    if (!m_image) Awake();
    if (m_image) m_image->color = defaultColor.ToColor();
    transform()->localPosition = engine::Vector3::zero();
}

void UIParticleFX::Move(float speed) {
    moving = true;
    moveSpeed = speed;
}

}  // namespace vandoria
