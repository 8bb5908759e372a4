/*
 * Turns pointer hooks into callbacks chosen at run time: each hook passes its event type to Run,
 * which calls the matching entries in list order.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

namespace engine {

// Calls its entries for pointer events on its object. It takes every pointer event, so
// handlers above it in the hierarchy do not get the ones it receives.
class EventTrigger : public Behaviour {
public:
    ~EventTrigger() override;
    enum class EventTriggerType {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        BeginDrag,
        Drag,
        EndDrag
    };
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        std::function<void(PointerEventData&)> callback;
    };

    std::vector<Entry> triggers;

    // Nothing is replaced: two adds for PointerClick give two calls per click, first added first.
    void Add(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
        triggers.push_back({type, std::move(fn)});
    }

    // Overriding a hook is what marks the object as handling that event, so it is taken even when
    // no entry matches.
    void OnPointerEnter(PointerEventData& d) override { Run(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Run(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Run(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Run(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Run(EventTriggerType::PointerClick, d); }
    void OnBeginDrag(PointerEventData& d) override { Run(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Run(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Run(EventTriggerType::EndDrag, d); }

private:
    void Run(EventTriggerType t, PointerEventData& d) {
        // Iterates over a copy because a callback may change `triggers`, which could invalidate
        // the loop's iterators; such changes take effect from the next event.
        auto copy = triggers;
        for (auto& e : copy)
            if (e.eventID == t && e.callback) e.callback(d);
    }
};

}  // namespace engine
