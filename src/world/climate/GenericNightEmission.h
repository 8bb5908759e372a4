#pragma once
// Installs the night glow on every part of a model: a NightEmission on each active renderer
// under it, glowing in the colour of each material.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

class GenericNightEmission : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
    float h = 0, s = 0, v = 0;
    static inline const std::vector<std::string> SHADERS_ACCEPTED = {
        "Standard", "Standard (Roughness setup)", "Standard (Specular setup)", "Standard Double Face"};

    // Called before the first frame: the glows of the plain and the skinned renderers.
    void Start() override;
    static bool Accepted(const std::string& shader);
};

}  // namespace vandoria
