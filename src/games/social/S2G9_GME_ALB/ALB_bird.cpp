/*
 * Moves one bird and turns its meetings with clouds into points. Init flies the bird to its place
 * with a tween, Ready then opens Update, and Update eases it towards a goal while the game is
 * PLAYING. The leader publishes its touch state in the shared game instance, where the followers
 * read it to choose between trailing and formation. Trigger events lead to Damage or Score, which
 * change the game's score and slider; the game's own Update reacts to those values.
 */
#include "games/social/S2G9_GME_ALB/ALB_bird.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

#include "games/social/S2G9_GME_ALB/ALB_Face.h"
#include "games/social/S2G9_GME_ALB/S2G9_GME_ALB.h"

namespace vandoria {

ENGINE_COPYABLE(ALB_bird);

using engine::Vector3;

void ALB_bird::Awake() { anim = GetComponentInChildren<engine::Animator>(); }

void ALB_bird::Init(Vector3 position, int index) {
    // The index also staggers the heights: at a flock height of 20, bird 0 flies at 20 and bird 6
    // at 26.
    initialPosition = position + Vector3(0, static_cast<float>(index), 0);
    // Cleared before the tween starts, so that Update does not pull the bird while the tween is
    // moving it.
    isReady = false;
    isTouching = false;
    S2G9_GME_ALB* game = S2G9_GME_ALB::instance;
    if (index > 0 && game && index - 1 < static_cast<int>(game->birdList.size()) && game->birdList[index - 1])
        birdToFollow = game->birdList[index - 1]->transform();
    gameObject()->SetActive(true);
    engine::Ref<ALB_bird> self(this);
    // Birds further back arrive later: bird 0 after 2 s, bird 6 after 5 s. The callback holds a
    // Ref and tests it, as the bird may be destroyed before the tween ends.
    engine::Tween::Move(transform(), initialPosition, index * 0.5f + 2.0f)
        ->SetEase(engine::Ease::InOutSine)
        ->OnComplete([self] {
            if (self) self->Ready();
        });
}

bool ALB_bird::PointerPoint(Vector3& out) const {
    S2G9_GME_ALB* game = S2G9_GME_ALB::instance;
    if (!game || !game->camTouch) return false;
    engine::Vector2 screen;
    if (engine::Input::touchCount() > 0) {
        screen = engine::Input::GetTouch(0).position;
    } else if (engine::Input::GetMouseButton(0)) {
        const Vector3 m = engine::Input::mousePosition();
        screen = engine::Vector2(m.x, m.y);
    } else {
        return false;
    }
    // Callers should use just x and z of this point: the depth is 0, so its height comes from the
    // camera and not from the flock.
    out = game->camTouch->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
    return true;
}

void ALB_bird::Update() {
    S2G9_GME_ALB* game = S2G9_GME_ALB::instance;
    if (!isReady || !game || game->gameStatus != S2G9_GME_ALB::GAME_STATUS::PLAYING) return;
    // The share of the remaining way covered this frame: about 0.04 at 60 frames a second. The cap
    // of 1 stops a long frame (0.4 s or more) from overshooting the goal.
    const float k = std::min(engine::Time::deltaTime() * 2.5f, 1.0f);
    const Vector3 at = transform()->position();
    if (isLeader) {
        game->isTouchingLeader = isTouching;
        Vector3 target = initialPosition;
        Vector3 p;
        if (isTouching && PointerPoint(p)) target = p + Vector3(0, 0, game->zAdjust);
        // A zero vector means "not set yet". The first target becomes the origin of the drag: if
        // the leader is already held then, the goal starts at x 0, z 0 instead of jumping to the
        // finger. It is kept for later levels, since Init does not clear it.
        if (firstTouchPos == Vector3::zero()) firstTouchPos = target;
        const Vector3 goal(target.x - firstTouchPos.x, initialPosition.y, target.z - firstTouchPos.z);
        transform()->SetPosition(at + (goal - at) * k);
        return;
    }
    Vector3 goal = initialPosition;
    if (game->isTouchingLeader && birdToFollow) {
        // Each follower aims 1.5 behind the bird before it, at that bird's height, so the leader's
        // movement passes down the line bird by bird.
        goal = birdToFollow->position() - Vector3(0, 0, 1.5f);
    } else if (isTouching && engine::Time::time() > notLeaderTouchDelay) {
        // Holding a follower keeps isTouching true over many frames, so the hint is limited to
        // once in 4 s.
        notLeaderTouchDelay = engine::Time::time() + 4.0f;
        if (game->anvNuvix) game->anvNuvix->Message(S2G9_GME_ALB::WRONG_PICK, 3);
    }
    transform()->SetPosition(at + (goal - at) * k);
    if (anim) anim->SetBool("fly_by", game->isTouchingLeader);
}

void ALB_bird::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* go = other.gameObject();
    // Stored before the name is tested, because Damage and Score report the word of faceShock to
    // the host.
    if (auto* face = go->GetComponent<ALB_Face>()) faceShock = face;
    if (go->name == "face_bad") {
        if (faceShock) faceShock->Triggered();
        Damage();
    } else if (go->name == "face_good") {
        if (faceShock) faceShock->Triggered();
        Score();
    }
}

void ALB_bird::Damage() {
    S2G9_GME_ALB* game = S2G9_GME_ALB::instance;
    if (!game) return;
    game->score -= 1;
    if (game->birdSlider) game->birdSlider->SetValue(game->birdSlider->value() - 1);
    game->PlayWrong();
    // The whole flock shows the hit, not just the bird that met the cloud.
    for (const auto& b : game->birdList)
        if (b) b->DamageEffect();
    if (faceShock) game->SetWrongConcept(S2G9_GME_ALB::BAD_CARD, faceShock->idWord);
}

void ALB_bird::Score() {
    S2G9_GME_ALB* game = S2G9_GME_ALB::instance;
    if (!game) return;
    game->score += 1;
    if (game->birdSlider) game->birdSlider->SetValue(game->birdSlider->value() + 1);
    if (game->score % 3 == 0 && game->anvNuvix) game->anvNuvix->PlayCongratsSound();
    game->PlayCorrect();
    if (faceShock) game->SetCorrectConcept(S2G9_GME_ALB::GOOD_CARD, faceShock->idWord);
}

void ALB_bird::DamageEffect() {
    if (anim) anim->SetTrigger("damage");
}

}  // namespace vandoria
