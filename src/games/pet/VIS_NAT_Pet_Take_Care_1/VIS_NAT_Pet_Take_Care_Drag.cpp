#include "games/pet/VIS_NAT_Pet_Take_Care_1/VIS_NAT_Pet_Take_Care_Drag.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

#include "games/pet/VIS_NAT_Pet_Take_Care_1/Challenge_VIS_NAT_Pet_Take_Care_1.h"

namespace vandoria {

ENGINE_COPYABLE(VIS_NAT_Pet_Take_Care_Drag);

void VIS_NAT_Pet_Take_Care_Drag::Start() {
    auto* events = GetComponent<engine::EventTrigger>();
    if (!events) events = gameObject()->AddComponent<engine::EventTrigger>();
    engine::Ref<VIS_NAT_Pet_Take_Care_Drag> self(this);
    events->Add(engine::EventTrigger::EventTriggerType::PointerUp, [self](engine::PointerEventData&) {
        if (self) self->OnDrop();
    });
}

void VIS_NAT_Pet_Take_Care_Drag::Enter(engine::Transform* dropLabel) { trigger = dropLabel; }

void VIS_NAT_Pet_Take_Care_Drag::Update() {
    Challenge_VIS_NAT_Pet_Take_Care_1* game = Challenge_VIS_NAT_Pet_Take_Care_1::instance;
    auto* self = dynamic_cast<engine::RectTransform*>(transform());
    if (!game || !game->glgDropOptions || !self) return;
    const engine::Rect me = self->GetScreenRect();
    std::vector<engine::Transform*> now;
    for (engine::Transform* c : game->glgDropOptions->transform()->children()) {
        auto* rt = dynamic_cast<engine::RectTransform*>(c);
        if (!rt || !c->gameObject()->activeInHierarchy()) continue;
        const engine::Rect r = rt->GetScreenRect();
        const bool overlaps = me.x < r.x + r.width && r.x < me.x + me.width && me.y < r.y + r.height &&
                              r.y < me.y + me.height;
        if (!overlaps) continue;
        now.push_back(c);
        if (std::find(over_.begin(), over_.end(), c) == over_.end()) Enter(c);
    }
    over_ = std::move(now);
}

void VIS_NAT_Pet_Take_Care_Drag::OnDrop() {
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
