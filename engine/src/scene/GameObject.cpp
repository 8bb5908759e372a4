/*
 * Implements what an object does with its components, its messages and its active flag, plus the
 * global lookups and destroy calls. An object owns its components, the Transform among them, and
 * keeps a raw pointer to that Transform. Creation, activation and destruction are handed to the
 * current PlayerCore, which owns the objects and runs the callbacks. Lookups by bare name or tag
 * scan the snapshot made by AllObjects.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Player.h"
#include "engine/scene/Scene.h"

#include "scene/PlayerCore.h"

namespace engine {

GameObject::GameObject() {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    // The Transform is stored directly rather than through Attach, so OnComponentAdded does not
    // run for it. components_ owns it; transform_ only points at it.
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return detail::PlayerCore::Current().NewObject(name, parent);
}

void GameObject::SetActive(bool value) {
    if (value == activeSelf_) return;
    // Activating an object under an inactive parent changes activeSelf_ but not
    // activeInHierarchy_, and then no callbacks run. RefreshActive updates the whole tree first,
    // so callbacks see the final state.
    bool was = activeInHierarchy_;
    activeSelf_ = value;
    detail::PlayerCore& core = detail::PlayerCore::Current();
    core.RefreshActive(this);
    if (was != activeInHierarchy_) core.OnActiveChanged(this, activeInHierarchy_);
}

Scene GameObject::scene() const { return Scene(scene_); }

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->objectActive_ = activeInHierarchy_;
    components_.push_back(std::move(c));
    // Comes last because it may call Awake and OnEnable at once, and those need the owner, the
    // active flag and the stored component in place.
    detail::PlayerCore::Current().OnComponentAdded(raw);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    t->gameObject_ = this;
    t->objectActive_ = activeInHierarchy_;
    // The hierarchy is taken over while the old Transform still exists; the assignment in the loop
    // below frees it. The new one keeps the old one's slot in components_.
    t->TakeHierarchyFrom(*transform_);
    Transform* old = transform_;
    transform_ = t.get();
    for (auto& c : components_)
        if (c.get() == old) {
            c = std::move(t);
            break;
        }
}

void GameObject::SendMessage(const std::string& message, const std::any& arg) const {
    // Copy: a receiver may add components.
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
    for (auto& b : targets)
        if (b) b->OnMessage(message, arg);
}

void GameObject::BroadcastMessage(const std::string& message, const std::any& arg) const {
    SendMessage(message, arg);
    // Read after this object's own receivers ran, so children they added get the message as well.
    // A child destroyed by an earlier sibling's receiver reads as null and is skipped.
    std::vector<Ref<GameObject>> kids;
    for (Transform* c : transform_->children()) kids.emplace_back(c->gameObject());
    for (auto& k : kids)
        if (k) k->BroadcastMessage(message, arg);
}

void GameObject::SendMessageUpwards(const std::string& message, const std::any& arg) const {
    for (const GameObject* g = this; g;) {
        g->SendMessage(message, arg);
        Transform* p = g->transform_->parent();
        g = p ? p->gameObject() : nullptr;
    }
}

// A bare name matches an active object at any depth. A path starts at a root: "/A" matches only
// roots named A, and "A/B" looks up "B" from a root A.
GameObject* GameObject::Find(const std::string& path) {
    if (path.empty()) return nullptr;
    std::string p = path[0] == '/' ? path.substr(1) : path;
    size_t slash = p.find('/');
    if (slash == std::string::npos && path[0] != '/') {
        for (GameObject* g : detail::AllObjects())
            if (g->name == p && g->activeInHierarchy()) return g;
        return nullptr;
    }
    std::string rootName = p.substr(0, slash);
    std::string rest = slash == std::string::npos ? "" : p.substr(slash + 1);
    for (auto* scene : detail::PlayerCore::Current().loadedScenes())
        for (GameObject* r : scene->roots) {
            // Roots destroyed during a teardown stay listed until it closes, so they are skipped
            // here. A root whose subpath is missing or inactive does not end the search; another
            // root may share its name.
            if (r->detached_ || r->name != rootName) continue;
            GameObject* found = rest.empty() ? r : nullptr;
            if (!found)
                if (Transform* t = r->transform()->Find(rest)) found = t->gameObject();
            if (found && found->activeInHierarchy()) return found;
        }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* g : detail::AllObjects())
        if (g->tag == tag && g->activeInHierarchy()) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* g : detail::AllObjects())
        if (g->tag == tag && g->activeInHierarchy()) out.push_back(g);
    return out;
}

void Destroy(Object* obj, float delay) {
    if (obj) detail::PlayerCore::Current().QueueDestroy(obj, delay);
}

void DestroyImmediate(Object* obj) {
    if (obj) detail::PlayerCore::Current().DestroyNow(obj);
}

void DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // The whole tree moves, since a scene change destroys the roots of the active scene together
    // with everything below them.
    GameObject* root = obj->transform()->root()->gameObject();
    detail::PlayerCore& p = detail::PlayerCore::Current();
    p.MoveToScene(root, p.persistentScene());
}

void DontDestroyOnLoad(Component* c) {
    if (c) DontDestroyOnLoad(c->gameObject());
}

namespace detail {
// Snapshot of the objects in the loaded scenes, inactive ones included, so callers filter by
// activity themselves. Parents come before children.
std::vector<GameObject*> AllObjects() {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack;
    for (auto* scene : detail::PlayerCore::Current().loadedScenes())
        for (GameObject* r : scene->roots) {
            if (!detail::PlayerCore::Listed(r)) continue;
            stack.push_back(r);
            while (!stack.empty()) {
                GameObject* g = stack.back();
                stack.pop_back();
                out.push_back(g);
                const auto& kids = g->transform()->children();
                // Pushed in reverse so that the first child is popped first and siblings keep
                // their order.
                for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
            }
        }
    return out;
}
}  // namespace detail

}  // namespace engine
