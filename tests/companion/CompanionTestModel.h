/*
 * Builds the smallest companion that can talk and look around, plus audio clips made from plain
 * numbers. A test constructs the companion, may still change its parts while the root is inactive,
 * then calls Activate() and runs frames. After that it reads the mouth weight from the mesh and
 * the pupil scales from the behaviour.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

#include "companion/CompanionBehavior.h"

namespace companiontest {

// A clip of the given interleaved values.
inline engine::AudioClipPtr Clip(const std::vector<float>& values, int channels, int frequency) {
    // The length is counted in frames, so 6 values on 2 channels make 3 frames. Channels must not
    // be 0, and the values should fill whole frames.
    auto clip = engine::AudioClip::Create("voice", static_cast<int>(values.size()) / channels, channels, frequency);
    clip->SetData(values, 0);
    return clip;
}

// A talking companion: a voice source, a mesh with a mouth shape (index 1), Speak and
// CompanionBehavior, built inactive and switched on once wired.
struct TalkingCompanion {
    // Plain pointers to scene objects; this struct deletes nothing when it goes out of scope.
    engine::GameObject* root = nullptr;
    engine::AudioSource* voice = nullptr;
    engine::SkinnedMeshRenderer* mesh = nullptr;
    engine::Animator* animator = nullptr;
    vandoria::Speak* speak = nullptr;
    vandoria::CompanionBehavior* behavior = nullptr;
    std::vector<vandoria::EyeLook*> eyes;
    // One material shared by both eyes. The behaviour's per-eye copies are what pupils() reads,
    // not this one.
    engine::MaterialPtr pupil = std::make_shared<engine::Material>("cc_body_eye_pupile");

    explicit TalkingCompanion(engine::GameObject* parent = nullptr) {
        root = engine::GameObject::Create("Companion", parent);
        // Switched off before the first component is added, so that the wiring below is complete
        // when Activate() turns the root on.
        root->SetActive(false);
        voice = root->AddComponent<engine::AudioSource>();
        voice->playOnAwake = false;
        mesh = engine::GameObject::Create("body", root)->AddComponent<engine::SkinnedMeshRenderer>();
        auto shapes = std::make_shared<engine::Mesh>();
        shapes->blendShapeNames = {"blink", "mouth"};
        mesh->sharedMesh = shapes;
        for (const char* name : {"eye_L", "eye_R"}) {
            engine::GameObject* eye = engine::GameObject::Create(name, root);
            // The character at index 4 follows "eye_": 'L' puts the eye at x -0.1, 'R' at +0.1.
            eye->transform()->localPosition = {name[4] == 'L' ? -0.1f : 0.1f, 1.0f, 0.0f};
            eyes.push_back(eye->AddComponent<vandoria::EyeLook>());
            eyes.back()->vec = {0, 0, 2};
            auto* r = engine::GameObject::Create("pupil", eye)->AddComponent<engine::MeshRenderer>();
            // The pupil is in the second slot behind the white, so code that simply takes the
            // first material gets the wrong one.
            r->sharedMaterials = {std::make_shared<engine::Material>("cc_body_eye_white"), pupil};
        }
        animator = root->AddComponent<engine::Animator>();
        speak = root->AddComponent<vandoria::Speak>();
        speak->audioToSpeak = voice;
        speak->rendererCompanion = mesh;
        speak->blend_shape_id = 1;
        behavior = root->AddComponent<vandoria::CompanionBehavior>();
    }
    void Activate() { root->SetActive(true); }
    float mouth() const { return mesh->GetBlendShapeWeight(1); }
    // The vertical pupil scale of each eye's own pupil copy.
    std::vector<float> pupils() const {
        std::vector<float> out;
        // Empty as long as the behaviour has collected no pupils, so check the size before
        // indexing the result.
        for (const auto& m : behavior->eyePupils) out.push_back(m->mainTextureScale().y);
        return out;
    }
};

}  // namespace companiontest
