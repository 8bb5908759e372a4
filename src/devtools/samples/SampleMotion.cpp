#include "devtools/samples/SampleMotion.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "devtools/samples/SampleGround.h"
#include "util/motion/FunnyBehaviour.h"
#include "util/motion/LookingEye.h"
#include "util/motion/MultiJiggleBones.h"
#include "util/motion/UIMouseMove.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(SampleMotionSwing);

void SampleMotionSwing::Start() { centre_ = transform()->position(); }

void SampleMotionSwing::Update() {
    const float cycle = 2.0f * rest;
    const float phase = std::fmod(Time::timeSinceLevelLoad(), cycle);
    const float u = Mathf::SmoothStep(0.0f, 1.0f, std::fmod(phase, rest) / hop);
    const float x = phase < rest ? -amplitude + 2.0f * amplitude * u : amplitude - 2.0f * amplitude * u;
    transform()->SetPosition(Vector3(centre_ + Vector3(x, 0, 0)));
}

namespace {

GameObject* Ball(const std::string& name, Transform* parent, PrimitiveMeshes::Kind kind, Color colour, float size) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Make(kind);
    auto m = std::make_shared<Material>(name, "Unlit/Color");
    m->SetColor(colour);
    go->AddComponent<MeshRenderer>()->sharedMaterials = {m};
    go->transform()->localScale = Vector3(size, size, size);
    return go;
}

// An eye facing the camera (+z, where the camera stands): a white ball with a dark pupil
// on its front.
void Eye(const std::string& name, Vector3 at) {
    GameObject* eye = GameObject::Create(name);
    eye->transform()->SetPosition(at);
    Ball("White", eye->transform(), PrimitiveMeshes::Kind::Sphere, Color::white(), 1.6f);
    GameObject* pupil =
        Ball("Pupil", eye->transform(), PrimitiveMeshes::Kind::Sphere, Color(0.16f, 0.16f, 0.24f, 1), 0.6f);
    pupil->transform()->localPosition = Vector3(0, 0, 0.62f);
    eye->AddComponent<LookingEye>();
}

}  // namespace

void BuildSampleMotion() {
    ActivityScene parts = SampleGround();
    if (parts.camera) {
        // The camera stands on the +z side, where the eyes look when untouched.
        parts.camera->transform()->SetPosition(Vector3(0, 1, 12));
        parts.camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    }

    // The chain: a grey hook swinging, seven kinesthetic-blue bones, a pink ball at the end.
    // Each object carries its picture as a child, so the chain's scales do not multiply.
    GameObject* hook = GameObject::Create("Hook");
    hook->transform()->SetPosition(Vector3(4, 5, 0));
    Ball("Look", hook->transform(), PrimitiveMeshes::Kind::Cube, Color::FromBytes(0x8B, 0x8B, 0x8B), 0.6f);
    hook->AddComponent<SampleMotionSwing>();
    auto* jiggle = hook->AddComponent<MultiJiggleBones>();
    auto* rubber = hook->AddComponent<AudioSource>();
    rubber->clip = LoadAudioClip("Sounds/Effects/rubber_stretch");
    rubber->loop = true;
    jiggle->rubberBase = rubber;
    // Softer than a new chain's, so the swing shows for a second after each hop.
    jiggle->stiffness = 0.05f;
    jiggle->pitchBase = 0.8f;
    jiggle->soundVolumeFactor = 1.5f;
    Transform* up = hook->transform();
    for (int i = 0; i < 8; ++i) {
        const bool last = i == 7;
        GameObject* bone = GameObject::Create(last ? "Ball" : "Bone" + std::to_string(i), up);
        bone->transform()->SetPosition(Vector3(4, 4.3f - 0.75f * i - (last ? 0.3f : 0.0f), 0));
        Ball("Look", bone->transform(), PrimitiveMeshes::Kind::Sphere,
             last ? Color::FromBytes(0xFF, 0x64, 0xC2) : Color::FromBytes(0x6C, 0x7E, 0xFF), last ? 1.1f : 0.55f);
        bone->AddComponent<MultiJiggleBone>();
        up = bone->transform();
    }

    Eye("Left eye", Vector3(-2.2f, 2.5f, 0));
    Eye("Right eye", Vector3(-4.4f, 2.5f, 0));

    // The toy: a yellow block that laughs when pressed and rubbed.
    GameObject* toy = GameObject::Create("Toy");
    toy->transform()->SetPosition(Vector3(-3.3f, -2.2f, 0));
    Ball("Look", toy->transform(), PrimitiveMeshes::Kind::Cube, Color::FromBytes(0xF6, 0xC6, 0x00), 2.0f);
    toy->AddComponent<BoxCollider>()->size = Vector3(2, 2, 2);
    toy->AddComponent<AudioSource>()->playOnAwake = false;
    auto* funny = toy->AddComponent<FunnyBehaviour>();
    for (const char* clip : {"Sounds/Effects/laugh_01", "Sounds/Effects/laugh_02"})
        if (AudioClipPtr c = LoadAudioClip(clip)) funny->clips.push_back(c);

    GameObject::Create("UIMouseMove")->AddComponent<UIMouseMove>();
}

}  // namespace vandoria
