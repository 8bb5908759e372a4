/*
 * Builds objects from "Parts" data and adds a BirdFly to the root when the data asks for one.
 * Register must run before a template naming this builder is instantiated.
 */
#include "games/nature/K6_LNL_AEC/EcosystemTemplates.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplates.h"
#include "engine/scene/GameObject.h"

#include "games/nature/K6_LNL_AEC/BirdFly.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using nlohmann::json;

namespace {

// Values of another type and non-finite numbers give the fallback; finite ones are clamped.
float Num(const json& v, float fallback) {
    if (!v.is_number()) return fallback;
    const float f = v.get<float>();
    return std::isfinite(f) ? std::clamp(f, -1000.0f, 1000.0f) : fallback;
}

engine::GameObject* Build(const engine::ObjectTemplate& t) {
    engine::GameObject* go = PartsTemplate::Build(t.name, t.data);
    if (!go || !t.data.is_object()) return go;
    auto fly = t.data.find("birdFly");
    if (fly != t.data.end() && fly->is_object()) {
        auto* bird = go->AddComponent<BirdFly>();
        auto d = fly->find("maxAbsDistance");
        // Anything but an array of exactly three leaves the component's default distance, while a
        // wrong entry inside such an array becomes 0.
        if (d != fly->end() && d->is_array() && d->size() == 3)
            bird->maxAbsDistance = engine::Vector3(Num((*d)[0], 0), Num((*d)[1], 0), Num((*d)[2], 0));
        if (auto s = fly->find("duration"); s != fly->end()) bird->duration = std::max(0.0f, Num(*s, 6.0f));
    }
    return go;
}

}  // namespace

void EcosystemTemplates::Register() {
    PartsTemplate::Register();
    // The check lets Register be called again without registering the builder twice.
    if (!engine::ObjectTemplates::Has(BUILDER)) engine::ObjectTemplates::Register(BUILDER, Build);
}

}  // namespace vandoria
