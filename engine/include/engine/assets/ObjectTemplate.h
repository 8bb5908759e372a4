#pragma once
// An object template from an asset bundle: a JSON description that a registered prefab
// builder turns into objects.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct ObjectTemplate {
    std::string name;
    nlohmann::json data;

    // The builder to use: the "prefab" member when it is a string, else the template's name.
    std::string builder() const {
        if (data.is_object()) {
            auto it = data.find("prefab");
            if (it != data.end() && it->is_string()) return it->get<std::string>();
        }
        return name;
    }
};

using ObjectTemplatePtr = std::shared_ptr<ObjectTemplate>;

}  // namespace engine
