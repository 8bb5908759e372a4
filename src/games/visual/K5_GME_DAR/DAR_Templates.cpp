/*
 * Builds the drawing effects from JSON data: a trail for a pen stroke or a looping emitter for
 * stars. Register hooks Build into the engine's template registry, Build picks the builder by the
 * data's kind, and the two small readers replace unusable values with defaults, so a partial
 * description still gives a complete object.
 */
#include "games/visual/K5_GME_DAR/DAR_Templates.h"

#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"

#include "games/visual/K5_GME_DAR/DAR_Stroke.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using nlohmann::json;

namespace {

// An out-of-range number is replaced, not clamped: a width of 20 with limits 0.001 to 10 gives the
// fallback 0.5, not 10.
float NumberOf(const json& d, const char* key, float fallback, float lo, float hi) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float v = it->get<float>();
    return std::isfinite(v) && v >= lo && v <= hi ? v : fallback;
}

// The colour is taken whole or not at all: one bad component among the four, such as 1.2, returns
// the fallback.
Color ColorOf(const json& d, Color fallback) {
    auto it = d.find("color");
    if (it == d.end() || !it->is_array() || it->size() != 4) return fallback;
    float c[4];
    for (int i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) return fallback;
        c[i] = (*it)[i].get<float>();
        if (!std::isfinite(c[i]) || c[i] < 0.0f || c[i] > 1.0f) return fallback;
    }
    return Color(c[0], c[1], c[2], c[3]);
}

GameObject* Stroke(const std::string& name, const json& d) {
    GameObject* go = GameObject::Create(name);
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    const float width = NumberOf(d, "width", 0.5f, 0.001f, 10.0f);
    trail->startWidth = width;
    trail->endWidth = width;
    // 86400 seconds is one day, so by default a stroke does not fade during play.
    trail->time = NumberOf(d, "time", 86400.0f, 0.01f, 86400.0f);
    trail->minVertexDistance = NumberOf(d, "minVertexDistance", 0.05f, 0.0f, 10.0f);
    trail->SetSharedMaterial(std::make_shared<engine::Material>("stroke", "Unlit/Color"));
    auto* stroke = go->AddComponent<DAR_Stroke>();
    stroke->line = trail;
    return go;
}

GameObject* Stars(const std::string& name, const json& d) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);  // set up before it plays
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = true;
    ps->main.playOnAwake = true;
    ps->main.duration = NumberOf(d, "duration", 1.0f, 0.05f, 10.0f);
    ps->main.startLifetime = NumberOf(d, "lifetime", 1.5f, 0.05f, 20.0f);
    ps->main.startSpeed = NumberOf(d, "speed", 0.3f, 0.0f, 50.0f);
    ps->main.startSize = NumberOf(d, "size", 0.5f, 0.01f, 10.0f);
    ps->main.startColor = ColorOf(d, Color(1.0f, 0.85f, 0.3f, 1.0f));
    ps->main.maxParticles = 64;
    // The cast drops the fraction, so 3.7 gives 3 stars. With the defaults a star lives 1.5
    // seconds and the loop takes 1, so two bursts overlap and at most 6 stars are alive, well
    // under the cap of 64.
    const int count = static_cast<int>(NumberOf(d, "count", 3.0f, 1.0f, 32.0f));
    ps->emission.bursts = {{0.02f, count}};  // just after the start: every pass of the loop
    ps->emission.rateOverTime = 0.0f;
    ps->shape.angle = 180.0f;
    ps->shape.radius = 0.1f;
    go->SetActive(true);
    return go;
}

}  // namespace

void DAR_Templates::Register() {
    PartsTemplate::Register();
    // A second call leaves the entry already registered in place.
    if (!engine::ObjectTemplates::Has(EFFECT))
        engine::ObjectTemplates::Register(EFFECT, [](const engine::ObjectTemplate& t) { return Build(t.name, t.data); });
}

GameObject* DAR_Templates::Build(const std::string& name, const json& data) {
    const auto kind = data.find("kind");
    // A missing, non-text or unknown kind gives null, so callers must test the result.
    if (kind == data.end() || !kind->is_string()) return nullptr;
    if (*kind == "stroke") return Stroke(name, data);
    if (*kind == "stars") return Stars(name, data);
    return nullptr;
}

}  // namespace vandoria
