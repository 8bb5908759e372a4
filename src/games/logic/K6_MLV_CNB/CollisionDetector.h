#pragma once
// A number cell's number, colour and merging. The held cell (its collider a trigger) notes
// the cell it touches; close enough, it slides onto it and the two become one cell showing
// their sum. A sum past the target bursts back into small cells.
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {
class K6_MLV_CNB;
}

namespace vandoria::Cells {

class CollisionDetector : public engine::Behaviour {
public:
    struct State {
        bool mixingCellsSuccess = false;  // a merge finished; the watcher plays its sound
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline bool& mixingCellsSuccess = state().mixingCellsSuccess;

    engine::Ref<K6_MLV_CNB> parent;
    engine::Ref<engine::TextMesh> cellNumber;  // the label; its object's name is the number
    int currentNumber = 0, colliderNumber = 0;
    engine::Ref<engine::Transform> colliderPos;  // the touched cell
    float dist = 0;
    float initialScale = 1;
    float scaleMultiplier = 1.1f;
    engine::ObjectTemplatePtr cellPlusSignPrefab;
    engine::Ref<engine::GameObject> cellPlusSign;
    bool removed = false;  // being destroyed: no longer counts
    bool started = false;
    // The template's colour, kept by the numbers without their own (1).
    engine::Color templateColor = engine::Color::white();
    // The template's label and shadow colours (swapped on a see-through cell).
    engine::Color labelColor = engine::Color::white(), shadowColor = engine::Color(0, 0, 0, 0.7f);

    // The number of a cell: its first child's name; 0 when it has none.
    static int NumberOf(const engine::GameObject* cell);
    int Number() const { return NumberOf(gameObject()); }

    // The cell shows n: label, name, size (the template's times 1.1^(n - 1)) and colour.
    void SetNumber(int n);
    // The colour of the label's number; the game's round is complete when it is the target.
    void UpdateColor();
    // The plus sign hidden.
    void Deselect();
    // Taken off the field: marked removed, its plus sign and itself destroyed.
    void Kill();
    // The other cell killed, the merge handed to the watcher, the new colour.
    void WaitAndMerge();
    engine::Routine MixMerg();

    // Every frame: the plus sign between the two cells and the merge once close.
    void Update() override;
    // Called at the fixed step a 2D trigger starts touching: the held cell notes the other.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void SetUp();
    engine::Collider2D* Collider() const;
};

}  // namespace vandoria::Cells
