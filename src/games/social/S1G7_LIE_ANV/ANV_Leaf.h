#pragma once
// The leaf an ant carries, with one value word for the whole game. Held, it speaks its word
// and follows the finger; pulled further than one unit it is decided at once: a bad word
// is taken away (a success), a good one goes back to its ant (a failure).
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"

namespace vandoria {

class AnimateScaleUpDown;

class ANV_Leaf : public engine::Behaviour {
public:
    // Pulled further than this, in world units, the leaf is decided.
    static constexpr float PULL_DISTANCE = 1.0f;
    static const std::array<const char*, 17> goodWords;
    static const std::array<const char*, 16> badWords;

    engine::Ref<engine::TextMesh> textMesh;
    engine::Texture2DPtr goodWordLeaf, badWordLeaf;
    engine::Ref<engine::Renderer> mesh;
    bool isBad = false;
    bool touched = false;
    engine::Vector3 startMousePos, startPos;
    bool completed = false;
    engine::Ref<AnimateScaleUpDown> animLeaf;
    std::string idWord;

    // Called when created: good or bad, its word and its look.
    void Awake() override;
    // Every frame while held: follows the finger; pulled far enough it is decided.
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    // Let go, shrunk, out of sight until its ant carries it, tilted anew, shown.
    void Init();
    // The word's clip name: the id without "value_".
    std::string ClipName() const;
    // One attempt on the card of the leaf's kind.
    void Record(bool success) const;

private:
    static engine::Vector3 PointerWorld();
};

}  // namespace vandoria
