#pragma once
// A finger-painting surface that reveals one colour inside a picture's shape: it scores how
// much of the shape is covered, flashes on strokes outside it and reports completion.
#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

#include "util/state/State.h"
#include "util/state/StateMachine.h"
#include "widgets/base/PrimaryPointer.h"
#include "widgets/canvas/DCanvas.h"
#include "widgets/canvas/DDrawingArea.h"
#include "widgets/scratch/StrokeStep.h"

namespace vandoria::K5_LVN_DCC_Scripts {

class Drawer : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::RawImage> image;    // the paint, tinted with drawingColor
    engine::Ref<engine::RawImage> imageHL;  // the fill mask: flashes, and shows the filled shape
    engine::Ref<engine::RawImage> imageOutline;
    float penThickness = 0.1f;
    DCanvas drawingCanvas;
    engine::Texture2DPtr texture;
    DDrawingArea area;
    std::shared_ptr<StateMachine> stateMachine;
    engine::Ref<engine::AudioSource> audioRight, audioWrong;
    engine::Ref<engine::AudioSource> noise;
    float noiseDamp = 0.5f;
    float noiseFactor = 1.5f;
    float noiseV = 0.0f;
    bool started = false;
    float shapeDarkness = 0.5f;
    Callback onDrawingComplete, onError;
    engine::Color drawingColor;
    engine::Color hlColor1{1, 1, 1, 0.8f};
    engine::Color hlColor2{1, 0.35f, 0.35f, 0.8f};
    bool filled = false;
    bool isDrawing = false;

    class DrawingState : public StateMachine::State {
    public:
        explicit DrawingState(Drawer& d) : dynamic(d) {}
        Drawer& dynamic;
        StrokeStep step;
        // Entry clears the canvas.
        void Start() override;
        void Update() override;
    };
    class DrawingFinishedState : public StateMachine::State {
    public:
        explicit DrawingFinishedState(Drawer& d) : dynamic(d) {}
        Drawer& dynamic;
        // Entry: the completion sound and the game told.
        void Start() override;
    };

    // Once: state machine, base colour red, the canvas at the image's size on screen, the pen.
    void Init();
    // Before the first frame: Init.
    void Start() override;
    // Every frame: the drawing state's step.
    void Update() override;
    // Every physics step: the scribble level decays into the noise volume.
    void FixedUpdate() override;

    void SetBaseColor(engine::Color c);
    void SetColor(engine::Color c);
    engine::Color color() const { return drawingColor; }
    void SetPenSize(float f);
    void PrepareDrawing(const engine::Texture2DPtr& fill, const engine::Texture2DPtr& outline);
    void StartDrawing(const engine::Texture2DPtr& fill, const engine::Texture2DPtr& outline);
    void GoDraw();
    void Clear();
    void UpdateTexture();
    void FillAll();
    float progress() const { return drawingCanvas.getEval(); }
    void PlayError();

    const PrimaryPointer& pointer() const { return pointer_; }
    void OnPointerDown(engine::PointerEventData& data) override { pointer_.OnDown(data); }
    void OnPointerUp(engine::PointerEventData& data) override { pointer_.OnUp(data); }

private:
    engine::Routine ErrorFlash();
    PrimaryPointer pointer_;
};

}  // namespace vandoria::K5_LVN_DCC_Scripts
