#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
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

// One piece of a DynamicCompletion: pressed it follows the finger at full size; released
// near home it snaps in with a green flash, elsewhere it glides back to its drag start.
class DynamicCompletionPiece : public engine::Behaviour {
public:
    engine::Vector3 piecePos, pieceScale;
    engine::Vector3 initialPosition, initialScale;
    engine::Quaternion initialRotation;
    float showingRight = 0;
    engine::Vector3 lastMousePosition;
    engine::Ref<DynamicCompletion> dynamic;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    std::vector<std::vector<engine::MaterialPtr>> originalMaterials;
    bool inPlace = false;
    bool dragging = false;
    float returning = 0;

    // Called before the first frame: finds its puzzle among its parents.
    void Start() override;
    // Home pose and renderers, taken when the puzzle starts.
    void Init();
    // The world box around every mesh of the piece; empty at the origin without one.
    engine::Bounds ComputeBounds() const;
    float ComputeRadius() const;

    void OnMouseDown() override;
    void OnMouseUp() override;
    // Called each frame: the flash, the glide back, then the drag.
    void Update() override;

private:
    void SetLayer(int layer);
    void DragStep();
};

}  // namespace vandoria
