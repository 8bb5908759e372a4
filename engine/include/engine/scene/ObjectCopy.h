#pragma once
// The component classes an object copy can copy, each declared once beside its class:
//
//   ENGINE_COPYABLE(Button);  // in Button.cpp, inside the class's namespace
//
// A declared class is copied field by field through its copy assignment (bases keep their
// identity: a component stays on its object, a behaviour's routines stay, a transform keeps
// its parent); a class whose fields need more declares its own assignment operator.
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

class ObjectCopy {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        // Adds a fresh component of the class to the object (its transform for Transform).
        Component* (*make)(GameObject&);
        // Copies the fields of `from` into `to`, both of the class.
        void (*assign)(Component& to, const Component& from);
    };

    // False when the class was declared already (the first declaration stays).
    static bool Declare(Entry entry);
    static const Entry* Find(std::type_index type);
    // Every declared class, by name.
    static std::vector<const Entry*> All();
    // The class name of a component as the compiler knows it ("engine::Button").
    static std::string ClassName(const Component& c);
};

template <class T>
bool DeclareCopy(const char* name) {
    static_assert(std::is_base_of_v<Component, T>, "only components are copied");
    return ObjectCopy::Declare(ObjectCopy::Entry{
        name, typeid(T),
        [](GameObject& g) -> Component* {
            if constexpr (std::is_same_v<T, Transform>)
                return g.transform();
            else
                return g.AddComponent<T>();
        },
        [](Component& to, const Component& from) { static_cast<T&>(to) = static_cast<const T&>(from); }});
}

}  // namespace engine

// Declares how a component class copies; one line per class, in its namespace.
#define ENGINE_COPYABLE(T) [[maybe_unused]] static const bool engineCopyable_##T = ::engine::DeclareCopy<T>(#T)
