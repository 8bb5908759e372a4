#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace vandoria {

// Draws a star of lines into a 256 × 256 render texture shown on the renderer `ttest`:
// each frame, after clearing its depth, `lineCount` lines from the centre to a circle of
// `radius`, line i at angle 2π·i/n coloured (i/n, 1 - i/n, 0, 0.8), with one shared line
// material. The texture keeps the lines as state (nothing draws its pixels).
class GpuDrawing : public engine::Behaviour {
public:
    static constexpr const char* LINE_SHADER = "Hidden/Internal-Colored";

    engine::Ref<engine::Renderer> ttest;
    int lineCount = 100;
    float radius = 3.0f;
    std::shared_ptr<engine::RenderTexture> rt;
    std::shared_ptr<engine::Material> lineMaterial;

    // Called before the first frame: the texture (16-bit depth) on `ttest`, the material.
    void Start() override;
    // Called every frame: the lines, in this object's space.
    void Update() override;
};

}  // namespace vandoria
