/*
 * Update finds the companion and walks it to the pad, the first "Done" throws it, and the second
 * one, from the landing, leaves the mark and frees the pad. doneStatus has to be back at 0 before
 * the next ride, or its arrival would be taken for a landing. The colour is picked once in Start
 * and shared by the pad, its particles and the mark template.
 */
#include "world/effectors/TileJumperSplash.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "core/view/ViewManager.h"
#include "world/effectors/RideZone.h"

namespace vandoria {

ENGINE_COPYABLE(TileJumperSplash);

void TileJumperSplash::Awake() {
    // The template itself stays hidden; Done shows copies of it.
    if (paintSplash) paintSplash->gameObject()->SetActive(false);
    if (!col) col = GetComponent<engine::BoxCollider>();
    if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
    audioSource->playOnAwake = false;
    audioOnTouch = engine::LoadAudioClip("World/Sounds/effect_paint_bucket");
    audioOnFall = engine::LoadAudioClip("World/Sounds/effect_splash");
}

void TileJumperSplash::Start() {
    if (!ViewManager::instance) return;
    const engine::Color c = ViewManager::instance->GetColor(false, false);
    if (jumpMeshColor) jumpMeshColor->material()->SetColor(c);
    if (paintTouch) paintTouch->main.startColor = c;
    if (paintSplash) paintSplash->material()->SetColor(c);
}

void TileJumperSplash::Update() {
    if (!isEntering && RideZone::CompanionIn(transform()->position(), ZONE_RADIUS)) Interaction();
}

void TileJumperSplash::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done") {
        Done();
    } else if (name == "DestinationReplaced" && isEntering && doneStatus == 0) {
        // Only the approach can be called off. With doneStatus at 1 the companion is already
        // thrown, and the landing "Done" has to close the cycle.
        isEntering = false;
        RideZone::Hints(true);
    }
}

void TileJumperSplash::Interaction() {
    RideZone::Hints(false);
    isEntering = true;
    RideZone::Walk(transform()->position(), gameObject());
}

engine::Vector3 TileJumperSplash::LandingPoint() const {
    return transform()->position() + transform()->forward() + jumpTarget;
}

void TileJumperSplash::Done() {
    if (doneStatus == 0) {
        // Set before the arc starts, so that the arc's own "Done" takes the landing branch.
        doneStatus = 1;
        DoJump();
        return;
    }
    if (paintSplash) {
        engine::GameObject* mark = engine::Object::Instantiate(paintSplash->gameObject());
        if (mark) {
            // Detached from any parent, so the mark stays where it lands instead of following the
            // pad.
            mark->transform()->SetParent(nullptr, true);
            // A landing height of 1.0 puts the mark at 0.52.
            mark->transform()->SetPosition(LandingPoint() - engine::Vector3(0, MARK_DROP, 0));
            // The copy comes from an inactive template and has to be switched on.
            mark->SetActive(true);
            ++marks;
        }
    }
    if (audioSource && audioOnFall) audioSource->PlayOneShot(audioOnFall);
    isEntering = false;
    if (col) col->SetEnabled(true);
    doneStatus = 0;
    RideZone::Hints(true);
}

void TileJumperSplash::DoJump() {
    RideZone::Report("tile_jumper_splash");
    if (paintTouch) paintTouch->Play();
    if (audioSource && audioOnTouch) audioSource->PlayOneShot(audioOnTouch);
    if (col) col->SetEnabled(false);
    // This object is passed along to get the landing "Done"; without it the pad would stay busy
    // with its box off.
    RideZone::Arc(LandingPoint(), JUMP_SPEED, gameObject());
}

}  // namespace vandoria
