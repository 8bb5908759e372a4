/*
 * Collects the circle colliders below the letter as its points, works out how many must be filled,
 * and swaps the outline for the filled sprite when that count is reached. Start keeps a fixed
 * order: collect, split at difficulty 2, then take the share, because the threshold must come from
 * the final maxPoints. From then on AddFilledPoint moves the count, and the call that lands on the
 * threshold runs EndFilling.
 */
#include "util/drag/LetterToFill.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(LetterToFill);
ENGINE_COPYABLE(LetterDraggingPoint);

using namespace engine;

void LetterToFill::Start() {
    pointsColliders.clear();
    for (CircleCollider2D* c : GetComponentsInChildren<CircleCollider2D>()) pointsColliders.emplace_back(c);
    maxPoints = static_cast<int>(pointsColliders.size());
    letterShape = GetComponent<SpriteRenderer>();
    SetDifficult();
    SetMinPointsToComplete();
    if (outline) StartCoroutine(Fade(outline, 0, 1, 1));
}

void LetterToFill::SetDifficult() {
    if (difficult == 2) DuplicateColliders();
}

void LetterToFill::SetMinPointsToComplete() {
    const int level = difficult - 1;
    // A level without its share needs every point.
    const int share = level >= 0 && level < static_cast<int>(percetageToFillByLevel.size())
                          ? percetageToFillByLevel[static_cast<size_t>(level)]
                          : 100;
    // Integer division rounds down: 7 points at a share of 50 give 350 / 100 = 3.
    minPointsToComplete = maxPoints * share / 100;
}

void LetterToFill::AddFilledPoint() {
    ++filledPoints;
    // Equality lets later points pass the threshold without running the fades and the callback
    // again.
    if (filledPoints == minPointsToComplete) EndFilling();
}

void LetterToFill::EndFilling() {
    GameObject* bg = GameObject::Create("Filled BG", transform());
    bg->transform()->localPosition = Vector3(0, 0, 5);
    bg->transform()->localScale = Vector3(1, 1, 1);
    auto* r = bg->AddComponent<SpriteRenderer>();
    if (letterShape) r->sprite = letterShape->sprite;
    Color c = outline ? outline->color : Color::white();
    c.a = 0;
    r->color = c;
    if (outline) StartCoroutine(Fade(outline, outline->color.a, 0, 1));
    StartCoroutine(Fade(r, 0, 1, 1));
    if (onEndFilling) onEndFilling();
}

void LetterToFill::DuplicateColliders() {
    for (auto& ref : pointsColliders) {
        if (!ref) continue;
        Transform* t = ref->transform();
        // With a scale of 1 at x = 3, a is 0.5: the old point moves to 2.5, the copy to 3.5, and
        // both end 0.5 wide in scale.
        const float a = t->localScale.x / 2;
        const Vector3 old = t->position();
        t->SetPosition(old - Vector3(a, 0, 0));
        Vector3 s = t->localScale;
        s.x = a;
        t->localScale = s;
        // Copied after the scale is halved, so the copy is already narrow.
        GameObject* copy = Object::Instantiate(t->gameObject(), t->parent());
        copy->transform()->SetPosition(old + Vector3(a, 0, 0));
        copy->transform()->SetRotation(Quaternion::identity());
    }
    // The copies are counted here but not added to pointsColliders, which keeps the originals.
    maxPoints *= 2;
}

std::vector<LetterDraggingPoint*> LetterToFill::GetPointsColliders() const {
    std::vector<LetterDraggingPoint*> out;
    for (LetterDraggingPoint* p : GetComponentsInChildren<LetterDraggingPoint>())
        if (!p->inUse) out.push_back(p);
    return out;
}

Routine LetterToFill::Fade(Ref<SpriteRenderer> r, float from, float to, float seconds) {
    // The loop also ends when the renderer is gone. Alpha is written before the time test, so the
    // last pass, with its ratio clamped to 1, lands on `to`.
    for (float t = 0; r; t += Time::deltaTime()) {
        Color c = r->color;
        c.a = Mathf::Lerp(from, to, Mathf::Clamp01(t / seconds));
        r->color = c;
        if (t >= seconds) break;
        co_await Wait::Frame();
    }
}

}  // namespace vandoria
