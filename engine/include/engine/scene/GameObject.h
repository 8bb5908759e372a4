#pragma once
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#define ENGINE_COMPONENT_BODIES_FOLLOW
#include "engine/scene/ComponentBase.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

namespace detail {
struct SceneData;
template <class T>
constexpr uint32_t HookMaskOf() {
    uint32_t m = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) m |= HookUpdate;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) m |= HookFixedUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) m |= HookLateUpdate;
        if (!std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)()>) m |= HookOnGUI;
        using PointerHook = void (Behaviour::*)(PointerEventData&);
        if (!std::is_same_v<decltype(&T::OnPointerDown), PointerHook>) m |= HookPointerDown;
        if (!std::is_same_v<decltype(&T::OnPointerUp), PointerHook>) m |= HookPointerUp;
        if (!std::is_same_v<decltype(&T::OnPointerClick), PointerHook>) m |= HookPointerClick;
        if (!std::is_same_v<decltype(&T::OnPointerEnter), PointerHook>) m |= HookPointerEnter;
        if (!std::is_same_v<decltype(&T::OnPointerExit), PointerHook>) m |= HookPointerExit;
        if (!std::is_same_v<decltype(&T::OnBeginDrag), PointerHook>) m |= HookBeginDrag;
        if (!std::is_same_v<decltype(&T::OnDrag), PointerHook>) m |= HookDrag;
        if (!std::is_same_v<decltype(&T::OnEndDrag), PointerHook>) m |= HookEndDrag;
        if (!std::is_same_v<decltype(&T::OnMouseDown), void (Behaviour::*)()>) m |= HookMouseDown;
        if (!std::is_same_v<decltype(&T::OnMouseUp), void (Behaviour::*)()>) m |= HookMouseUp;
        if (!std::is_same_v<decltype(&T::OnMouseDrag), void (Behaviour::*)()>) m |= HookMouseDrag;
        if (!std::is_same_v<decltype(&T::OnMouseUpAsButton), void (Behaviour::*)()>) m |= HookMouseUpAsButton;
    }
    return m;
}
}  // namespace detail

// A node of the scene tree: a name, tag, layer, active flag, a Transform and components.
// The player owns every object; hold Ref<GameObject> across frames.
class GameObject : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // Creates an object in the active scene, or under `parent` (in the parent's scene).
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    static GameObject* Create(const std::string& name, GameObject* parent) {
        return Create(name, parent ? parent->transform() : nullptr);
    }

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    // This object and all its parents are active (kept up to date as flags and parents change).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }
    Scene scene() const;

    // Adds a component; Awake and OnEnable run now if the object is active (deferred while a
    // scene or prefab is being built). A Transform subclass replaces the object's transform.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        if constexpr (std::is_base_of_v<Transform, T>) {
            ReplaceTransform(std::move(owned));
        } else {
            if constexpr (std::is_base_of_v<Behaviour, T>) raw->hookMask_ = detail::HookMaskOf<T>();
            Attach(std::move(owned));
        }
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject()->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g;
             g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls OnMessage on every behaviour of this object (and of its children for Broadcast).
    void SendMessage(const std::string& message, const std::any& arg = {}) const;
    void BroadcastMessage(const std::string& message, const std::any& arg = {}) const;
    void SendMessageUpwards(const std::string& message, const std::any& arg = {}) const;

    // An active object by name anywhere, or by path "root/child/leaf" from a root.
    static GameObject* Find(const std::string& path);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    GameObject();
    ~GameObject() override;

private:
    friend class detail::PlayerCore;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->template CollectInChildren<T>(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool detached_ = false;  // destroyed root still listed in its scene during a teardown
    detail::SceneData* scene_ = nullptr;
    size_t storeIndex_ = 0;
};

// Destroys an object or component at the end of the frame (or after `delay` seconds).
void Destroy(Object* obj, float delay = 0.0f);
// Destroys now, running OnDisable and OnDestroy; for tests and tear-down only.
void DestroyImmediate(Object* obj);
// Moves a root object (and its children) to the set that survives scene changes.
void DontDestroyOnLoad(GameObject* obj);
void DontDestroyOnLoad(Component* c);

namespace detail {
// Every object of every loaded scene, scene by scene, depth first.
std::vector<GameObject*> AllObjects();
}  // namespace detail

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* g : detail::AllObjects()) {
        if (!includeInactive && !g->activeInHierarchy()) continue;
        if (auto* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* g : detail::AllObjects()) {
        if (!includeInactive && !g->activeInHierarchy()) continue;
        for (auto* t : g->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool inc) const {
    return gameObject_->GetComponentInChildren<T>(inc);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return gameObject_->GetComponentsInChildren<T>(inc);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
