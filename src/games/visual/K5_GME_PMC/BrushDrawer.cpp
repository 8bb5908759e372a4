/*
 * Turns pointer presses and moves into strokes on a software canvas and copies its pixels into the
 * texture the image shows. A press saves the undo state and begins a stroke; each later Update
 * extends it and uploads the pixels. Init must run first, as it sizes canvas and texture together;
 * until then the press and frame handlers do nothing.
 */
#include "games/visual/K5_GME_PMC/BrushDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

namespace vandoria::K5_GME_PMC_Scripts {

ENGINE_COPYABLE(BrushDrawer);

using engine::Vector2;

void BrushDrawer::Init() {
    if (started) return;
    started = true;
    area.SetRectTransform(image ? image->gameObject()->GetComponent<engine::RectTransform>() : nullptr);
    // At least 1 x 1, so an area without a size still gives a valid canvas and texture.
    const int W = std::max(area.canvasWidth, 1), H = std::max(area.canvasHeight, 1);
    texture = std::make_shared<engine::Texture2D>(W, H);
    drawingCanvas = DCanvas();
    drawingCanvas.Resize(W, H);
    drawingCanvas.InitHistory();
    drawingCanvas.pen.emplace(static_cast<int>(penThickness * W), static_cast<int>(penThickness * H), 1.0f);
    drawingCanvas.pen_color = Rgba32{0, 0, 0, 255};
    if (image) image->texture = texture;
    UpdateTexture();
}

Vector2 BrushDrawer::CanvasPoint() { return area.Screen2Canvas(pointer_.position); }

void BrushDrawer::OnPointerDown(engine::PointerEventData& data) {
    if (!started) return;
    pointer_.OnDown(data);
    const Vector2 p = CanvasPoint();
    drawing = true;
    const int W = drawingCanvas.w, H = drawingCanvas.h;
    // A new pen for each stroke, so size changes show from the next press: 0.03 x 1010 x 1.0 =
    // 30.3, cut to 30 pixels.
    drawingCanvas.pen.emplace(static_cast<int>(penSize * W * baseSize), static_cast<int>(baseSize * penSize * H), 1.0f);
    drawingCanvas.SaveState();
    drawingCanvas.BeginBrushStrokeF(p);
    lastMousePos = p;
}

void BrushDrawer::Update() {
    if (!started) return;
    pointer_.Refresh();
    const Vector2 p = CanvasPoint();
    if (drawing) {
        // The fastest recent move is kept until FixedUpdate damps it; from the cap of 2, the
        // default settings give volumes of 1 and then 0.75.
        float v = std::max(noiseV, Vector2(p - lastMousePos).magnitude());
        if (!std::isfinite(v)) v = 0.0f;
        noiseV = std::min(v, 2.0f);
        drawingCanvas.NextBrushStrokeF(p);
        if (pointer_.up) drawing = false;
    }
    lastMousePos = p;
    UpdateTexture();
    pointer_.EndFrame();
}

void BrushDrawer::FixedUpdate() {
    noiseV *= noiseDamp;
    if (noise) noise->volume = std::min(noiseV * noiseFactor, 1.0f);
}

void BrushDrawer::Clear() {
    std::fill(drawingCanvas.pixels.begin(), drawingCanvas.pixels.end(), Rgba32{0, 0, 0, 0});
    UpdateTexture();
    drawingCanvas.InitHistory();
}

void BrushDrawer::UpdateTexture() {
    if (!texture) return;
    auto bytes = texture->GetRawTextureDataMutable();
    const auto& px = drawingCanvas.pixels;
    // Unequal sizes skip the copy, which could otherwise run past either buffer.
    if (bytes.size() == px.size() * sizeof(Rgba32)) std::memcpy(bytes.data(), px.data(), bytes.size());
    texture->Apply();
}

void BrushDrawer::SetPenSize(float w) {
    Init();
    penSize = w;
}

void BrushDrawer::PrepareDrawing(const engine::Texture2DPtr& outline) {
    Init();
    if (imageOutline) imageOutline->texture = outline;
    Clear();
}

void BrushDrawer::StartDrawing(const engine::Texture2DPtr& outline) {
    Init();
    if (imageOutline) imageOutline->texture = outline;
}

void BrushDrawer::SetColor(engine::Color c) {
    drawingColor = c;
    if (image) image->color = c;
}

}  // namespace vandoria::K5_GME_PMC_Scripts
