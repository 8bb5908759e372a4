/*
 * Walks an ant along its waypoints and scores its arrival. Init draws a path and resets the leaf,
 * Walk places the ant at the start and begins the tween, and Update then keeps the leaf beside it
 * or pauses the walk while the leaf is held. The leaf's touched and completed flags steer both
 * classes. Scoring happens on entering the goal's trigger, while Complete, at the path's end,
 * settles whether the ant hides or stands.
 */
#include "games/social/S1G7_LIE_ANV/ANV_Ant.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "games/social/S1G7_LIE_ANV/ANV_Leaf.h"
#include "games/social/S1G7_LIE_ANV/ANV_Paths.h"
#include "games/social/S1G7_LIE_ANV/S1G7_LIE_ANV.h"

namespace vandoria {

ENGINE_COPYABLE(ANV_Ant);

using engine::Vector3;

void ANV_Ant::Awake() {
    anim = GetComponent<engine::Animator>();
    audioSource = GetComponent<engine::AudioSource>();
    // Set free with its world place kept, so a held leaf can follow the finger; hiding or
    // destroying the ant then no longer reaches it, and both are done by hand below.
    if (leaf) leaf->transform()->SetParent(nullptr, true);
    if (audioSource) audioSource->volume = 0.3f;
    if (S1G7_LIE_ANV* game = S1G7_LIE_ANV::instance) {
        for (const auto& clip : game->audioListGame) {
            if (!clip) continue;
            if (clip->name == "ant_move") audioWalk = clip;
            if (clip->name == "ant_stand") audioStop = clip;
        }
    }
}

void ANV_Ant::OnDestroy() {
    KillTween();
    // The leaf rides beside the ant, not under it: it goes with it.
    if (leaf) engine::Destroy(leaf->gameObject());
}

void ANV_Ant::Init() {
    S1G7_LIE_ANV* game = S1G7_LIE_ANV::instance;
    path = game && game->anvPaths ? game->anvPaths->GetPath() : std::vector<engine::Ref<engine::Transform>>{};
    speed = game ? game->antSpeed : speed;
    if (leaf) leaf->Init();
    // A pooled ant's leaf waits hidden with it; its walk shows it.
    if (leaf && !gameObject()->activeSelf()) leaf->gameObject()->SetActive(false);
    if (audioSource) audioSource->pitch = engine::Random::Range(0.5f, 1.0f);
}

void ANV_Ant::Walk() {
    if (anim) anim->SetFloat("speed", speed);
    if (path.empty() || !path[0]) return;
    transform()->SetPosition(path[0]->position());
    if (path.size() > 1 && path[1]) {
        Vector3 ahead = path[1]->position() - path[0]->position();
        ahead.y = 0;
        if (ahead.sqrMagnitude() > 1e-8f)
            transform()->SetRotation(engine::Quaternion::LookRotation(ahead.normalized()));
    }
    // Taken after the jump to the start, or the first Update would read that jump as a step and
    // turn the ant toward it.
    lastPosition_ = transform()->position();
    // A leaf sent home with its ant rides again (one pulled away stays hidden).
    if (leaf && !leaf->completed) leaf->gameObject()->SetActive(true);
    Tween();
}

void ANV_Ant::KillTween() {
    if (tween) tween->Kill();
    tween.reset();
}

void ANV_Ant::Tween() {
    KillTween();
    std::vector<Vector3> points;
    for (const auto& p : path)
        if (p) points.push_back(p->position());
    // Complete may leave speed at zero, so such an ant needs Init before it can walk again.
    if (points.empty() || speed <= 0.0f) return;
    tween = engine::Tween::Path(transform(), points, speed, engine::PathType::CatmullRom);
    // Makes the tween's number units per second instead of seconds: 12 units at speed 2 take 6
    // seconds.
    tween->SetSpeedBased();
    tween->SetEase(engine::Ease::InOutSine);
    engine::Ref<ANV_Ant> self(this);
    tween->OnComplete([self] {
        if (self) self->Complete();
    });
}

void ANV_Ant::Complete() {
    // Dropped first, so Update no longer pauses or plays a finished walk.
    tween.reset();
    if (leaf && !leaf->completed) {
        if (leaf->gameObject()->activeSelf()) leaf->gameObject()->SetActive(false);
        gameObject()->SetActive(false);
    } else {
        speed = 0.0f;
        if (anim) anim->SetFloat("speed", 0.0f);
    }
}

void ANV_Ant::Update() {
    if (!leaf) return;
    const bool held = leaf->touched;
    if (held) {
        if (tween) tween->Pause();
        if (audioSource && audioSource->clip != audioStop) audioSource->clip = audioStop;
    } else {
        // The offset keeps to world axes however the ant turns: an ant at (3, 0, 2) has its leaf
        // at (3, 1, 1). A leaf let go snaps back here.
        leaf->transform()->SetPosition(transform()->position() + LEAF_OFFSET);
        if (tween) tween->Play();
        if (audioSource && audioSource->clip != audioWalk) audioSource->clip = audioWalk;
    }
    if (audioSource) {
        if (leaf->completed)
            audioSource->Stop();
        else if (!audioSource->isPlaying() && audioSource->clip)
            audioSource->Play();
    }
    if (anim) anim->SetBool("paused", held);
    // Turns toward the way it goes, over about TURN_SECONDS.
    Vector3 moved = transform()->position() - lastPosition_;
    lastPosition_ = transform()->position();
    moved.y = 0;
    if (moved.sqrMagnitude() > 1e-10f) {
        const engine::Quaternion to = engine::Quaternion::LookRotation(moved.normalized());
        // At 60 frames a second t is about 0.033, so each frame closes a thirtieth of the angle
        // left and about 2% remains after two seconds. A frame of half a second or more turns it
        // at once.
        const float t = std::clamp(engine::Time::deltaTime() / TURN_SECONDS * 4.0f, 0.0f, 1.0f);
        transform()->SetRotation(engine::Quaternion::Slerp(transform()->rotation(), to, t));
    }
}

void ANV_Ant::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->name != ANV_Paths::GOAL_NAME || !leaf) return;
    S1G7_LIE_ANV* game = S1G7_LIE_ANV::instance;
    if (!game) return;
    if (leaf->isBad) {
        // The leaf recorded its own success when it was pulled away, so its ant's arrival must not
        // count again.
        if (leaf->completed) return;
        leaf->Record(false);
        game->MoveSlider(-1.0f);
        if (game->wrongSound) game->wrongSound->Play();
        if (game->anvPaths) game->anvPaths->AntGoal(false);
        // Run by the game, since Complete may hide this ant before the face is done.
        game->StartCoroutine(game->AnimFaceSad());
    } else {
        leaf->Record(true);
        game->MoveSlider(1.0f);
        if (game->anvPaths) game->anvPaths->AntGoal(true);
        if (game->anvNuvix) game->anvNuvix->PlayCongratsSound();
        game->StartCoroutine(game->AnimFaceHappy());
        engine::Debug::Log("- GOAL");
    }
}

}  // namespace vandoria
