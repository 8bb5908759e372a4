/*
 * Turns a JSON template into a live companion object tree. Load parses the data; Instantiate then
 * creates an inactive root, gives it a body and eyes, adds the animator and Speak, and only after
 * those CompanionBehavior, which takes both from its own object when it wakes. Models are
 * optional: without them the same components are wired to a bare mesh that carries just the shape
 * names. Activating the root is the last step, so whatever is added in between must be fully set
 * before it.
 */
#include "companion/CompanionTemplate.h"

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/Model.h"

#include "companion/CompanionBehavior.h"
#include "companion/eyes/CompanionEyesBlink.h"

namespace vandoria {

namespace {
// Missing components read as 0 and entries past the third are ignored: {1, 2} becomes (1, 2, 0)
// and an empty list the origin.
engine::Vector3 ToVector(const std::vector<float>& v) {
    return {v.size() > 0 ? v[0] : 0.0f, v.size() > 1 ? v[1] : 0.0f, v.size() > 2 ? v[2] : 0.0f};
}
}  // namespace

std::optional<CompanionTemplate> CompanionTemplate::Load(const std::string& path) {
    auto text = engine::Resources::LoadText(path);
    CompanionTemplate t;
    std::string error;
    // A missing text ends the test before the parse, so the logged line then carries no parser
    // message.
    if (!text || !TryParseJson(text->text, t, &error)) {
        engine::Debug::LogError("<companion> template '" + path + "' not readable " + error);
        return std::nullopt;
    }
    return t;
}

engine::GameObject* CompanionTemplate::Instantiate(engine::GameObject* parent) const {
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    // Held inactive so that no component wakes while its fields are still being filled;
    // SetActive(true) at the end releases them together.
    root->SetActive(false);

    auto* voice = root->AddComponent<engine::AudioSource>();
    voice->playOnAwake = false;

    // The drawn body from the model; a bare mesh with the shape names when there is none.
    engine::SkinnedMeshRenderer* body = nullptr;
    if (!model.empty())
        if (auto drawn = engine::LoadModel(model)) {
            engine::GameObject* tree = drawn->Instantiate(root->transform());
            body = tree->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
            // The jet pack shows only while it flies.
            for (engine::Transform* node : tree->transform()->children())
                if (engine::Transform* jet = node->Find("Jetpack")) jet->gameObject()->SetActive(false);
        }
    // Reached when no model is named, when it fails to load, or when it loads without a skinned
    // mesh. The template's blendShapes are used only here; a drawn body keeps the shape names of
    // its own mesh.
    if (!body) {
        body = engine::GameObject::Create("body", root)->AddComponent<engine::SkinnedMeshRenderer>();
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->name = name + "_body";
        mesh->blendShapeNames = blendShapes;
        body->sharedMesh = mesh;
    }
    const engine::MeshPtr mesh = body->sharedMesh;

    // One pupil material for both eyes, in the pupil model's colour, and its highlight.
    const auto pupil = std::make_shared<engine::Material>(pupilMaterial);
    engine::MeshPtr pupilMesh;
    std::vector<engine::MaterialPtr> pupilMaterials{pupil};
    if (!pupilModel.empty())
        if (auto drawn = engine::LoadModel(pupilModel); drawn && !drawn->meshes.empty()) {
            const engine::Model::Part& p = drawn->meshes.front();
            pupilMesh = p.mesh;
            if (!p.materials.empty()) pupil->SetColor(p.materials.front()->color());
            // The part's first material has already given its colour to `pupil`, so it is skipped
            // and the rest follow as they are: [A, B] yields [pupil, B]. With no materials the
            // range starts at begin() and stays empty.
            pupilMaterials.insert(pupilMaterials.end(), p.materials.begin() + (p.materials.empty() ? 0 : 1),
                                  p.materials.end());
        }
    for (const CompanionEyeTemplate& e : eyes) {
        engine::GameObject* bone = engine::GameObject::Create(e.name, root);
        bone->transform()->localPosition = ToVector(e.position);
        auto* look = bone->AddComponent<EyeLook>();
        look->vec = ToVector(e.vec);
        look->angle = e.angle;
        look->look_speed = e.look_speed;
        engine::GameObject* pupilObject = engine::GameObject::Create(e.name + "_pupil", bone);
        if (pupilMesh) pupilObject->AddComponent<engine::MeshFilter>()->sharedMesh = pupilMesh;
        pupilObject->AddComponent<engine::MeshRenderer>()->sharedMaterials = pupilMaterials;
    }

    auto* animator = root->AddComponent<engine::Animator>();
    if (!controller.empty()) animator->SetController(engine::AnimatorController::Load(controller));

    auto* speak = root->AddComponent<Speak>();
    speak->audioToSpeak = voice;
    speak->rendererCompanion = body;
    // Looked up by name in the mesh chosen above, so with a drawn body mouthShape has to match a
    // shape of the model, not an entry of blendShapes.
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
