#include "games/visual/K5_MVL_VFR/WaterCubeModel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

#include "games/visual/common/watercube/WaterCube.h"

namespace vandoria {

using engine::GameObject;
using engine::Vector3;

WaterCube* WaterCubeModel::Attach(GameObject* model, const std::vector<engine::AudioClipPtr>& splashes,
                                  GameObject* splash) {
    engine::Transform* part = model ? model->transform()->Find(PART) : nullptr;
    if (!part) {
        engine::Debug::LogError(" - No water part in the water cube");
        return nullptr;
    }
    for (const char* painted : {"wave_1", "wave_2", "foam"})
        if (engine::Transform* t = model->transform()->Find(painted)) t->gameObject()->SetActive(false);
    GameObject* water = part->gameObject();
    // The water's own space has the cube's default half-size 1 (its touches ripple a part of
    // it): the part's unit cube is halved in scale to stay the same size.
    part->localScale = Vector3(part->localScale) * 0.5f;
    auto* box = water->GetComponent<engine::BoxCollider>();
    if (!box) box = water->AddComponent<engine::BoxCollider>();
    // The surface reaches out to its base radius plus the raised heights.
    box->size = Vector3(2.8f, 2.8f, 2.8f);
    for (int i = 0; i < 3; ++i) {
        auto* s = water->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        if (i > 0 && static_cast<size_t>(i - 1) < splashes.size()) s->clip = splashes[i - 1];
    }
    auto* cube = water->AddComponent<WaterCube>();
    cube->wave_origin = Vector3(1, 1, 0).normalized();
    cube->wave_origin2 = Vector3(-1, 0.5f, 1).normalized();
    cube->splash = splash;
    return cube;
}

GameObject* WaterCubeModel::MakeSplash() {
    GameObject* go = GameObject::Create("WaterSplash");
    go->SetActive(false);
    go->transform()->SetPosition(Vector3(0, -1000, 0));  // the template plays out of sight
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.3f;
    ps->main.startLifetime = 0.6f;
    ps->main.startSpeed = 1.2f;
    ps->main.startSize = 0.03f;
    ps->main.gravityModifier = 0.3f;
    ps->main.startColor = engine::Color(0.75f, 0.9f, 1.0f, 1.0f);
    ps->main.maxParticles = 40;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.02f, 16}};
    ps->shape.angle = 35.0f;
    go->SetActive(true);
    return go;
}

}  // namespace vandoria
