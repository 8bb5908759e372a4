/*
 * Loads accessory templates from JSON resources and builds wearable objects from them. LoadById
 * turns an id into a path, and LoadTemplate reads and checks the text and registers Build as the
 * builder. Build runs later, when a template is instantiated, and fills an AvatarItem on the root
 * of the new object. Bad optional fields fall back to defaults or are dropped, while an unreadable
 * file gives null.
 */
#include "companion/world/AvatarItem.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "companion/world/AccessoriesPaths.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

ENGINE_COPYABLE(Item);
ENGINE_COPYABLE(AvatarItem);

namespace {

engine::Vector3 Vector(const nlohmann::json& data, const char* key) {
    const auto it = data.find(key);
    // All or nothing: [1, 2] or [1, 2, "3"] gives the default vector, not a partly filled one.
    if (it == data.end() || !it->is_array() || it->size() != 3) return {};
    for (const auto& v : *it)
        if (!v.is_number()) return {};
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// A slot value from the template, or -1 when it is none of the enumeration's.
int Slot(const nlohmann::json& v) {
    // 5 passes, while 2.5 and "5" give -1.
    if (!v.is_number_integer()) return -1;
    const int s = v.get<int>();
    return s >= 0 && s < BODY_PARTS_COUNT ? s : -1;
}

engine::GameObject* Build(const engine::ObjectTemplate& t) {
    const nlohmann::json& data = t.data;
    auto* go = engine::GameObject::Create(t.name);
    auto* item = go->AddComponent<AvatarItem>();
    // value() throws on anything but an object, which LoadTemplate has ruled out. The template's
    // name stands in for a missing id.
    item->id = data.value("id", t.name);
    item->description = data.value("description", std::string());
    // A missing or invalid slot leaves the default, HEAD.
    if (const auto it = data.find("bodyParentPart"); it != data.end() && Slot(*it) >= 0)
        item->bodyParentPart = static_cast<BodyParts>(Slot(*it));
    item->localPosition = Vector(data, "localPosition");
    item->localRotation = Vector(data, "localRotation");
    // Invalid entries are dropped one by one and the valid ones kept.
    if (const auto it = data.find("disableBodyParts"); it != data.end() && it->is_array())
        for (const auto& v : *it)
            if (Slot(v) >= 0) item->disableBodyParts.push_back(Slot(v));
    // Dependents are read as templates only: their own dependents come with them when worn.
    if (const auto it = data.find("dependentObjects"); it != data.end() && it->is_array())
        for (const auto& v : *it)
            if (v.is_string())
                if (auto dependent = AvatarItem::LoadTemplate(v.get<std::string>()))
                    item->dependentObjects.push_back(std::move(dependent));
    // What it looks like: parts drawn under it, as the "Parts" builder makes them.
    if (const auto it = data.find("parts"); it != data.end() && it->is_array() && !it->empty()) {
        // The look becomes a child of the accessory's root, so it moves and disappears with it.
        PartsTemplate::Register();
        if (engine::GameObject* look = PartsTemplate::Build("look", nlohmann::json{{"parts", *it}}))
            look->transform()->SetParent(go->transform(), false);
    }
    return go;
}

// "Items/Prefabs/Misc/cc_accessory_hair_bow" gives "cc_accessory_hair_bow"; a path without a slash
// is returned whole.
std::string LastPart(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

engine::ObjectTemplatePtr AvatarItem::LoadTemplate(const std::string& path) {
    // Checked on each load, so no separate setup call has to come first.
    if (!engine::ObjectTemplates::Has(BUILDER)) engine::ObjectTemplates::Register(BUILDER, Build);
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogWarning("<avatar> no accessory template " + path);
        return nullptr;
    }
    // With exceptions turned off, broken JSON yields a discarded value. That is no object, so it
    // ends in the same branch as valid JSON of another kind, such as an array.
    nlohmann::json data = nlohmann::json::parse(text->text, nullptr, false);
    if (!data.is_object()) {
        engine::Debug::LogError("<avatar> unreadable accessory template " + path);
        return nullptr;
    }
    // Set whatever the file says, so a file that lacks the key still names this builder.
    data["prefab"] = BUILDER;
    return std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{LastPart(path), std::move(data)});
}

engine::ObjectTemplatePtr AvatarItem::LoadById(const std::string& id) {
    const auto path = AccessoriesPaths::Path(id);
    // An id outside the table is logged here; a listed id whose file is missing is logged by
    // LoadTemplate.
    if (!path) {
        engine::Debug::LogWarning("<avatar> no accessory " + id + " in the table");
        return nullptr;
    }
    return LoadTemplate(*path);
}

}  // namespace vandoria
