#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vandoria {

// A 3D puzzle: the pieces under it (each a DynamicCompletionPiece, in child order) are laid
// in a row along `linePlace` when it starts; the child drags each back into the model.
class DynamicCompletion : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> linePlace;  // the row's centre; its local x scale, its length
    float tolerance = 0.3f;
    engine::MaterialPtr materialRight;
    float greenFlashTime = 0.25f;
    engine::Ref<engine::AudioSource> wrongAudio;  // not played
    engine::Ref<engine::AudioSource> rightAudio;
    int overLayer = 8;
    float margin = 0.04f;

    // Called before the first frame: takes the pieces out and lays them in their slots.
    void Start() override;
};

// Marks the box a puzzle lies in; it has no behaviour.
class CompletionDynamicBox : public engine::Behaviour {};

}  // namespace vandoria
