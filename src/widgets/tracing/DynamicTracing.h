#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "util/state/StateMachine.h"
#include "widgets/base/Dynamic.h"
#include "widgets/base/PrimaryPointer.h"
#include "widgets/canvas/DCanvas.h"
#include "widgets/paths/BezierPath.h"

namespace vandoria {

// Guided tracing over a template picture: a demonstration of every stroke by a hand,
// then the child traces the strokes in order with a finger. Each movement is checked
// against the stroke within `maxError` (normalised units); a right stroke, a wrong one
// and the finished pattern tint the ink, play a sound and call back. The three layers
// are `imageBase` (template), `imageUnder` (accepted ink) and `imageOver` (ink in
// progress); presses reach the widget through the UI events on `imageBase`.
class DynamicTracing : public Dynamic {
public:
    using Callback = std::function<void()>;

    // A widget of `size` under `parent`: the three layers filling it, the hand and the
    // start marker (both hidden), two audio sources.
    static DynamicTracing* Create(engine::Transform* parent, engine::Vector2 size);

    engine::Ref<engine::RawImage> imageOver, imageUnder, imageBase;
    float maxError = 0.1f;
    float penThickness = 0.1f;
    float animationVel = 1.0f;
    bool aspectRatioFix = false;
    float reactionDuration = 1.0f;
    engine::Color colorRight = engine::Color::green();
    engine::Color colorStroke = engine::Color(0.2f, 0.4f, 1.0f, 1.0f);
    engine::Ref<engine::AudioSource> audioRight, audioWrong;
    engine::Color colorWrong = engine::Color::red();
    engine::Ref<engine::RectTransform> exampleHand;
    engine::Ref<engine::RectTransform> drawIndicator;
    DCanvas::Buffer pixelsUnder;
    engine::Ref<engine::RectTransform> imageRT;
    engine::Ref<engine::Canvas> canvas;
    engine::Rect screenRec, worldRec;
    int canvasWidth = 0, canvasHeight = 0;
    float aspectRatio = 0.0f;
    float aspectRatioX = 1.0f, aspectRatioY = 1.0f;
    DCanvas drawingCanvas;
    engine::Texture2DPtr textureOver, textureUnder;
    StateMachine stateMachine;
    bool started = false;
    StrokePattern pattern;
    Callback onStrokeRightCallback, onStrokeWrongCallback, onPathFinishCallback;
    bool showDrawIndicator = true;

    // Called before the first frame: the one-time set-up (a second call does nothing).
    void Start() override;
    // Each frame: the phase's step.
    void Update() override;

    // Shows `picture`, keeps `pattern` and starts its demonstration. False (logged,
    // nothing changed) for an empty pattern or one with an empty stroke.
    virtual bool StartDrawing(const StrokePattern& pattern, engine::Texture2DPtr picture);
    void SetShowDrawIndicator(bool flag);
    void Clear();
    void ClearOver();
    void ClearUnder();
    void UpdateTextureOver();
    void UpdateTextureUnder();
    void PasteDrawing();
    void ComputeScreenRect();
    engine::Vector2 Screen2Canvas(engine::Vector2 p);
    engine::Vector3 Canvas2World(engine::Vector2 c, float z = 0.0f);
    void InitCanvas();

    // The primary pointer as the phases read it this frame.
    const PrimaryPointer& pointer() const { return pointer_; }
    // Shows or hides a marker at a normalised point.
    void PlaceAt(engine::RectTransform* marker, engine::Vector2 c);
    void ShowMarker(engine::RectTransform* marker, bool show);
    // The tracing phase that follows the demonstration.
    virtual std::shared_ptr<StateMachine::State> MakeDrawingState();
    // Calls `cb` unless the machine is being emptied for a new pattern.
    void Notify(const Callback& cb) const;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

protected:
    // The layers, markers and sounds of a widget on `root`.
    static void BuildParts(DynamicTracing* d, engine::RectTransform* root);
    bool silent_ = false;

private:
    static void Upload(const DCanvas::Buffer& pixels, engine::Texture2D& texture);
    PrimaryPointer pointer_;
};

}  // namespace vandoria
