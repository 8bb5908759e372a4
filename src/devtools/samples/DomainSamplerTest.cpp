/*
 * Clones the template under its own object, moves each copy to a fresh sample of the domain and
 * only then activates it, so a copy of an inactive template first shows at its final place.
 */
#include "devtools/samples/DomainSamplerTest.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(DomainSamplerTest);

void DomainSamplerTest::Start() {
    if (!domain) domain = gameObject()->GetComponent<Domain>();
    if (!tmpl || !domain) {
        engine::Debug::LogWarning("[DomainSamplerTest] no template or no domain");
        return;
    }
    for (int i = 0; i < n; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(tmpl.get(), transform());
        if (!copy) return;
        copy->transform()->SetPosition(domain->Sample());
        copy->SetActive(true);
    }
    engine::Debug::Log("[DomainSamplerTest] " + std::to_string(n) + " copies");
}

}  // namespace vandoria
