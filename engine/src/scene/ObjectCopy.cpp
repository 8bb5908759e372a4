/*
 * Copies an object tree by way of a registry that says, per component class, how to make a
 * component and how to assign its fields. Instantiate first checks that the classes in the tree
 * are declared, then builds the objects and components, then assigns fields, and last copies the
 * active flags. A map from originals to copies is published during assignment so that references
 * can be redirected into the new tree. An awake batch spans these steps, so the copies wake at the
 * end.
 */
#include "engine/scene/ObjectCopy.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/scene/Player.h"

namespace engine {

namespace {

// Code metadata filled by static declarations: the same for every player.
std::map<std::type_index, ObjectCopy::Entry>& Entries() {
    // A function-local static is built on first use, so declarations made during static
    // initialisation can rely on it whatever order the source files initialise in.
    static std::map<std::type_index, ObjectCopy::Entry> entries;
    return entries;
}

struct Pair {
    const ObjectCopy::Entry* entry;
    const Component* from;
    Component* to;
};

// The first component of the tree whose class declares no copy, if any.
const Component* Undeclared(const GameObject& g) {
    for (const auto& c : g.components())
        if (!ObjectCopy::Find(typeid(*c))) return c.get();
    for (Transform* child : g.transform()->children())
        if (const Component* c = Undeclared(*child->gameObject())) return c;
    return nullptr;
}

// The objects and fresh components of the copy, the original's mapped to them.
GameObject* MakeTree(const GameObject& original, Transform* parent, const std::string& name, detail::CopyRemap& remap,
                     std::vector<Pair>& pairs) {
    GameObject* copy = GameObject::Create(name, parent);
    copy->tag = original.tag;
    copy->layer = original.layer;
    remap.copies[&original] = copy;
    for (const auto& c : original.components()) {
        // Not checked for null: Instantiate has already run Undeclared over the same tree.
        const ObjectCopy::Entry* entry = ObjectCopy::Find(typeid(*c));
        Component* made = entry->make(*copy);
        remap.copies[c.get()] = made;
        pairs.push_back({entry, c.get(), made});
    }
    for (Transform* child : original.transform()->children())
        MakeTree(*child->gameObject(), copy->transform(), child->gameObject()->name, remap, pairs);
    return copy;
}

// Pairs children by position, which works because MakeTree creates them in the original's order.
// The object's own flag is set after its children's.
void CopyActiveFlags(const GameObject& original, GameObject& copy) {
    const auto& from = original.transform()->children();
    const auto& to = copy.transform()->children();
    for (size_t i = 0; i < from.size() && i < to.size(); ++i)
        CopyActiveFlags(*from[i]->gameObject(), *to[i]->gameObject());
    copy.SetActive(original.activeSelf());
}

// Makes the remap visible to references for its lifetime.
struct RemapScope {
    explicit RemapScope(const detail::CopyRemap& remap) : previous(detail::activeCopyRemap) {
        // The previous pointer is restored on exit, so a copy made while another is assigning
        // fields does not lose the outer map.
        detail::activeCopyRemap = &remap;
    }
    ~RemapScope() { detail::activeCopyRemap = previous; }
    const detail::CopyRemap* previous;
};

}  // namespace

bool ObjectCopy::Declare(Entry entry) {
    const std::type_index type = entry.type;
    // The first declaration of a type wins; a second one leaves the entry alone and returns false.
    return Entries().emplace(type, std::move(entry)).second;
}

const ObjectCopy::Entry* ObjectCopy::Find(std::type_index type) {
    auto it = Entries().find(type);
    return it == Entries().end() ? nullptr : &it->second;
}

std::vector<const ObjectCopy::Entry*> ObjectCopy::All() {
    std::vector<const Entry*> out;
    for (const auto& [type, entry] : Entries()) out.push_back(&entry);
    // Sorted by name because the order of type_index is up to the implementation.
    std::sort(out.begin(), out.end(), [](const Entry* a, const Entry* b) { return a->name < b->name; });
    return out;
}

std::string ObjectCopy::ClassName(const Component& c) {
    const char* mangled = typeid(c).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the free deleter. If demangling fails,
    // the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

GameObject* Object::Instantiate(GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    // Fails before making anything, so no half copy is left in the scene.
    if (const Component* c = Undeclared(*original)) {
        Debug::LogError("<Instantiate> " + ObjectCopy::ClassName(*c) + " declares no copy; " + original->name +
                        " is not copied");
        return nullptr;
    }
    AwakeBatch batch;  // the copy wakes once every field is in place
    detail::CopyRemap remap;
    std::vector<Pair> pairs;
    GameObject* copy = MakeTree(*original, parent, original->name + "(Clone)", remap, pairs);
    {
        RemapScope scope(remap);
        // Runs after the tree is complete, so a field on the root that refers to a child's
        // component already finds that component's copy in the map.
        for (const Pair& p : pairs) p.entry->assign(*p.to, *p.from);
    }
    CopyActiveFlags(*original, *copy);
    return copy;
}

}  // namespace engine
