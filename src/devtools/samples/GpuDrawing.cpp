/*
 * Start makes the texture and the line material that Update then uses every frame. Update rebuilds
 * the whole list of lines each time, so changes to `lineCount` or `radius` show on the next frame.
 */
#include "devtools/samples/GpuDrawing.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(GpuDrawing);

void GpuDrawing::Start() {
    rt = std::make_shared<engine::RenderTexture>(256, 256, 16);
    rt->name = "GpuDrawing";
    rt->Create();
    // Without a renderer the lines are still drawn, just not shown on `ttest`.
    if (ttest) ttest->material()->SetMainTexture(rt);
    lineMaterial = std::make_shared<engine::Material>("Lines", LINE_SHADER);
    // Alpha blending (source alpha, one minus source alpha), both faces, no depth writes.
    lineMaterial->SetInt("_SrcBlend", 5);
    lineMaterial->SetInt("_DstBlend", 10);
    lineMaterial->SetInt("_Cull", 0);
    lineMaterial->SetInt("_ZWrite", 0);
    engine::Debug::Log("[GpuDrawing] " + std::to_string(lineCount) + " lines into " + std::to_string(rt->width()) +
                       "x" + std::to_string(rt->height()));
}

void GpuDrawing::Update() {
    if (!rt) return;
    rt->Clear(true, false);
    // A negative count becomes zero, and the loop with its division by n is then skipped.
    const int n = std::max(0, lineCount);
    std::vector<engine::RenderTexture::Line> lines;
    lines.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Stays below 1, so the last line does not fall on the first. With n = 100, i = 25 gives
        // 0.25, a quarter turn, ending at (0, 3, 0) for radius 3.
        const float a = static_cast<float>(i) / static_cast<float>(n);
        const float angle = a * 2.0f * std::numbers::pi_v<float>;
        lines.push_back({engine::Vector3(0, 0, 0),
                         engine::Vector3(std::cos(angle) * radius, std::sin(angle) * radius, 0),
                         engine::Color(a, 1.0f - a, 0.0f, 0.8f)});
    }
    rt->DrawLines(lines, lineMaterial, transform()->localToWorldMatrix());
}

}  // namespace vandoria
