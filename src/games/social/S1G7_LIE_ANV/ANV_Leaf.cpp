/*
 * Gives a leaf its kind and word, and turns a pull of the pointer into an answer. Awake draws both
 * once; Init resets place, tilt and flags for another walk but keeps the word. A press stores
 * where leaf and pointer began, and Update measures the pull from there until it is decided or let
 * go. ANV_Ant reads touched to stop walking and completed to know that the leaf is gone.
 */
#include "games/social/S1G7_LIE_ANV/ANV_Leaf.h"

#include "games/social/common/ValueWords.h"

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/ActivityManager.h"
#include "core/data/DataManager.h"
#include "games/social/S1G7_LIE_ANV/S1G7_LIE_ANV.h"
#include "ui/effects/AnimateScaleUpDown.h"

namespace vandoria {

ENGINE_COPYABLE(ANV_Leaf);

// These ids give both the shown text and the clip name. The header fixes the count: with fewer
// entries the array would end in null pointers that Awake could draw.
const std::array<const char*, 17> ANV_Leaf::goodWords = {
    "value_give",     "value_help",          "value_empathy",  "value_friends",  "value_effort",
    "value_will",     "value_fun",           "value_cheer_up", "value_friendly", "value_love",
    "value_mercy",    "value_compassionate", "value_educated", "value_honest",   "value_democratic",
    "value_optimism", "value_collaboration"};

const std::array<const char*, 16> ANV_Leaf::badWords = {
    "value_hate",          "value_envy",        "value_selfishness",  "value_advantage",
    "value_destroy",       "value_violence",    "value_opportunism",  "value_confrontation",
    "value_disrespectful", "value_insensitive", "value_gossip",       "value_intrigue",
    "value_annoying",      "value_dishonest",   "value_dictatorship", "value_pessimist"};

void ANV_Leaf::Awake() {
    if (!mesh) mesh = GetComponent<engine::Renderer>();
    // The upper bound is left out, as the indexing below relies on, so 0 to 50 make a leaf bad: 51
    // in 100.
    isBad = engine::Random::Range(0, 100) < 51;
    if (isBad) {
        idWord = badWords[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(badWords.size())))];
        if (mesh && badWordLeaf) mesh->material()->SetMainTexture(badWordLeaf);
    } else {
        idWord = goodWords[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(goodWords.size())))];
        if (mesh && goodWordLeaf) mesh->material()->SetMainTexture(goodWordLeaf);
    }
    if (textMesh) textMesh->text = DataManager::GetTextWords(idWord);
}

std::string ANV_Leaf::ClipName() const { return ValueWordClip(idWord); }

// Success is the player's, not the leaf's: a bad leaf pulled away or a good one brought home is
// true, the other two cases false.
void ANV_Leaf::Record(bool success) const {
    const char* card = isBad ? S1G7_LIE_ANV::BAD_CARD : S1G7_LIE_ANV::GOOD_CARD;
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(success, card, idWord, false);
        host->AddAttempt(card, idWord, success);
    }
}

void ANV_Leaf::Init() {
    touched = false;
    if (animLeaf) animLeaf->SetAnimToOrigin();
    // Parked high up until the ant's Update sets it at its side.
    transform()->SetPosition(engine::Vector3(0, 100, 0));
    const float tilt = engine::Random::Range(0, 100) <= 50 ? -60.0f : -20.0f;
    transform()->SetEulerAngles(engine::Vector3(0, 0, tilt));
    completed = false;
    gameObject()->SetActive(true);
}

// The finger as a world point of the main camera (an orthographic one: the point under it).
engine::Vector3 ANV_Leaf::PointerWorld() {
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 s = engine::Input::mousePosition();
    return cam ? cam->ScreenToWorldPoint(engine::Vector3(s.x, s.y, 0)) : s;
}

void ANV_Leaf::OnMouseDown() {
    if (S1G7_LIE_ANV::instance) S1G7_LIE_ANV::instance->PlayAudio(ClipName());
    touched = true;
    if (animLeaf) animLeaf->SetAnimToTarget();
    // Moving by the difference from these two points keeps the leaf from jumping to centre itself
    // on the finger.
    startPos = transform()->position();
    startMousePos = PointerWorld();
}

void ANV_Leaf::OnMouseUp() {
    touched = false;
    if (animLeaf) animLeaf->SetAnimToOrigin();
}

void ANV_Leaf::Update() {
    if (!touched) return;
    const engine::Vector3 d = PointerWorld() - startMousePos;
    transform()->SetPosition(startPos + d);
    // A pull of (0.9, 0.3) measures 0.95 and is still held; (0.9, 0.5) measures 1.03 and is
    // decided.
    if (d.magnitude() <= PULL_DISTANCE) return;
    S1G7_LIE_ANV* game = S1G7_LIE_ANV::instance;
    // Cleared before scoring, so one pull gives one attempt and the ant walks on.
    touched = false;
    Record(isBad);
    if (isBad) {
        if (game && game->correctSound) game->correctSound->Play();
        if (game && game->anvNuvix) game->anvNuvix->PlayCongratsSound();
        completed = true;
        gameObject()->SetActive(false);
    } else {
        if (game && game->wrongSound) game->wrongSound->Play();
        if (game && game->anvNuvix) game->anvNuvix->Message(S1G7_LIE_ANV::WRONG_PICK, 3);
    }
}

}  // namespace vandoria
