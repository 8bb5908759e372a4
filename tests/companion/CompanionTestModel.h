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
    auto clip = engine::AudioClip::Create("voice", static_cast<int>(values.size()) / channels, channels, frequency);
    clip->SetData(values, 0);
    return clip;
}

// A talking companion: a voice source, a mesh with a mouth shape (index 1), Speak and
// CompanionBehavior, built inactive and switched on once wired.
struct TalkingCompanion {
    engine::GameObject* root = nullptr;
    engine::AudioSource* voice = nullptr;
    engine::SkinnedMeshRenderer* mesh = nullptr;
    vandoria::Speak* speak = nullptr;
    vandoria::CompanionBehavior* behavior = nullptr;

    explicit TalkingCompanion(engine::GameObject* parent = nullptr) {
        root = engine::GameObject::Create("Companion", parent);
        root->SetActive(false);
        voice = root->AddComponent<engine::AudioSource>();
        voice->playOnAwake = false;
        mesh = engine::GameObject::Create("body", root)->AddComponent<engine::SkinnedMeshRenderer>();
        auto shapes = std::make_shared<engine::Mesh>();
        shapes->blendShapeNames = {"blink", "mouth"};
        mesh->sharedMesh = shapes;
        speak = root->AddComponent<vandoria::Speak>();
        speak->audioToSpeak = voice;
        speak->rendererCompanion = mesh;
        speak->blend_shape_id = 1;
        behavior = root->AddComponent<vandoria::CompanionBehavior>();
    }
    void Activate() { root->SetActive(true); }
    float mouth() const { return mesh->GetBlendShapeWeight(1); }
};

}  // namespace companiontest
