#pragma once
#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"

namespace engine {

namespace detail {
// The place of an object in the order FindObjectsOfType visits: scene, then sibling
// indices from the root down (a parent comes before its children).
std::vector<int> HierarchyKey(const GameObject* g);
}  // namespace detail

// The awake components of one type, kept per player, so per-frame systems need not walk
// the whole scene: the component calls Register in Awake. Active() gives what
// FindObjectsOfType<T>() would: those on active objects, in hierarchy order.
template <class T>
class InstanceRegistry : public PlayerService {
public:
    static InstanceRegistry& Get() { return Player::Current().Service<InstanceRegistry<T>>(); }
    static void Register(T* component) { Get().items_.emplace_back(component); }

    std::vector<T*> Active() {
        items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Ref<T>& r) { return !r; }), items_.end());
        std::vector<std::pair<std::vector<int>, T*>> keyed;
        for (auto& r : items_)
            if (r->gameObject()->activeInHierarchy())
                keyed.emplace_back(detail::HierarchyKey(r->gameObject()), r.get());
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T*> out;
        out.reserve(keyed.size());
        for (auto& k : keyed) out.push_back(k.second);
        return out;
    }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
