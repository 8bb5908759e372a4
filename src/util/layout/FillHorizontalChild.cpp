/*
 * Lets a strip element leave its strip and builds such elements from templates. Removal is handed
 * to the holder, which marks the element, and from then on links to it are filtered out by the
 * presence check.
 */
#include "util/layout/FillHorizontalChild.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/layout/FillHorizontalWith3DObjects.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

ENGINE_COPYABLE(FillHorizontalChild);

void FillHorizontalChild::UnlinkOfParent() {
    if (unlinked_) return;
    if (FillHorizontalWith3DObjects* holder = parent.get()) holder->UnlinkChild(this);
}

FillHorizontalChild* FillHorizontalChild::Present(const engine::Ref<FillHorizontalChild>& r) {
    FillHorizontalChild* c = r.get();
    return c && !c->unlinked_ ? c : nullptr;
}

engine::GameObject* FillHorizontalChild::Build(const std::string& name, const nlohmann::json& data) {
    engine::GameObject* go = PartsTemplate::Build(name, data);
    // The component is added only when the parts did not already bring one, so the root does not
    // get two.
    if (go && !go->GetComponent<FillHorizontalChild>()) go->AddComponent<FillHorizontalChild>();
    return go;
}

void FillHorizontalChild::Register() {
    // Each strip calls this while loading, so a builder already registered is left alone.
    if (engine::ObjectTemplates::Has(BUILDER)) return;
    engine::ObjectTemplates::Register(BUILDER, [](const engine::ObjectTemplate& t) { return Build(t.name, t.data); });
}

}  // namespace vandoria
