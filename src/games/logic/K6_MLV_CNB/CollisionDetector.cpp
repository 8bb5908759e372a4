/*
 * Turns two touching cells into one. A trigger contact records the other cell and both numbers,
 * Update then watches the distance, and MixMerg slides this cell over, writes the sum and removes
 * the other. The number lives in the name of the label's object, so a new name must be in place
 * before UpdateColor reads it back. The game object shares its held cell, its merging flag and its
 * target with the cells, and is told here when a number hits or passes that target.
 */
#include "games/logic/K6_MLV_CNB/CollisionDetector.h"

#include <cmath>
#include <cstdlib>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "core/data/DataManager.h"
#include "games/logic/K6_MLV_CNB/CellsRules.h"
#include "games/logic/K6_MLV_CNB/K6_MLV_CNB.h"
#include "games/logic/K6_MLV_CNB/Mover.h"

namespace vandoria::Cells {

ENGINE_COPYABLE(CollisionDetector);

using engine::Vector3;

namespace {
engine::SpriteRenderer* SpriteOf(engine::GameObject* cell) {
    return cell ? cell->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

// The number is parsed from the first child's name, so the label must stay child 0. A name that
// doesn't start with a number gives 0.
int CollisionDetector::NumberOf(const engine::GameObject* cell) {
    if (!cell || cell->transform()->childCount() == 0) return 0;
    return std::atoi(cell->transform()->GetChild(0)->gameObject()->name.c_str());
}

engine::Collider2D* CollisionDetector::Collider() const { return GetComponent<engine::Collider2D>(); }

// Runs once, and before the first resize or recolour: it keeps the template's scale and colours,
// which later changes are worked out from. A second run would take an already scaled cell as the
// base.
void CollisionDetector::SetUp() {
    if (started) return;
    started = true;
    initialScale = transform()->localScale.x;
    if (auto* sprite = SpriteOf(gameObject())) templateColor = sprite->color;
    if (!cellNumber && transform()->childCount() > 0)
        cellNumber = transform()->GetChild(0)->gameObject()->GetComponent<engine::TextMesh>();
    if (cellNumber) {
        labelColor = cellNumber->color;
        for (engine::Transform* c : cellNumber->transform()->children())
            if (auto* t = c->gameObject()->GetComponent<engine::TextMesh>()) shadowColor = t->color;
    }
    if (cellPlusSignPrefab) {
        // The plus sign becomes a sibling of the cell, not its child, so it doesn't scale with the
        // cell and Kill has to destroy it separately.
        cellPlusSign = engine::ObjectTemplates::Instantiate(*cellPlusSignPrefab, transform()->parent());
        if (cellPlusSign) cellPlusSign->SetActive(false);
    }
}

void CollisionDetector::SetNumber(int n) {
    SetUp();
    const std::string name = std::to_string(n);
    if (cellNumber) {
        cellNumber->text = DataManager::GetArabicString(name);
        cellNumber->gameObject()->name = name;
        // The shadow under the label shows the same number.
        for (engine::Transform* c : cellNumber->transform()->children())
            if (auto* shadow = c->gameObject()->GetComponent<engine::TextMesh>()) shadow->text = cellNumber->text;
    }
    // Each step up adds a tenth to the size: 3 gives 1.1^2 = 1.21 times the template's scale.
    // Starting from initialScale keeps repeated calls from compounding.
    const float s = initialScale * std::pow(scaleMultiplier, static_cast<float>(n - 1));
    transform()->localScale = Vector3(s, s, s);
    UpdateColor();
}

void CollisionDetector::UpdateColor() {
    const int n = Number();
    const engine::Color colour = CellsRules::ColorOf(n).value_or(templateColor);
    if (auto* sprite = SpriteOf(gameObject())) sprite->color = colour;
    // On a see-through cell the field shows through: the label and its shadow swap colours.
    if (cellNumber) {
        engine::TextMesh* shadow = nullptr;
        for (engine::Transform* c : cellNumber->transform()->children())
            if (auto* t = c->gameObject()->GetComponent<engine::TextMesh>()) shadow = t;
        // An alpha under 0.6 counts as see-through. The label then takes the shadow's colour at
        // full alpha, and the shadow takes the label's at 0.7.
        const bool clear = colour.a < 0.6f;
        engine::Color ink = clear ? shadowColor : labelColor, under = clear ? labelColor : shadowColor;
        ink.a = 1.0f;
        under.a = clear ? 0.7f : shadowColor.a;
        cellNumber->color = ink;
        if (shadow) shadow->color = under;
    }
    // This test also runs for newly spawned cells through SetNumber, so a cell spawned with the
    // target's number would win the round at once.
    if (parent && n == parent->targetValue) parent->OnNumberCompleted();
}

void CollisionDetector::Deselect() {
    if (cellPlusSign) cellPlusSign->SetActive(false);
}

void CollisionDetector::Kill() {
    // Marked before the destroy, because the object may still be in the container for the rest of
    // the frame and LiveCells must already skip it.
    removed = true;
    if (cellPlusSign) engine::Destroy(cellPlusSign.get());
    engine::Destroy(gameObject());
}

void CollisionDetector::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Collider2D* own = Collider();
    // Only the cell whose collider is a trigger, the held one, records the contact, so one cell of
    // the pair drives the merge.
    if (!own || !own->isTrigger) return;
    auto* touched = other.gameObject()->GetComponent<CollisionDetector>();
    if (!touched || touched->removed) return;
    engine::Debug::Log("coll detect " + std::to_string(gameObject()->GetInstanceID()));
    colliderPos = other.transform();
    currentNumber = Number();
    colliderNumber = touched->Number();
}

void CollisionDetector::Update() {
    // MixMerg raises mixingCells, which keeps this and the other cells from starting a second
    // merge during the slide.
    if (!colliderPos || !parent || parent->mixingCells || removed) return;
    dist = Vector3::Distance(transform()->position(), colliderPos->position());
    if (cellPlusSign) {
        if (dist < 2.2f) {
            cellPlusSign->transform()->SetPosition((transform()->position() + colliderPos->position()) * 0.5f);
            cellPlusSign->SetActive(true);
        } else {
            cellPlusSign->SetActive(false);
        }
    }
    if (dist < 1.7f) StartCoroutine(MixMerg());
}

// Needs the summed name already written, since UpdateColor may end the round from it.
void CollisionDetector::WaitAndMerge() {
    if (colliderPos)
        if (auto* other = colliderPos->gameObject()->GetComponent<CollisionDetector>()) other->Kill();
    mixingCellsSuccess = true;
    UpdateColor();
}

engine::Routine CollisionDetector::MixMerg() {
    Deselect();
    if (parent) {
        // Letting go of the cell here stops DragObject from pulling it back to the finger during
        // the slide.
        parent->dragging = nullptr;
        parent->mixingCells = true;
    }
    float t = 0;
    // The final size follows the same rule as SetNumber: 2 and 3 make 5, so 1.1^4, about 1.46
    // times the template's scale.
    const float target = initialScale * std::pow(1.1f, static_cast<float>(colliderNumber + currentNumber - 1));
    if (auto* c = Collider()) c->SetEnabled(false);
    if (auto* mover = GetComponent<Mover>()) mover->clamp = false;
    const engine::Ref<engine::Transform> other = colliderPos;
    // t grows by 2 per second, so the slide lasts about half a second. Squaring it makes the start
    // slow, and the loop ends early if the other cell is destroyed.
    while (t < 1 && other) {
        const float k = std::min(t * t, 1.0f);
        transform()->SetPosition(Vector3::Lerp(transform()->position(), other->position(), k));
        const float s = transform()->localScale.x + (target - transform()->localScale.x) * k;
        transform()->localScale = Vector3(s, s, s);
        t += 2 * engine::Time::deltaTime();
        co_await engine::Wait::Frame();
    }
    engine::Debug::Log(std::to_string(currentNumber) + "_" + std::to_string(colliderNumber));
    // A cell that went while this one slid onto it adds nothing.
    const int sum = other ? currentNumber + colliderNumber : currentNumber;
    const std::string name = std::to_string(sum);
    if (cellNumber) {
        cellNumber->text = DataManager::GetArabicString(name);
        cellNumber->gameObject()->name = name;
        for (engine::Transform* c : cellNumber->transform()->children())
            if (auto* shadow = c->gameObject()->GetComponent<engine::TextMesh>()) shadow->text = cellNumber->text;
    }
    K6_MLV_CNB* game = parent.get();
    WaitAndMerge();
    // Cleared before the sum is judged, so cells can merge again whichever branch follows.
    if (game) game->mixingCells = false;
    if (auto* mover = GetComponent<Mover>()) mover->clamp = true;
    colliderPos = nullptr;
    if (game) {
        // A sum equal to the target was already reported by UpdateColor inside WaitAndMerge.
        // AmountCheck then finds the finished cell and has nothing to add.
        if (sum > game->targetValue)
            game->IncorrectSum(this);
        else
            game->AmountCheck();
    }
    Deselect();
    if (auto* c = Collider()) c->isTrigger = false;
    co_await engine::Wait::Frame();
    if (auto* c = Collider()) c->SetEnabled(true);
}

}  // namespace vandoria::Cells
