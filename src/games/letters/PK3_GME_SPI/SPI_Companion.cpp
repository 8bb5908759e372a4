/*
 * Moves the rider one step at a time, from Update or FixedUpdate as the game's flag says. MoveStep
 * turns the root, glides the parent towards railPosition, applies the vertical speed, and then
 * casts one ray for the road and one for obstacles. Move and Jump just set targets and speeds that
 * the next steps carry out. Trigger contacts report back to the game, whose status decides which
 * part of MoveStep runs.
 */
#include "games/letters/PK3_GME_SPI/SPI_Companion.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "games/letters/PK3_GME_SPI/PK3_GME_SPI.h"
#include "games/letters/PK3_GME_SPI/SPI_Camera.h"
#include "ui/hints/UIHandMove.h"

namespace vandoria {

ENGINE_COPYABLE(SPI_Companion);

using engine::Transform;
using engine::Vector3;
using Status = PK3_GME_SPI::GAME_STATUS;

namespace {

// The grandparent if there is one, else the parent, which may be null; callers test for that.
Transform* RootOf(Transform* t) {
    Transform* parent = t->parent();
    return parent && parent->parent() ? parent->parent() : parent;
}

}  // namespace

void SPI_Companion::Initialize() {
    PK3_GME_SPI* game = PK3_GME_SPI::instance;
    transform()->SetPosition(game ? game->startPosition : Vector3::zero());
    transform()->SetRotation(engine::Quaternion::identity());
    if (Transform* rail = transform()->parent()) rail->localPosition = Vector3::zero();
    // The lane target goes back to the centre with the rider, so a new game does not glide
    // into the last game's lane while it counts as the centre.
    railPosition = Vector3::zero();
    controlPosition = 0;
    jump = 0.0f;
    firstFall = true;
    isJumping = false;
    if (particleFriction) particleFriction->Stop();
}

void SPI_Companion::Update() {
    PK3_GME_SPI* game = PK3_GME_SPI::instance;
    if (game && !game->useFixedUpdate) MoveStep();
}

void SPI_Companion::FixedUpdate() {
    PK3_GME_SPI* game = PK3_GME_SPI::instance;
    if (game && game->useFixedUpdate) MoveStep();
}

void SPI_Companion::MoveStep() {
    PK3_GME_SPI* game = PK3_GME_SPI::instance;
    if (!game) return;
    const float s = game->rotateSpeed;
    if (game->gameStatus == Status::GameOver) {
        if (SPI_Camera::instance) SPI_Camera::instance->Release();
        // dieTime is set 0.3 seconds ahead on a hit, so the rider drops for that long and then
        // stays where it is.
        if (engine::Time::time() < dieTime) Fall();
        return;
    }
    if (game->gameStatus != Status::Playing) return;
    // Until the road is first found, this extra drop gathers speed from the 0 set in Initialize.
    if (firstFall) Fall();
    if (Transform* root = RootOf(transform()))
        root->localRotation = root->localRotation.value() * engine::Quaternion::AngleAxis(s, Vector3::up());
    if (Transform* rail = transform()->parent())
        rail->localPosition =
            Vector3::MoveTowards(rail->localPosition, railPosition, 5.0f * engine::Time::deltaTime());

    if (isJumping) {
        if (particleFriction) particleFriction->Stop();
        jump += engine::Time::fixedDeltaTime() * jumpGravity * game->gravityMultiplier;
    } else if (particleFriction && !particleFriction->isPlaying()) {
        if (animatorBoard) animatorBoard->SetTrigger("Shake");
        particleFriction->Play();
        if (companionBehavior) companionBehavior->SetIdle();
    }
    // jump is a downward speed, so a negative value lifts the rider. With jump -6, gravityTime
    // 0.0145 and s 1 the step is 0.087 upwards. isGrounded is still the result of the previous
    // step here.
    if (!isGrounded) transform()->SetPosition(transform()->position() + Vector3::down() * (jump * gravityTime * s));

    // Rising from a jump the road is not looked for, so the jump is not cut at its start.
    const bool rising = isJumping && jump < 0.0f;
    if (!rising && engine::Physics::Raycast(transform()->position(), transform()->TransformDirection(Vector3::down()),
                                            distanceToGround, layermask, engine::QueryTriggerInteraction::Ignore)) {
        isGrounded = true;
        // Leaves a starting speed for the moment the road ends, so the rider sinks at once over a
        // hole.
        jump = 1.0f;
        isJumping = false;
        firstFall = false;
    } else {
        isGrounded = false;
    }

    // Looks forward, down and to one side, 2 units far. isAutoMoving allows one dodge per sighting
    // and is cleared when the ray meets nothing.
    const Vector3 ahead = transform()->TransformDirection(Vector3(-0.5f, -0.2f, -1.0f));
    if (!engine::Physics::Raycast(transform()->position(), ahead.normalized(), 2.0f, layermaskObstacles)) {
        isAutoMoving = false;
    } else if (!isAutoMoving) {
        const float x = railPosition.x;
        if (x == 0.0f)
            Move(engine::Random::Range(0, 100) <= 50 ? -1 : 1);
        else
            Move(x > 0.0f ? 1 : -1);
        isAutoMoving = true;
    }
}

void SPI_Companion::Fall() {
    PK3_GME_SPI* game = PK3_GME_SPI::instance;
    const float s = game ? game->rotateSpeed : 1.0f;
    jump += engine::Time::fixedDeltaTime() * (jumpGravity + s);
    transform()->SetPosition(transform()->position() + Vector3::down() * (2.0f * jump * gravityTime * s));
}

void SPI_Companion::Shake() {
    if (animatorBoard) animatorBoard->SetTrigger("Shake");
}

void SPI_Companion::Move(int dir) {
    // A change towards a side already taken changes nothing: the glide under way goes on.
    if ((dir == -1 && controlPosition < 0) || (dir == 1 && controlPosition > 0)) return;
    if (Transform* rail = transform()->parent()) railPosition = rail->localPosition;
    if (dir == -1) {
        Shake();
        railPosition = railPosition + Vector3(LANE, 0.0f, 0.0f);
        controlPosition -= 1;
    } else if (dir == 1) {
        Shake();
        railPosition = railPosition - Vector3(LANE, 0.0f, 0.0f);
        controlPosition += 1;
    }
    if (SPI_Camera* camera = SPI_Camera::instance) {
        const Vector3 at = camera->transform()->localPosition;
        // The camera's x has the opposite sign to the rail's: controlPosition -1 puts the rail
        // target at 0.7 and the camera at -0.6.
        camera->transform()->localPosition = Vector3(static_cast<float>(controlPosition) * CAMERA_PER_LANE, at.y, at.z);
    }
}

void SPI_Companion::Jump() {
    PK3_GME_SPI* game = PK3_GME_SPI::instance;
    if (game && game->handHint) game->handHint->HideHand();
    if (isJumping) return;
    if (companionBehavior) companionBehavior->Celebrate();
    // With rotateSpeed 1 and jumpForce 7 this gives -6, a rise that gravity in MoveStep slows and
    // then turns into a fall.
    jump = (game ? game->rotateSpeed : 1.0f) - (game ? game->jumpForce : 7.0f);
    isJumping = true;
    isGrounded = false;  // leaves the road at the next move step
}

void SPI_Companion::StartAnimation() {
    if (companionBehavior) companionBehavior->AnimateTransform();
}

// The first matching case wins, tags before names. Letters count just while playing, and the
// letter is hidden before it is scored so that it cannot be collected twice.
void SPI_Companion::OnTriggerEnter(engine::Collider& other) {
    PK3_GME_SPI* game = PK3_GME_SPI::instance;
    if (!game) return;
    engine::GameObject* go = other.gameObject();
    if (go->CompareTag("HIT")) {
        dieTime = engine::Time::time() + 0.3f;
        game->GameOver();
    } else if (go->CompareTag("OBSTACLE")) {
        go->SetActive(false);
    } else if (go->name == PK3_GME_SPI::SEGMENT) {
        game->MakeRoad(false);
    } else if (go->name == "goal") {
        game->ShowContinueButton();
    } else if (game->gameStatus == Status::Playing && game->IsLetter(go)) {
        go->SetActive(false);
        game->SetLetter(go->name);
        game->AddLetter();
        game->SetAudioLetter();
        game->AddScore();
    }
}

}  // namespace vandoria
