#pragma once
#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

#include "util/state/State.h"
#include "util/state/StateMachine.h"
#include "widgets/base/Dynamic.h"
#include "widgets/base/PrimaryPointer.h"
#include "widgets/canvas/DCanvas.h"
#include "widgets/canvas/DDrawingArea.h"
#include "widgets/scratch/ScaleAndHide.h"
#include "widgets/scratch/StrokeStep.h"

namespace vandoria {

// Colouring inside a shape: paint sticks only to the template's pixels; a step that
// touches none is one error (a red flash, a sound) until the shape is touched again;
// above 98 % coverage the display grows and fades away and the activity is told.
class DynamicScrapping : public Dynamic {
public:
    using Callback = std::function<void()>;

    // A widget of `size` under `parent`: the display (paint, template, outline, mask, a
    // "COLOR_BASE" backdrop) with its hider, and three sounds (the scratch one looping).
    static DynamicScrapping* Create(engine::Transform* parent, engine::Vector2 size);

    engine::Ref<engine::RawImage> image, imageTemplate, imageOutline, wmMask;
    float penThickness = 0.1f;
    DCanvas drawingCanvas;
    engine::Texture2DPtr texture;
    DDrawingArea area;
    StateMachine stateMachine;
    engine::Ref<engine::AudioSource> audioRight, audioWrong;
    engine::Color colorWrong = engine::Color(1, 0, 0, 1);
    engine::Ref<engine::AudioSource> noise;
    float noiseDamp = 0.5f;
    float noiseFactor = 1.5f;
    float noiseV = 0.0f;
    engine::Texture2DPtr testTexture;
    bool started = false;
    engine::Ref<ScaleAndHide> hidder;
    float shapeDarkness = 0.5f;
    Callback onDrawingComplete, onError;
    engine::Color drawingColor;
    bool isDrawing = false;

    class DrawingState : public StateMachine::State {
    public:
        explicit DrawingState(DynamicScrapping& d) : dynamic(d) {}
        DynamicScrapping& dynamic;
        StrokeStep step;
        void Start() override;
        void Update() override;
    };
    class DrawingFinishedState : public StateMachine::State {
    public:
        explicit DrawingFinishedState(DynamicScrapping& d) : dynamic(d) {}
        DynamicScrapping& dynamic;
        void Start() override;
    };

    // Before the first frame: the initialisation (once).
    void Start() override;
    void Update() override;
    // Each physics step: the scratch level decays into the noise volume.
    void FixedUpdate() override;

    void SetBaseColor(engine::Color color);
    void StartDrawing(engine::Texture2DPtr baset, engine::Texture2DPtr outline);
    void PlayError();
    void UpdateTexture();
    void Clear();

    const PrimaryPointer& pointer() const { return pointer_; }
    void OnPointerDown(engine::PointerEventData& data) override { pointer_.OnDown(data); }
    void OnPointerUp(engine::PointerEventData& data) override { pointer_.OnUp(data); }

private:
    engine::Routine ErrorFlash();
    PrimaryPointer pointer_;
};

}  // namespace vandoria
