#include "companion/CompanionTemplate.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

#include "companion/CompanionBehavior.h"
#include "companion/eyes/CompanionEyesBlink.h"

namespace vandoria {

namespace {
engine::Vector3 ToVector(const std::vector<float>& v) {
    return {v.size() > 0 ? v[0] : 0.0f, v.size() > 1 ? v[1] : 0.0f, v.size() > 2 ? v[2] : 0.0f};
}
}  // namespace

std::optional<CompanionTemplate> CompanionTemplate::Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    CompanionTemplate t;
    std::string error;
    if (!text || !TryParseJson(text->text, t, &error)) {
        engine::Debug::LogError("<companion> template '" + path + "' not readable " + error);
        return std::nullopt;
    }
    return t;
}

engine::GameObject* CompanionTemplate::Instantiate(engine::GameObject* parent) const {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->SetActive(false);

    auto* voice = root->AddComponent<engine::AudioSource>();
    voice->playOnAwake = false;

    auto* body = engine::GameObject::Create("body", root)->AddComponent<engine::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = name + "_body";
    mesh->blendShapeNames = blendShapes;
    body->sharedMesh = mesh;

    const auto pupil = std::make_shared<engine::Material>(pupilMaterial);
    for (const CompanionEyeTemplate& e : eyes) {
        engine::GameObject* bone = engine::GameObject::Create(e.name, root);
        bone->transform()->localPosition = ToVector(e.position);
        auto* look = bone->AddComponent<EyeLook>();
        look->vec = ToVector(e.vec);
        look->angle = e.angle;
        look->look_speed = e.look_speed;
        auto* r = engine::GameObject::Create(e.name + "_pupil", bone)->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterial(pupil);
    }

    auto* animator = root->AddComponent<engine::Animator>();
    if (!controller.empty()) animator->SetController(engine::AnimatorController::Load(controller));

    auto* speak = root->AddComponent<Speak>();
    speak->audioToSpeak = voice;
    speak->rendererCompanion = body;
    speak->blend_shape_id = mesh->GetBlendShapeIndex(mouthShape);
    speak->mul = mul;
    speak->blend = blend;
    speak->inverse = inverse;
    speak->default_value = default_value;

    root->AddComponent<CompanionBehavior>();
    if (blink) root->AddComponent<CompanionEyesBlink>();
    root->SetActive(true);
    return root;
}

}  // namespace vandoria
