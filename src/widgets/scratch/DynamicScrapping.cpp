/*
 * Runs a colouring widget whose paint lives in a pixel canvas that is copied into the paint
 * layer's texture. Create builds the layers and sounds, Start sizes the canvas and texture, and
 * StartDrawing loads a shape and pushes the drawing state. Update then refreshes the pointer and
 * runs that state, whose stroke step paints and raises noiseV, while FixedUpdate turns noiseV into
 * volume. Once the shape is filled, a finishing state plays the hide animation, whose end callback
 * pops the state and reports completion.
 */
#include "widgets/scratch/DynamicScrapping.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

ENGINE_COPYABLE(DynamicScrapping);

using engine::RectTransform;
using engine::Vector2;

namespace {
constexpr const char* SCRATCH_CLIP = "Sounds/Widgets/scratch";
constexpr const char* RIGHT_CLIP = "Sounds/Widgets/burst";

engine::RawImage* Layer(const char* name, engine::Transform* parent, bool hits) {
    auto* image = RectTransform::CreateFilling(name, parent, Vector2(0, 0), Vector2(1, 1))
                      ->gameObject()
                      ->AddComponent<engine::RawImage>();
    // Create passes true for the paint layer alone, so the other layers don't take the press.
    image->raycastTarget = hits;
    return image;
}
}  // namespace

DynamicScrapping* DynamicScrapping::Create(engine::Transform* parent, Vector2 size) {
    RectTransform* root = RectTransform::Create("DynamicScrapping", parent);
    root->SetSizeDelta(size);
    auto* d = root->gameObject()->AddComponent<DynamicScrapping>();
    RectTransform* display = RectTransform::CreateFilling("Display", root, Vector2(0, 0), Vector2(1, 1));
    auto* backdrop = RectTransform::CreateFilling("Base", display, Vector2(0, 0), Vector2(1, 1))
                         ->gameObject()
                         ->AddComponent<engine::Image>();
    backdrop->raycastTarget = false;
    backdrop->gameObject()->tag = "COLOR_BASE";
    d->imageTemplate = Layer("Template", display, false);
    d->wmMask = Layer("Mask", display, false);
    d->image = Layer("Paint", display, true);
    d->imageOutline = Layer("Outline", display, false);
    d->hidder = display->gameObject()->AddComponent<ScaleAndHide>();
    engine::GameObject* go = root->gameObject();
    d->audioRight = go->AddComponent<engine::AudioSource>();
    d->audioRight->playOnAwake = false;
    d->audioRight->clip = engine::LoadAudioClip(RIGHT_CLIP);
    d->audioWrong = go->AddComponent<engine::AudioSource>();
    d->audioWrong->playOnAwake = false;
    d->noise = go->AddComponent<engine::AudioSource>();
    d->noise->clip = engine::LoadAudioClip(SCRATCH_CLIP);
    d->noise->loop = true;
    d->noise->volume = 0.0f;
    return d;
}

void DynamicScrapping::Start() {
    // StartDrawing may have run this already; a second pass would replace the state machine and
    // lose the pushed state.
    if (started) return;
    stateMachine = StateMachine();
    SetBaseColor(engine::Color(1, 0, 0, 1));
    started = true;
    area.SetRectTransform(image ? image->gameObject()->GetComponent<RectTransform>() : nullptr);
    const int W = std::max(area.canvasWidth, 0), H = std::max(area.canvasHeight, 0);
    texture = std::make_shared<engine::Texture2D>(W, H);
    drawingCanvas = DCanvas();
    drawingCanvas.Resize(W, H);
    // The pen is a fraction of each side, cut to whole pixels: 0.1 on a 405 by 300 canvas gives 40
    // by 30.
    drawingCanvas.pen.emplace(static_cast<int>(penThickness * W), static_cast<int>(penThickness * H), 1.0f);
    // White paint leaves the visible colour to the image's own colour, which the error flash can
    // change without touching pixels.
    drawingCanvas.pen_color = Rgba32{255, 255, 255, 255};
    if (image) image->texture = texture;
}

void DynamicScrapping::Update() {
    if (!started) return;
    pointer_.Refresh();
    // The state reads the pointer's down and up flags, so it runs between Refresh and EndFrame.
    stateMachine.Update();
    pointer_.EndFrame();
}

void DynamicScrapping::FixedUpdate() {
    // Strokes add to the level and, by default, each step halves it: 1.0 becomes 0.5, a volume of
    // 0.75, then 0.25, a volume of 0.375.
    noiseV *= noiseDamp;
    if (noise) noise->volume = std::min(noiseV * noiseFactor, 1.0f);
}

void DynamicScrapping::SetBaseColor(engine::Color color) {
    for (auto* g : GetComponentsInChildren<engine::Graphic>(true))
        if (g->gameObject()->CompareTag("COLOR_BASE")) g->color = color;
    // Moves the colour toward black by shapeDarkness: red (1, 0, 0, 1) at 0.5 gives (0.5, 0, 0,
    // 1).
    const engine::Color toward = color + (engine::Color(0, 0, 0, 1) + color * -1.0f) * shapeDarkness;
    drawingColor = engine::Color(engine::Mathf::Clamp01(toward.r), engine::Mathf::Clamp01(toward.g),
                                 engine::Mathf::Clamp01(toward.b), engine::Mathf::Clamp01(toward.a));
    if (image) image->color = drawingColor;
}

void DynamicScrapping::StartDrawing(engine::Texture2DPtr baset, engine::Texture2DPtr outline) {
    // Start and ReShow can both overwrite colours set earlier, so SetBaseColor belongs after
    // StartDrawing.
    Start();
    if (hidder) hidder->ReShow();
    if (baset) drawingCanvas.CreateTester(*baset);
    if (imageOutline) imageOutline->texture = outline;
    if (imageTemplate) imageTemplate->texture = baset;
    if (wmMask) wmMask->texture = baset;
    stateMachine.PushState(std::make_shared<DrawingState>(*this));
}

void DynamicScrapping::PlayError() { StartCoroutine(ErrorFlash()); }

engine::Routine DynamicScrapping::ErrorFlash() {
    if (audioWrong) audioWrong->Play();
    if (image) image->color = colorWrong;
    co_await engine::Wait::Seconds(0.5f);
    if (image) image->color = drawingColor;
}

void DynamicScrapping::UpdateTexture() {
    if (!texture) return;
    auto bytes = texture->GetRawTextureDataMutable();
    const auto& px = drawingCanvas.pixels;
    // A size mismatch skips the copy, which could otherwise run past one of the buffers.
    if (bytes.size() == px.size() * sizeof(Rgba32)) std::memcpy(bytes.data(), px.data(), bytes.size());
    texture->Apply();
}

void DynamicScrapping::Clear() {
    std::fill(drawingCanvas.pixels.begin(), drawingCanvas.pixels.end(), Rgba32{});
    UpdateTexture();
}

void DynamicScrapping::DrawingState::Start() { dynamic.Clear(); }

void DynamicScrapping::DrawingState::Update() {
    if (step.Run(dynamic)) dynamic.stateMachine.ChangeState(std::make_shared<DrawingFinishedState>(dynamic));
}

void DynamicScrapping::DrawingFinishedState::Start() {
    if (dynamic.audioRight) dynamic.audioRight->Play();
    DynamicScrapping& d = dynamic;
    if (d.hidder) {
        d.hidder->Play();
        // Can be set after Play, which only arms the countdown; the call comes from a later
        // Update. It captures the widget, not this state, so it doesn't depend on the state
        // outliving the pop.
        d.hidder->onEnd = [&d] {
            if (d.image) d.image->gameObject()->SetActive(true);
            d.stateMachine.PopState();
            // Called last, so a handler that starts a new drawing doesn't have its new state
            // popped.
            if (d.onDrawingComplete) d.onDrawingComplete();
        };
    }
    if (d.image) d.image->gameObject()->SetActive(false);
}

}  // namespace vandoria
