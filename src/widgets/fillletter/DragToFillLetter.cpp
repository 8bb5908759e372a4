/*
 * Drags an element from its tray slot onto a free point of a letter, with a shadow that follows
 * its x. A press off the interface sets canDrag, which lets the drag and release steps run. The
 * base release calls OnHitElement through onHitElementAction, which checks the tag, a free point
 * and the repetitions in that order, and a failed check sends the element back. A good drop leaves
 * a copy in the slot, marks the point used, and either moves this element there or puts a splash
 * in its place.
 */
#include "widgets/fillletter/DragToFillLetter.h"

#include <limits>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"

#include "core/bundles/ABManager.h"
#include "util/assets/VFS.h"
#include "util/behaviours/RandomMaterialColor.h"
#include "util/drag/LetterToFill.h"
#include "widgets/drag/PointerRay.h"
#include "widgets/fillletter/FillLetterWithElementsDynamic.h"

namespace vandoria {

ENGINE_COPYABLE(DragToFillLetter);

using namespace engine;

namespace {
const char* kBrush = "PAINT_BRUSH";
const char* kSplashBundle = "prefabs/paint_splashes";
const char* kSplashFolder = "AssetBundle/Elements/Paint Splash Prefabs";

// The search starts at t itself and takes the nearest match going up; it gives null when t is null
// or nothing matches.
template <class T>
T* InParents(Transform* t) {
    for (; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}
}  // namespace

void DragToFillLetter::Creation() {
    Drag2DWithAction::Creation();
    shakeScr = GetComponent<RememberShake>();
    animator = GetComponent<Animator>();
    elementsToDrag = InParents<ElementsToDrag>(transform());
}

void DragToFillLetter::StartStep() {
    Drag2DWithAction::StartStep();
    // The action captures this, so it belongs to one object and has to be set for each element in
    // its own StartStep.
    onHitElementAction = [this] {
        Debug::LogWarning("Hitted with something.");
        OnHitElement();
    };
    colliders.clear();
    if (auto* own = GetComponent<PolygonCollider2D>()) colliders.emplace_back(own);
    for (PolygonCollider2D* c : GetComponentsInChildren<PolygonCollider2D>()) colliders.emplace_back(c);
    if (shadow) shadowInitScale = shadow->transform()->localScale;
    if (fillLetterWithElementsDynamic) fillLetterWithElementsDynamic->PrepareDropHintCountdown(this);
    if (GameObject* canvas = GameObject::Find("Canvas")) m_Raycaster = canvas->GetComponent<GraphicRaycaster>();
    if (shadow) shadowSprite = shadow->GetComponent<SpriteRenderer>();
}

void DragToFillLetter::OnEnable() {
    if (shadow) shadow->SetActive(true);
}

void DragToFillLetter::PressStep() {
    // Cleared first, so a press that lands on the interface leaves the following drag and release
    // steps idle.
    canDrag = false;
    // A press over the interface (a button, the top bar) is not a grab.
    const Vector3 s = PointerRay::Screen();
    std::vector<RaycastResult> ui;
    if (m_Raycaster)
        m_Raycaster->Raycast(Vector2(s.x, s.y), ui);
    else
        ui = EventSystem::current().RaycastAll(Vector2(s.x, s.y));
    if (!ui.empty()) return;
    canDrag = true;
    Drag2DWithAction::PressStep();
    rotate = StartCoroutine(RotateOnClick());
}

void DragToFillLetter::DragStep() {
    if (!canDrag) return;
    Drag2DWithAction::DragStep();
    Vector3 p = transform()->position();
    // The start height is a floor: with initPos.y at -3, a finger at -4 leaves the element at -3.
    // UpdateShadow therefore sees no negative rise during a drag.
    if (p.y < initPos.y) {
        p.y = initPos.y;
        transform()->SetPosition(p);
    }
    UpdateShadow();
}

void DragToFillLetter::ReleaseStep() {
    if (!canDrag) return;
    Drag2DWithAction::ReleaseStep();
    // The tilt stops wherever it has got to, so a placed element keeps that angle.
    StopCoroutine(rotate);
}

void DragToFillLetter::UpdateShadow() {
    if (!shadow) return;
    shadowPos = shadow->transform()->position();
    shadowPos.x = transform()->position().x;
    shadow->transform()->SetPosition(shadowPos);
    // Not clamped: above the threshold the alpha goes below 0 and the size flips, which
    // draws nothing visible.
    const float p = (transform()->position().y - initPos.y) / shadowOpacityThreshold;
    shadowDistancePercentage = p;
    shadowOpacity = 0.125f - 0.125f * p;
    // UpdateShadow is also called on a fresh copy right after it is made, when StartStep may not
    // have looked up the sprite yet.
    if (!shadowSprite) shadowSprite = shadow->GetComponent<SpriteRenderer>();
    if (shadowSprite) {
        shadowColor = shadowSprite->color;
        shadowColor.a = shadowOpacity;
        shadowSprite->color = shadowColor;
    }
    shadow->transform()->localScale =
        Vector3(shadowInitScale.x * (1 - p), shadowInitScale.y * (1 - p), shadowInitScale.z);
}

Routine DragToFillLetter::RotateOnClick() {
    const float target = Random::Range(-maxDegrees, maxDegrees);
    const Vector3 e = transform()->localEulerAngles();
    const Quaternion goal = Quaternion::Euler(Vector3(e.x, e.y, target));
    for (;;) {
        const float z = Mathf::Repeat(transform()->localEulerAngles().z, 360.0f);
        if (!((target > 0 && z < target) || (target < 0 && z > target))) break;
        // The factor is deltaTime times 5 and applies to the angle still left, so the turn starts
        // fast and slows down: a frame of 0.02 s covers a tenth of the rest.
        transform()->localRotation =
            Quaternion::Slerp(transform()->localRotation, goal, Time::deltaTime() * 1000 / 200);
        co_await Wait::Frame();
    }
}

void DragToFillLetter::OnHitElement() {
    // lastHits holds whatever colliders were under the finger; one that is gone or has another tag
    // doesn't count as the letter.
    std::vector<Collider2D*> kept;
    for (auto& c : lastHits)
        if (c && c->gameObject()->CompareTag(TagName(elementToHitTag))) kept.push_back(c.get());
    if (kept.empty()) {
        ReturnToInitialPos("WRONG_SOUND");
        Debug::Log("NOT THE LETTER");
        return;
    }
    Debug::Log("Hitted with elements: " + std::to_string(kept.size()));
    LetterDraggingPoint* best = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (Collider2D* c : kept) {
        auto* point = c->GetComponent<LetterDraggingPoint>();
        if (!point || point->inUse) continue;
        Debug::Log(c->gameObject()->name + " is not in use");
        const Vector3 p = c->transform()->position();
        // Distances run from hittedPos, which the base class set before calling the action, and
        // ignore z. On a tie the earlier hit wins, as the test below is strict.
        const float d = Vector2::Distance(Vector2(p.x, p.y), Vector2(hittedPos.x, hittedPos.y));
        if (d < nearest) {
            nearest = d;
            best = point;
        }
    }
    if (!best) {
        // The empty name plays no sound and leaves droppedWrongSpace alone, since the letter was
        // right and just had no free point; onMissDrop is still called.
        ReturnToInitialPos("");
        if (fillLetterWithElementsDynamic) fillLetterWithElementsDynamic->DroppedInFullSpace();
        Debug::Log("SAME TAG");
        return;
    }
    // Asked only once a free point is found, so a drop on a full letter is reported as full and
    // not as a repetition.
    if (fillLetterWithElementsDynamic && !fillLetterWithElementsDynamic->ValidateRepetitions(id)) {
        ReturnToInitialPos("WRONG_SOUND");
        Debug::Log("REPEATED MAX TRIES");
        if (elementsToDrag) elementsToDrag->ShakeAvailableElements(shakeScr.get());
        return;
    }

    // A fresh copy refills the tray slot, with the slot's shadow redrawn under it.
    GameObject* copy = Object::Instantiate(gameObject(), transform()->parent());
    // The copy is taken before this element is moved, rescaled and stripped of its shake and
    // animator, so it doesn't start with those changes. It also swaps the dragged position and
    // tilt for the pose stored in StartStep.
    copy->transform()->SetPosition(initPos);
    copy->transform()->SetRotation(initRotation);
    copy->transform()->localPosition = initLocalPos;
    if (auto* refill = copy->GetComponent<DragToFillLetter>()) {
        // The drag may have shrunk the shadow, so the full size is handed over. With initPos at
        // the slot p comes to 0, and UpdateShadow draws full size and alpha 0.125.
        refill->shadowInitScale = shadowInitScale;
        refill->initPos = initPos;
        refill->UpdateShadow();
    }
    // Claimed before the glide starts, so another element dropped meanwhile can't take the same
    // point.
    best->inUse = true;
    if (dropElement)
        CreateElementToDrop(best);
    else
        MoveToLetterPoint(best);
    if (auto* letter = InParents<LetterToFill>(best->transform())) letter->AddFilledPoint();
    if (shakeScr) Destroy(shakeScr.get());
    if (animator) Destroy(animator.get());
    if (onSuccessDrop) onSuccessDrop();
}

int DragToFillLetter::Difficulty() const {
    // PlacedScale divides by this, so zero and negative values become 1, as does a missing
    // fillLetterWithElementsDynamic.
    const int d = fillLetterWithElementsDynamic ? fillLetterWithElementsDynamic->difficult : 1;
    return d > 0 ? d : 1;
}

Vector3 DragToFillLetter::PlacedScale(const Vector3& s) const {
    const float d = static_cast<float>(Difficulty());
    // Half the size is fixed and the other half shrinks with difficulty: 1 keeps the full size, 2
    // gives 0.75 of it and 4 gives 0.625.
    return s * 0.5f + s * (0.5f / d);
}

void DragToFillLetter::MoveToLetterPoint(LetterDraggingPoint* point) {
    Transform* letter = point->transform()->parent();
    // The element goes under the point's grandparent, beside the letter; a parent with nothing
    // above it serves as the container itself.
    Transform* container = letter && letter->parent() ? letter->parent() : letter;
    transform()->SetParent(container, true);
    transform()->localScale = PlacedScale(transform()->localScale);
    StartCoroutine(InterpolateToPosition(gameObject(), point->transform()->position()));
}

void DragToFillLetter::CreateElementToDrop(LetterDraggingPoint* point) {
    std::vector<ObjectTemplatePtr> candidates;
    if (id == kBrush) {
        // With a manager the splashes come from its bundle alone, even if that list is empty; the
        // folder is read only without one.
        if (ABManager::instance) {
            for (auto& t : ABManager::instance->GetList<ObjectTemplate>(kSplashBundle))
                if (t) candidates.push_back(t);
        } else {
            elementsToDropPath = kSplashFolder;
            VFS builtIn("");
            for (const std::string& path : Resources::List(elementsToDropPath))
                if (auto t = builtIn.Get<ObjectTemplate>(path, true, true)) candidates.push_back(t);
        }
    }
    GameObject* splash =
        candidates.empty()
            ? nullptr
            : ObjectTemplates::Instantiate(
                  *candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))]);
    if (!splash) {
        // Nothing to drop (no splash found, or an element other than the brush): the
        // element itself goes onto the point, so the drop still fills it.
        Debug::LogWarning("No drop object for " + id + "; the element itself fills the point");
        MoveToLetterPoint(point);
        return;
    }
    Transform* letter = point->transform()->parent();
    Transform* container = letter && letter->parent() ? letter->parent() : letter;
    // Read before the parent changes, so the splash keeps its own x and y angles and only z is
    // random.
    const Vector3 e = splash->transform()->eulerAngles();
    splash->transform()->SetParent(container, false);
    splash->transform()->SetPosition(point->transform()->position());
    splash->transform()->SetRotation(Quaternion::Euler(Vector3(e.x, e.y, static_cast<float>(Random::Range(0, 360)))));
    splash->transform()->localScale = PlacedScale(splash->transform()->localScale);
    if (auto* brushColour = GetComponentInChildren<RandomMaterialColor>()) {
        auto* paint = splash->AddComponent<RandomMaterialColor>();
        // The random pick is turned off so that the splash takes the brush's colour.
        paint->randomColor = false;
        paint->SetColors(brushColour->color);
    }
    // OnHitElement and ReleaseStep still use this object's members after this call, so they count
    // on Destroy not freeing it at once.
    Destroy(gameObject());
}

Routine DragToFillLetter::InterpolateToPosition(Ref<GameObject> object, Vector3 target) {
    float t = 0;
    // The reference is tested again each frame, so the glide ends if the object is destroyed on
    // the way.
    while (object) {
        const Vector3 p = object->transform()->position();
        if (Vector2::Distance(Vector2(p.x, p.y), Vector2(target.x, target.y)) <= 0.1f) {
            if (auto* drag = object->GetComponent<DragToFillLetter>()) Destroy(drag);
            co_return;
        }
        t += Time::deltaTime();
        // t grows while p is the current position, so the steps speed up: frames of 0.1 s cover
        // 10%, then 20%, then 30% of what is left. Once t reaches 1 the step lands on the target,
        // so the loop ends.
        object->transform()->SetPosition(Vector3::Lerp(p, target, Mathf::Clamp01(t)));
        co_await Wait::Frame();
    }
}

void DragToFillLetter::DestroyColliders() {
    for (auto& c : colliders)
        if (c) Destroy(c.get());
}

void DragToFillLetter::ReturnToInitialPos(const std::string& soundType) {
    Drag2DWithAction::ReturnToInitialPos(soundType);
    // Runs after the base class has moved the element back, because the shadow is worked out from
    // the current position.
    UpdateShadow();
    if (soundType == "WRONG_SOUND") {
        Debug::Log("Element dropped in wrong space");
        droppedWrongSpace = true;
    } else {
        Debug::Log("Element dropped on in use space");
    }
    if (onMissDrop) onMissDrop();
}

}  // namespace vandoria
