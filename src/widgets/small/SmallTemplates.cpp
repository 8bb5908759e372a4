#include "widgets/small/SmallTemplates.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

#include "widgets/small/RingDestroyer.h"

namespace vandoria {

using namespace engine;
using nlohmann::json;

namespace {

float Num(const json& d, const char* key, float fallback, float lo, float hi) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float f = it->get<float>();
    return std::isfinite(f) ? std::clamp(f, lo, hi) : fallback;
}

Color Col(const json& d, const char* key, Color fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_array() || (it->size() != 3 && it->size() != 4)) return fallback;
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number()) return fallback;
        const float f = (*it)[i].get<float>();
        if (!std::isfinite(f)) return fallback;
        c[i] = std::clamp(f, 0.0f, 1.0f);
    }
    return Color(c[0], c[1], c[2], c[3]);
}

}  // namespace

void SmallTemplates::Register() {
    if (!ObjectTemplates::Has(RING_BUILDER))
        ObjectTemplates::Register(RING_BUILDER, [](const ObjectTemplate& t) { return BuildRing(t.data); });
    if (!ObjectTemplates::Has(MUSIC_NOTES_BUILDER))
        ObjectTemplates::Register(MUSIC_NOTES_BUILDER, [](const ObjectTemplate& t) { return BuildMusicNotes(t.data); });
}

GameObject* SmallTemplates::BuildRing(const json& data) {
    const json d = data.is_object() ? data : json::object();
    RectTransform* rt = RectTransform::Create("Ring", nullptr);
    const float size = Num(d, "size", 100, 1, 4096);
    rt->SetSizeDelta(Vector2(size, size));
    auto* image = rt->gameObject()->AddComponent<RoundedImage>();
    image->round = true;
    image->borderWidth = Num(d, "borderWidth", size / 10, 0, size / 2);
    image->color = Col(d, "color", Color::white());
    image->raycastTarget = false;
    auto* ring = rt->gameObject()->AddComponent<RingDestroyer>();
    ring->lifeTime = Num(d, "lifeTime", 1, 0, 60);
    ring->sizeInc = Num(d, "sizeInc", 3, -100, 100);
    return rt->gameObject();
}

GameObject* SmallTemplates::BuildMusicNotes(const json& data) {
    const json d = data.is_object() ? data : json::object();
    GameObject* go = GameObject::Create("MusicNotes");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = true;
    ps->main.startLifetime = Num(d, "lifetime", 2, 0.05f, 30);
    ps->main.startSpeed = Num(d, "speed", 0.6f, 0, 50);
    ps->main.startSize = Num(d, "size", 0.25f, 0.001f, 10);
    ps->main.startColor = Col(d, "color", Color(0.91f, 0.24f, 0.99f, 1));
    ps->main.gravityModifier = Num(d, "gravity", 0, -10, 10);
    ps->main.maxParticles = static_cast<int>(Num(d, "maxParticles", 50, 1, 1000));
    ps->emission.rateOverTime = Num(d, "rate", 3, 0, 200);
    ps->shape.angle = Num(d, "angle", 20, 0, 90);
    ps->shape.radius = Num(d, "radius", 0.2f, 0, 10);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    return go;
}

}  // namespace vandoria
