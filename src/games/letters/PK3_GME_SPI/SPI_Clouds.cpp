/*
 * Turns the cloud layer and sets its height once per step, reading speed, status and rider from
 * the shared game instance. Update and FixedUpdate test the same flag in opposite ways, so one of
 * them runs Step.
 */
#include "games/letters/PK3_GME_SPI/SPI_Clouds.h"

#include "engine/scene/ObjectCopy.h"

#include "games/letters/PK3_GME_SPI/PK3_GME_SPI.h"
#include "games/letters/PK3_GME_SPI/SPI_Companion.h"

namespace vandoria {

ENGINE_COPYABLE(SPI_Clouds);

using engine::Vector3;

void SPI_Clouds::Update() {
    if (PK3_GME_SPI::instance && !PK3_GME_SPI::instance->useFixedUpdate) Step();
}

void SPI_Clouds::FixedUpdate() {
    if (PK3_GME_SPI::instance && PK3_GME_SPI::instance->useFixedUpdate) Step();
}

void SPI_Clouds::Step() {
    PK3_GME_SPI* game = PK3_GME_SPI::instance;
    const bool playing = game->gameStatus == PK3_GME_SPI::GAME_STATUS::Playing;
    // With rotateSpeed 1.0 this is 0.9 a step in play, and a slow backward drift of -0.1
    // otherwise.
    const float turn = playing ? game->rotateSpeed - 0.1f : -0.1f;
    transform()->localRotation = transform()->localRotation.value() * engine::Quaternion::AngleAxis(turn, Vector3::up());
    if (game->rider) {
        const Vector3 at = transform()->position();
        transform()->SetPosition(Vector3(at.x, game->rider->transform()->position().y - yOffset, at.z));
    }
}

}  // namespace vandoria
