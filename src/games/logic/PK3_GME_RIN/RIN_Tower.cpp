/*
 * Counts rings caught by one tower and lights a segment for each. Awake derives the tower's number
 * from its segments, a tagged ring entering the trigger leads to Hit, and Hit informs the game,
 * starts Shine and moves on to the next segment. The last segment switches the collider off, which
 * ends both catching and being aimed at until Restore turns it on again.
 */
#include "games/logic/PK3_GME_RIN/RIN_Tower.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/data/DataManager.h"
#include "games/logic/PK3_GME_RIN/PK3_GME_RIN.h"
#include "games/logic/PK3_GME_RIN/RIN_Ring.h"
#include "ui/hints/UIHandMove.h"

namespace vandoria {

ENGINE_COPYABLE(RIN_Tower);

using engine::Vector3;

// Children without a renderer are skipped, so they add nothing to towerNumber. Both lists grow
// together, so one index finds a segment and its first colour, and the order of the children is
// the order of lighting.
void RIN_Tower::Awake() {
    boxCollider = GetComponent<engine::BoxCollider>();
    segments.clear();
    originalSegmentColors.clear();
    if (engine::Transform* parts = transform()->Find("tower_segments")) {
        for (engine::Transform* child : parts->children()) {
            auto* r = child->gameObject()->GetComponent<engine::MeshRenderer>();
            if (!r) continue;
            engine::Debug::Log(child->gameObject()->name);
            segments.emplace_back(r);
            auto m = r->material();
            originalSegmentColors.push_back(m ? m->color() : engine::Color::white());
        }
    }
    towerNumber = static_cast<int>(segments.size());
    if (engine::Transform* number = transform()->Find("number")) numberTransform = number;
}

void RIN_Tower::Start() {
    if (PK3_GME_RIN::instance && PK3_GME_RIN::instance->handHint) PK3_GME_RIN::instance->handHint->HideHand();
}

// The ring is marked before Hit, so it has lost its tag by the time the game hears of it.
void RIN_Tower::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(RIN_Ring::HIT)) return;
    if (auto* ring = other.gameObject()->GetComponent<RIN_Ring>()) ring->Counted();
    Hit();
}

void RIN_Tower::Restore() {
    if (numberTransform) numberTransform->localScale = Vector3::one();
    currentSegment = 0;
    // A running Shine would paint over the restored colour on its next frame, so it is stopped
    // first.
    if (shine_) StopCoroutine(shine_);
    if (boxCollider) boxCollider->SetEnabled(true);
    for (size_t i = 0; i < segments.size() && i < originalSegmentColors.size(); ++i)
        if (segments[i])
            if (auto m = segments[i]->material()) m->SetColor(originalSegmentColors[i]);
}

// With three segments the hits light 0, 1 and 2; on the third, currentSegment is 2, the collider
// goes off and the number grows. segmentToShine is set before currentSegment moves on, because
// Shine reads it.
void RIN_Tower::Hit() {
    if (PK3_GME_RIN::instance) PK3_GME_RIN::instance->AddRing();
    segmentToShine = currentSegment;
    if (shine_) StopCoroutine(shine_);
    shine_ = StartCoroutine(Shine());
    if (currentSegment >= towerNumber - 1) {
        if (boxCollider) boxCollider->SetEnabled(false);
        if (numberTransform) numberTransform->localScale = Vector3(1.5f, 1.5f, 1.5f);
    } else {
        ++currentSegment;
    }
}

// t gains 2 per second, so the fade from white takes half a second, and the clamp makes it end on
// the exact colour. The index is copied because a later Hit changes segmentToShine.
engine::Routine RIN_Tower::Shine() {
    const int index = segmentToShine;
    if (index < 0 || index >= static_cast<int>(segments.size()) || !segments[static_cast<size_t>(index)]) co_return;
    const engine::Color to = PK3_GME_RIN::instance ? PK3_GME_RIN::instance->towerSegmentCompleteColor : completeColor;
    float t = 0.0f;
    while (t < 1.0f) {
        t = std::min(1.0f, t + 2.0f * engine::Time::deltaTime());
        if (auto& r = segments[static_cast<size_t>(index)]; r)
            if (auto m = r->material()) m->SetColor(engine::Color::Lerp(engine::Color::white(), to, t));
        co_await engine::Wait::Frame();
    }
}

// Needs Awake to have run, as the text shows towerNumber. The copy takes over as numberTransform,
// so Hit and Restore then scale it instead of the hidden number. They overwrite the root's scale,
// so the 0.7 sits on the child and survives: a full tower shows 1.5 * 0.7 = 1.05.
void RIN_Tower::SetARNumber(engine::Transform* arabic) {
    if (!arabic) return;
    if (numberTransform) numberTransform->gameObject()->SetActive(false);
    engine::GameObject* copy = engine::Object::Instantiate(arabic->gameObject(), transform());
    engine::Transform* t = copy->transform();
    t->localPosition = Vector3(0.0f, 2.5f, 0.0f);
    if (t->childCount() > 0) {
        engine::Transform* first = t->GetChild(0);
        first->localScale = Vector3(0.7f, 0.7f, 0.7f);
        if (first->childCount() > 0)
            if (auto* text = first->GetChild(0)->gameObject()->GetComponent<engine::TextMesh>())
                text->text = DataManager::GetArabicString(std::to_string(towerNumber));
    }
    copy->SetActive(true);
    numberTransform = t;
}

}  // namespace vandoria
