#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "util/domains/Domain.h"

namespace vandoria {

// Scatters `n` copies of a template at points drawn from a sampling domain.
class DomainSamplerTest : public engine::Behaviour {
public:
    int n = 100;
    engine::Ref<engine::GameObject> tmpl;  // copied, each copy active
    engine::Ref<Domain> domain;            // its object's own when unset

    // Called before the first frame: makes the copies under this object.
    void Start() override;
};

}  // namespace vandoria
