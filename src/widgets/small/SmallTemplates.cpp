/*
 * Connects builder names to functions that turn a template's JSON into a ready object. `Register`
 * must run before such a template is instantiated. Both builders read each value with a default
 * and bounds, so incomplete data still yields a complete object.
 */
#include "widgets/small/SmallTemplates.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

#include "util/json/JsonFields.h"
#include "widgets/small/RingDestroyer.h"

namespace vandoria {

using namespace engine;
using nlohmann::json;

// The `Has` tests make repeated calls harmless, so each user can call this just before it needs a
// template.
void SmallTemplates::Register() {
    if (!ObjectTemplates::Has(RING_BUILDER))
        ObjectTemplates::Register(RING_BUILDER, [](const ObjectTemplate& t) { return BuildRing(t.data); });
    if (!ObjectTemplates::Has(MUSIC_NOTES_BUILDER))
        ObjectTemplates::Register(MUSIC_NOTES_BUILDER, [](const ObjectTemplate& t) { return BuildMusicNotes(t.data); });
}

GameObject* SmallTemplates::BuildRing(const json& data) {
    // Data that is no JSON object counts as empty, which gives a ring made of defaults.
    const json d = data.is_object() ? data : json::object();
    RectTransform* rt = RectTransform::Create("Ring", nullptr);
    const float size = JsonFields::Number(d, "size", 100, 1, 4096);
    rt->SetSizeDelta(Vector2(size, size));
    auto* image = rt->gameObject()->AddComponent<RoundedImage>();
    image->round = true;
    // Default and upper bound depend on `size`, so that is read first: a size of 200 gives a
    // default border of 20 and at most 100.
    image->borderWidth = JsonFields::Number(d, "borderWidth", size / 10, 0, size / 2);
    image->color = JsonFields::Colour(d, "color", Color::white());
    // Taps pass through the ring to what lies beneath.
    image->raycastTarget = false;
    auto* ring = rt->gameObject()->AddComponent<RingDestroyer>();
    ring->lifeTime = JsonFields::Number(d, "lifeTime", 1, 0, 60);
    ring->sizeInc = JsonFields::Number(d, "sizeInc", 3, -100, 100);
    return rt->gameObject();
}

// With the defaults, 3 particles a second living 2 seconds keep about 6 alive, well below the
// limit of 50.
GameObject* SmallTemplates::BuildMusicNotes(const json& data) {
    const json d = data.is_object() ? data : json::object();
    GameObject* go = GameObject::Create("MusicNotes");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    // Emission goes on for as long as the watched sound lasts, until `MusicNotes` stops it.
    ps->main.loop = true;
    ps->main.startLifetime = JsonFields::Number(d, "lifetime", 2, 0.05f, 30);
    ps->main.startSpeed = JsonFields::Number(d, "speed", 0.6f, 0, 50);
    ps->main.startSize = JsonFields::Number(d, "size", 0.25f, 0.001f, 10);
    ps->main.startColor = JsonFields::Colour(d, "color", Color(0.91f, 0.24f, 0.99f, 1));
    ps->main.gravityModifier = JsonFields::Number(d, "gravity", 0, -10, 10);
    // The bounds apply before the fraction is cut off, so the result is at least 1.
    ps->main.maxParticles = static_cast<int>(JsonFields::Number(d, "maxParticles", 50, 1, 1000));
    ps->emission.rateOverTime = JsonFields::Number(d, "rate", 3, 0, 200);
    ps->shape.angle = JsonFields::Number(d, "angle", 20, 0, 90);
    ps->shape.radius = JsonFields::Number(d, "radius", 0.2f, 0, 10);
    // The effect is handed over stopped and empty; `MusicNotes::Update` starts it.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    return go;
}

}  // namespace vandoria
