#include "games/pet/VIS_NAT_Pet_Take_Care_1/VIS_NAT_Pet_Take_Care_Drag.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventTrigger.h"

#include "games/pet/VIS_NAT_Pet_Take_Care_1/Challenge_VIS_NAT_Pet_Take_Care_1.h"

namespace vandoria {

ENGINE_COPYABLE(VIS_NAT_Pet_Take_Care_Drag);

void VIS_NAT_Pet_Take_Care_Drag::Start() {
    drag_ = GetComponent<UniversalDragNDrop>();
    auto* events = GetComponent<engine::EventTrigger>();
    if (!events) events = gameObject()->AddComponent<engine::EventTrigger>();
    engine::Ref<VIS_NAT_Pet_Take_Care_Drag> self(this);
    events->Add(engine::EventTrigger::EventTriggerType::PointerUp, [self](engine::PointerEventData&) {
        if (self) self->OnDrop();
    });
}

namespace {

// Only the drop labels count; passing over another name label changes nothing.
bool IsDropLabel(engine::Transform* t) {
    Challenge_VIS_NAT_Pet_Take_Care_1* game = Challenge_VIS_NAT_Pet_Take_Care_1::instance;
    return t && game && game->glgDropOptions && t->parent() == game->glgDropOptions->transform();
}

}  // namespace

void VIS_NAT_Pet_Take_Care_Drag::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsDropLabel(other.transform())) trigger = other.transform();
}

void VIS_NAT_Pet_Take_Care_Drag::LateUpdate() {
    if (drag_ && drag_->dragging) {
        const engine::Vector3 p = transform()->position();
        heldAt_ = engine::Vector2(p.x, p.y);
        held_ = true;
    }
}

void VIS_NAT_Pet_Take_Care_Drag::OnDrop() {
    // Let go over a drop label, that label is the one passed last: the step may not have seen
    // the last move yet, and a label brushed on the way in may have been entered after it.
    if (held_)
        for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll(heldAt_))
            if (IsDropLabel(c->transform())) trigger = c->transform();
    held_ = false;
    if (!trigger) return;
    Challenge_VIS_NAT_Pet_Take_Care_1* game = Challenge_VIS_NAT_Pet_Take_Care_1::instance;
    const std::string& name = gameObject()->name;
    const bool right = game && game->Playing() && trigger->gameObject()->name == name &&
                       name == PetRealisticDragPoints::Name(game->currentPoint.point);
    engine::Ref<engine::Transform> label = trigger;
    trigger = nullptr;
    if (!right) {
        if (game) game->OnIncorrect(name);
        return;  // the drag behaviour takes the label home
    }
    if (label->childCount() > 2) label->GetChild(2)->gameObject()->SetActive(false);
    game->OnCorrect(label.get());
    gameObject()->SetActive(false);
}

}  // namespace vandoria
