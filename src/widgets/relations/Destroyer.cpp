/*
 * Removes the whole game object, not just this component, on a direct call or a matching message,
 * whose argument is ignored.
 */
#include "widgets/relations/Destroyer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria::DynamicRelations {

ENGINE_COPYABLE(Destroyer);

void Destroyer::DestroyObject() { engine::Destroy(gameObject()); }

void Destroyer::OnMessage(const std::string& name, const std::any&) {
    if (name == "DestroyObject") DestroyObject();
}

}  // namespace vandoria::DynamicRelations
