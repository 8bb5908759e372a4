#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vandoria {

// The owner's component of type T, added to its object when it has none.
template <class T>
T& GetOrAddComponent(engine::Behaviour& owner) {
    if (T* component = owner.GetComponent<T>()) return *component;
    return *owner.gameObject()->AddComponent<T>();
}

}  // namespace vandoria
