#pragma once
// Colours a citizen's body with two of the seven strong colours, drawn at its first frame.
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

struct MeshAndSkinnedRenderers {
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedRdrParts;
    std::vector<engine::Ref<engine::MeshRenderer>> meshRdrParts;
};

class AIWorldCompanion : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> meshRenderer;  // the body (skinned, or a plain mesh here)
    std::vector<engine::Ref<engine::MeshRenderer>> eyeBrows;
    bool addBodyParts = false;
    MeshAndSkinnedRenderers extraBodyParts;

    // Called before the first frame: colour A on "_BaseColor" of the body, eyebrows and extra
    // parts, colour B on the body's "_Color".
    void Start() override;
};

}  // namespace vandoria
