/*
 * Builds the companion's status effects from text descriptions and plays them by name. On waking,
 * each description passes a size and depth check, is parsed and becomes a stopped particle object;
 * one that fails is logged and dropped while the rest still load. A stun disables the agent, shows
 * its effect and sets a timer that enables the agent again.
 */
#include "companion/world/CompanionWorldStatuses.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldAnimation.h"
#include "companion/world/CompanionWorldAudio.h"
#include "companion/world/CompanionWorldCore.h"
#include "util/json/JsonLimits.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionWorldStatuses);

namespace {

constexpr size_t kMaxEffectBytes = 16 * 1024;

// A missing, non-numeric or out-of-range value gives the fallback and is not clamped: a "duration"
// of 90 becomes 1, not 60.
float Bounded(const nlohmann::json& j, const char* key, float fallback, float lo, float hi) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    const float v = it->get<float>();
    return v >= lo && v <= hi ? v : fallback;
}

// A particle description: {"duration", "lifetime", "speed", "size", "rate", "burst",
// "color": [r, g, b, a]}; out-of-range values keep the defaults.
bool ReadEffect(const std::string& text, engine::ParticleSystem& ps, std::string& error) {
    JsonLimits limits;
    limits.maxBytes = kMaxEffectBytes;
    limits.maxDepth = 4;
    // The limits are checked on the raw text, before the parser spends time or memory on it.
    if (auto bad = JsonLimits::CheckText(text, limits)) {
        error = *bad;
        return false;
    }
    // With exceptions off, broken JSON yields a discarded value, which is not an object and so
    // fails the next test as well.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        error = "not an object";
        return false;
    }
    ps.main.loop = false;
    ps.main.playOnAwake = false;
    ps.main.duration = Bounded(j, "duration", 1.0f, 0.01f, 60.0f);
    ps.main.startLifetime = Bounded(j, "lifetime", 1.0f, 0.01f, 60.0f);
    ps.main.startSpeed = Bounded(j, "speed", 1.0f, 0.0f, 100.0f);
    ps.main.startSize = Bounded(j, "size", 0.2f, 0.0f, 10.0f);
    ps.emission.rateOverTime = Bounded(j, "rate", 10.0f, 0.0f, 1000.0f);
    // The fraction is cut off: 2.7 gives 2 particles, while 0.5 gives 0 and adds no burst.
    const int burst = static_cast<int>(Bounded(j, "burst", 0.0f, 0.0f, 1000.0f));
    if (burst > 0) ps.emission.bursts = {{0.0f, burst}};
    if (auto c = j.find("color"); c != j.end() && c->is_array() && c->size() == 4) {
        float v[4];
        // Unlike the fields above, colour parts are clamped: 1.4 becomes 1, and a part that is not
        // a number also becomes 1. An array of another length leaves the colour untouched.
        for (int i = 0; i < 4; ++i) v[i] = (*c)[i].is_number() ? std::clamp((*c)[i].get<float>(), 0.0f, 1.0f) : 1.0f;
        ps.main.startColor = engine::Color(v[0], v[1], v[2], v[3]);
    }
    return true;
}

}  // namespace

CompanionWorldCore* CompanionWorldStatuses::core() const { return GetComponent<CompanionWorldCore>(); }

void CompanionWorldStatuses::Awake() {
    statusesVisualEffects.clear();
    for (const std::string& path : engine::Resources::List(PARTICLES_FOLDER)) {
        auto asset = engine::Resources::LoadText(path);
        if (!asset) continue;
        // The last part of the path becomes the object's name, which is the key ShowVisualEffect
        // searches for. A path without a slash is kept whole, since npos + 1 wraps to 0.
        const std::string name = path.substr(path.find_last_of('/') + 1);
        engine::GameObject* g = engine::GameObject::Create(name);
        auto* ps = g->AddComponent<engine::ParticleSystem>();
        std::string error;
        if (!ReadEffect(asset->text, *ps, error)) {
            engine::Debug::LogError("<companion> - effect " + path + ": " + error);
            // The object was created before its text was read, so a rejected description must
            // remove it again.
            engine::Destroy(g);
            continue;
        }
        ps->Stop();
        statusesVisualEffects.push_back(ps);
    }
}

// Each sibling is optional and skipped when absent, but the recovery is scheduled regardless. One
// name selects both the sound and the particles.
void CompanionWorldStatuses::Stun(float seconds) {
    CompanionWorldCore* c = core();
    if (c && c->m_companionWorldAgent) c->m_companionWorldAgent->DisableAgent();
    if (c && c->m_companionWorldAudio) c->m_companionWorldAudio->PlayCompanionAudio(STUNNED);
    if (c && c->m_companionWorldAnimation) c->m_companionWorldAnimation->Animate("idle", false);
    ShowVisualEffect(STUNNED, false);
    Invoke([this] { Recovery(); }, seconds);
}

void CompanionWorldStatuses::ShowVisualEffect(const std::string& name, bool onWorld) {
    for (auto& effect : statusesVisualEffects) {
        // Effects that no longer exist are passed over, and an unknown name ends the loop with
        // nothing played.
        if (!effect || effect->gameObject()->name != name) continue;
        if (!onWorld) effect->transform()->SetPosition(transform()->position());
        effect->Play();
        return;
    }
}

void CompanionWorldStatuses::Recovery() {
    CompanionWorldCore* c = core();
    if (c && c->m_companionWorldAgent) c->m_companionWorldAgent->EnableAgent();
}

}  // namespace vandoria
