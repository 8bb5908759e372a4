#include "engine/ui/CanvasGroupRules.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

ENGINE_COPYABLE(CanvasGroup);

// Each class's table of virtual functions lives here, so using the class links this declaration.
CanvasGroup::~CanvasGroup() = default;

namespace {
// Calls fn for every enabled group from the object up, until one ignores its parents or fn
// returns false.
template <class F>
void WalkGroups(const GameObject* g, F&& fn) {
    for (const Transform* t = g ? g->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* cg : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (!fn(*cg)) return;
            if (cg->ignoreParentGroups) return;
        }
    }
}
}  // namespace

bool CanvasGroupRules::BlocksRaycasts(const GameObject* g) {
    bool ok = true;
    WalkGroups(g, [&](const CanvasGroup& cg) { return ok = cg.blocksRaycasts; });
    return ok;
}

bool CanvasGroupRules::Interactable(const GameObject* g) {
    bool ok = true;
    WalkGroups(g, [&](const CanvasGroup& cg) { return ok = cg.interactable; });
    return ok;
}

float CanvasGroupRules::Alpha(const GameObject* g) {
    float a = 1.0f;
    WalkGroups(g, [&](const CanvasGroup& cg) {
        a *= cg.alpha;
        return true;
    });
    return a;
}

}  // namespace engine
