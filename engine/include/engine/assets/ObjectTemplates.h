#pragma once
// The builders that turn object templates into objects, registered by builder name (the
// template's "prefab" member, else its name). The registry belongs to the player.
#include <functional>
#include <string>

#include "engine/assets/ObjectTemplate.h"

namespace engine {

class GameObject;
class Transform;

class ObjectTemplates {
public:
    // Makes the object of a template; the registry names it after the template and parents it.
    using Builder = std::function<GameObject*(const ObjectTemplate&)>;

    // False, with an error line, when the name is empty or taken (the first builder stays).
    static bool Register(const std::string& builder, Builder fn);
    static bool Has(const std::string& builder);
    // A new object from the template, named after it, under `parent` (keeping its world
    // pose); null, with an error line, without a builder for it or when the builder makes none.
    static GameObject* Instantiate(const ObjectTemplate& t, Transform* parent = nullptr);
    static void Clear();
};

}  // namespace engine
