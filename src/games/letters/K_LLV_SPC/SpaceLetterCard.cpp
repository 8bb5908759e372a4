/*
 * Grows a card from nothing on a damped scale spring after a random wait, and drops it once a
 * countdown has ended. Update counts down in frame time and sets falling, while FixedUpdate does
 * the movement in physics steps.
 */
#include "games/letters/K_LLV_SPC/SpaceLetterCard.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(SpaceLetterCard);

using engine::Vector3;

void SpaceLetterCard::Start() {
    scaler = 1.0f;
    transform()->localScale = Vector3::zero();
    P = 0.0f;
    wsize = engine::Random::Range(0.0f, Tr);
    if (!image) image = GetComponent<engine::Image>();
    if (image) image->sprite = outline_image;
}

void SpaceLetterCard::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // The wait holds back the fall as well as the growth, since both come after this return.
    if (wsize > 0.0f) {
        wsize -= dt;
        return;
    }
    const float current = static_cast<Vector3>(transform()->localScale).x;
    sv *= 1.0f - Sd;
    P = current + dt * sv;
    P += (scaler - P) * Sk;
    sv = (P - current) / dt;
    transform()->localScale = Vector3(P, P, P);
    if (falling) {
        const Vector3 at = transform()->localPosition;
        transform()->localPosition = Vector3(at.x, at.y - v * dt, at.z);
        v += dt * G;
    }
}

void SpaceLetterCard::Update() {
    // Zero or less means no fall is scheduled, so falling is set just once, on the frame that
    // crosses zero.
    if (to_fall <= 0.0f) return;
    to_fall -= engine::Time::deltaTime();
    if (to_fall <= 0.0f) falling = true;
}

void SpaceLetterCard::fill() {
    if (!image) image = GetComponent<engine::Image>();
    if (image) image->sprite = filled_image;
}

}  // namespace vandoria
