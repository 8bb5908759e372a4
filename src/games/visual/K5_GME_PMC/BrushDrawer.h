#pragma once
// The brush of the painting game: pointer strokes become paint on a software canvas the
// size of its picture on screen, shown as that picture's texture; every stroke saves an
// undo state first.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

#include "widgets/base/PrimaryPointer.h"
#include "widgets/canvas/DCanvas.h"
#include "widgets/canvas/DDrawingArea.h"

namespace vandoria::K5_GME_PMC_Scripts {

class BrushDrawer : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> image;  // shows the painting; takes the presses
    engine::Texture2DPtr texture;
    DCanvas drawingCanvas;
    DDrawingArea area;
    engine::Ref<engine::AudioSource> noise;  // the scribble, its volume following the strokes
    float penThickness = 0.1f;
    float penSize = 0.03f;
    float baseSize = 1.0f;
    float noiseDamp = 0.5f;
    float noiseFactor = 1.5f;
    float noiseV = 0.0f;
    engine::Vector2 lastMousePos;
    bool drawing = false;
    bool started = false;
    engine::Ref<engine::RawImage> imageOutline;
    engine::Color drawingColor{1, 1, 1, 1};

    // Once: the canvas at the picture's size in screen pixels, transparent, no history; a
    // black pen; the picture shows its texture.
    void Init();
    // Before the first frame.
    void Start() override { Init(); }
    // Every frame: the stroke follows the pointer (also outside the picture) until released;
    // the texture takes the canvas.
    void Update() override;
    // Every physics step: the scribble's volume from the recent stroke speed.
    void FixedUpdate() override;
    // A press on the picture: a new pen of the current size, an undo state, a stroke begun.
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override { pointer_.OnUp(data); }

    // Every pixel transparent, the texture updated, no undo or redo left.
    void Clear();
    void UpdateTexture();

    void SetPenSize(float w);
    void PrepareDrawing(const engine::Texture2DPtr& outline);
    void StartDrawing(const engine::Texture2DPtr& outline);
    float progress() const { return drawingCanvas.getEval(); }
    void SetColor(engine::Color c);
    engine::Color color() const { return drawingColor; }
    void GoDraw() {}

    const PrimaryPointer& pointer() const { return pointer_; }

private:
    engine::Vector2 CanvasPoint();
    PrimaryPointer pointer_;
};

}  // namespace vandoria::K5_GME_PMC_Scripts
