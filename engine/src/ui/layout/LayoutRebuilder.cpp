/*
 * Lays out a tree of active RectTransforms in four passes: measure widths, set widths, measure
 * heights, set heights. Measuring runs from children to parents and setting from parents to
 * children. RebuildChanged measures first, compares each controller's inputs with the ones kept in
 * lastLayoutInputs, and rebuilds only the outermost layout roots affected.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutSource.h"

namespace engine {

namespace {
// A component that is not a Behaviour has no enabled state to test, so it counts as live.
bool Live(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

template <class T>
std::vector<T*> LiveOf(RectTransform& rt) {
    std::vector<T*> out;
    for (auto& c : rt.gameObject()->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && Live(c.get())) out.push_back(t);
    return out;
}

// Active RectTransforms under root (root first), parents before children.
void Collect(RectTransform& rt, std::vector<RectTransform*>& out) {
    if (!rt.gameObject()->activeInHierarchy()) return;
    out.push_back(&rt);
    for (RectTransform* c : rt.rectChildren()) Collect(*c, out);
}

// Walks the parent-first order backwards, so a parent adds up child sizes that have already been
// measured.
void Calculate(const std::vector<RectTransform*>& order, bool horizontal) {
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (LayoutSource* s : LiveOf<LayoutSource>(**it))
            horizontal ? s->CalculateLayoutInputHorizontal() : s->CalculateLayoutInputVertical();
}

// Parents go first, because a child's own controllers may depend on the size its parent has just
// given it.
void Control(const std::vector<RectTransform*>& order, bool horizontal) {
    for (RectTransform* rt : order) {
        auto controllers = LiveOf<LayoutController>(*rt);
        // Controllers of the object's own size first, then the ones that place children.
        std::stable_partition(controllers.begin(), controllers.end(),
                              [](LayoutController* c) { return dynamic_cast<LayoutGroup*>(c) == nullptr; });
        for (LayoutController* c : controllers) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    }
}

void Rebuild(RectTransform& root) {
    std::vector<RectTransform*> order;
    Collect(root, order);
    Calculate(order, true);
    Control(order, true);
    // Heights are measured only after widths are set, since a height may depend on the final
    // width, as with wrapped text.
    Calculate(order, false);
    Control(order, false);
}

std::vector<double> InputsOf(const LayoutController& c) {
    std::vector<double> v;
    c.AppendInputs(v);
    return v;
}

bool HasLayoutGroup(Transform* t) {
    if (!t) return false;
    for (auto* g : t->gameObject()->GetComponents<LayoutGroup>())
        if (g->isActiveAndEnabled()) return true;
    return false;
}

// Climbs as long as the direct parent has an active LayoutGroup, because a child's new size can
// move everything in that group. If A and B are groups and C lies in B, which lies in A, the root
// for C is A. Without such a parent the result is rt itself.
RectTransform* LayoutRootOf(RectTransform* rt) {
    RectTransform* root = rt;
    for (auto* p = dynamic_cast<RectTransform*>(rt->parent()); p && HasLayoutGroup(p);
         p = dynamic_cast<RectTransform*>(p->parent()))
        root = p;
    return root;
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Rebuild(root);
    // Inputs are recorded after the rebuild because they include sizes the rebuild itself sets;
    // recorded earlier, they would differ at the next check and cause another rebuild.
    std::vector<RectTransform*> order;
    Collect(root, order);
    for (RectTransform* rt : order)
        for (LayoutController* c : LiveOf<LayoutController>(*rt)) c->lastLayoutInputs = InputsOf(*c);
}

void LayoutRebuilder::RebuildChanged(RectTransform& root, bool everything) {
    std::vector<RectTransform*> order;
    Collect(root, order);
    std::vector<RectTransform*> withControllers;
    for (RectTransform* rt : order)
        if (!LiveOf<LayoutController>(*rt).empty()) withControllers.push_back(rt);
    if (withControllers.empty()) return;
    if (everything) {
        ForceRebuildLayoutImmediate(root);
        return;
    }
    // The measured sizes are part of what InputsOf reads, so they are brought up to date before
    // the comparison.
    Calculate(order, true);
    Calculate(order, false);
    std::vector<RectTransform*> roots;
    for (RectTransform* rt : withControllers) {
        bool changed = false;
        // An empty record counts as changed, which covers a controller that has not been laid out
        // yet.
        for (LayoutController* c : LiveOf<LayoutController>(*rt))
            if (c->lastLayoutInputs.empty() || InputsOf(*c) != c->lastLayoutInputs) changed = true;
        if (!changed) continue;
        RectTransform* lr = LayoutRootOf(rt);
        // Several changed children often share one root, which needs to be rebuilt just once.
        if (std::find(roots.begin(), roots.end(), lr) == roots.end()) roots.push_back(lr);
    }
    // Parents first; a root inside another root is laid out with it.
    for (RectTransform* lr : roots) {
        bool inner = false;
        for (RectTransform* other : roots)
            if (other != lr && lr->IsChildOf(other)) inner = true;
        if (!inner) ForceRebuildLayoutImmediate(*lr);
    }
}

}  // namespace engine
