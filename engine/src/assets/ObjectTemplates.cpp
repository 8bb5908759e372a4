/*
 * Keeps a table of named builder functions on the current player and turns an object template into
 * a live object by running the builder the template names. Registration creates the table on
 * demand; the other calls only look for an existing one. Without a current player nothing can be
 * registered and every lookup comes up empty.
 */
#include "engine/assets/ObjectTemplates.h"

#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"

namespace engine {

namespace {
struct Builders : PlayerService {
    std::unordered_map<std::string, ObjectTemplates::Builder> byName;
};

Builders* Table(bool create) {
    Player* p = Player::TryCurrent();
    if (!p) {
        if (create) Debug::LogError("No Player exists to register an object template builder");
        return nullptr;
    }
    return create ? &p->Service<Builders>() : p->TryService<Builders>();
}
}  // namespace

bool ObjectTemplates::Register(const std::string& builder, Builder fn) {
    Builders* t = Table(true);
    if (!t) return false;
    if (builder.empty() || !fn) {
        Debug::LogError("An object template builder needs a name and a function");
        return false;
    }
    // emplace does not overwrite, and its flag tells a new name from a taken one.
    if (!t->byName.emplace(builder, std::move(fn)).second) {
        Debug::LogError("Object template builder '" + builder + "' is already registered; the first stays");
        return false;
    }
    return true;
}

bool ObjectTemplates::Has(const std::string& builder) {
    Builders* t = Table(false);
    return t && t->byName.count(builder) > 0;
}

GameObject* ObjectTemplates::Instantiate(const ObjectTemplate& t, Transform* parent) {
    Builders* table = Table(false);
    const std::string builder = t.builder();
    // Points into the table. An unordered_map keeps its elements in place when it grows, so a
    // builder may register further builders while it runs, but it must not call Clear, which would
    // destroy the running function.
    const Builder* fn = nullptr;
    if (table) {
        if (auto it = table->byName.find(builder); it != table->byName.end()) fn = &it->second;
    }
    if (!fn) {
        Debug::LogError("No builder '" + builder + "' for the object template '" + t.name + "'");
        return nullptr;
    }
    GameObject* made = (*fn)(t);
    if (!made) {
        Debug::LogError("The builder '" + builder + "' made no object for '" + t.name + "'");
        return nullptr;
    }
    // Set after the builder has run, so the template's name replaces one the builder gave.
    made->name = t.name;
    if (parent) made->transform()->SetParent(parent, true);
    return made;
}

void ObjectTemplates::Clear() {
    if (Builders* t = Table(false)) t->byName.clear();
}

}  // namespace engine
