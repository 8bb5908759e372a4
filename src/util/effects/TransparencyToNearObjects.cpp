/*
 * Passes trigger events on to the TransparentValueMaterials of the touching object and its
 * children, which do the fading themselves in their own Update.
 */
#include "util/effects/TransparencyToNearObjects.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/effects/TransparentValueMaterials.h"

namespace vandoria {

ENGINE_COPYABLE(TransparencyToNearObjects);

TransparencyToNearObjects::~TransparencyToNearObjects() = default;

void TransparencyToNearObjects::OnTriggerEnter(engine::Collider& other) {
    for (auto* t : other.gameObject()->GetComponentsInChildren<TransparentValueMaterials>())
        t->SetTransparentMaterial();
}

void TransparencyToNearObjects::OnTriggerExit(engine::Collider& other) {
    // Clearing the flag is enough: their Update raises the alpha and restores the opaque mode once
    // it is full.
    for (auto* t : other.gameObject()->GetComponentsInChildren<TransparentValueMaterials>()) t->transparent = false;
}

}  // namespace vandoria
