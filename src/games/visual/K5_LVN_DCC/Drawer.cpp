/*
 * Runs a painting surface: a pixel canvas copied into a texture, tinted by the image that shows
 * it. A state machine drives the work: GoDraw pushes the drawing state, whose stroke step runs
 * each frame until it reports completion, and the finished state then plays a sound and calls
 * back. Init must come before the canvas or the machine is used, so the methods that prepare or
 * start a drawing call it themselves.
 */
#include "games/visual/K5_LVN_DCC/Drawer.h"

#include <algorithm>
#include <cstring>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

namespace vandoria::K5_LVN_DCC_Scripts {

ENGINE_COPYABLE(Drawer);

using engine::Color;
using engine::Vector2;

void Drawer::Init() {
    if (started) return;
    started = true;
    stateMachine = std::make_shared<StateMachine>();
    SetBaseColor(Color(1, 0, 0, 1));
    area.SetRectTransform(image ? image->gameObject()->GetComponent<engine::RectTransform>() : nullptr);
    // The area is measured from the rectangle set just above; at least one pixel a side keeps the
    // texture valid.
    const int W = std::max(area.canvasWidth, 1), H = std::max(area.canvasHeight, 1);
    texture = std::make_shared<engine::Texture2D>(W, H);
    drawingCanvas = DCanvas();
    drawingCanvas.Resize(W, H);
    // Pen sides are fractions of the canvas sides: 0.1 on 800 x 600 gives 80 x 60.
    drawingCanvas.pen.emplace(static_cast<int>(penThickness * W), static_cast<int>(penThickness * H), 1.0f);
    drawingCanvas.pen_color = Rgba32{255, 255, 255, 255};
    if (image) image->texture = texture;
}

void Drawer::Start() { Init(); }

void Drawer::Update() {
    if (!started) return;
    // The pointer is refreshed before the state's step and closed after it, so the step works on
    // this frame's input.
    pointer_.Refresh();
    // The state may replace itself: keep the machine alive through the step.
    std::shared_ptr<StateMachine> machine = stateMachine;
    machine->Update();
    pointer_.EndFrame();
}

void Drawer::FixedUpdate() {
    // By default the level halves each step: 0.8 becomes 0.4, played at 0.4 x 1.5 = 0.6. The
    // volume is capped at 1.
    noiseV *= noiseDamp;
    if (noise) noise->volume = std::min(noiseV * noiseFactor, 1.0f);
}

void Drawer::SetBaseColor(Color c) {
    for (auto* g : GetComponentsInChildren<engine::Graphic>(true))
        if (g->gameObject()->CompareTag("COLOR_BASE")) g->color = c;
    const float t = engine::Mathf::Clamp01(shapeDarkness);
    // Blends toward black by shapeDarkness: red at 0.5 paints as (0.5, 0, 0), darker than the
    // tagged base graphics, which keep the full colour.
    drawingColor = c + (Color(0, 0, 0, 1) + c * -1.0f) * t;
    if (image) image->color = drawingColor;
}

void Drawer::SetColor(Color c) {
    drawingColor = c;
    if (image) image->color = c;
}

void Drawer::SetPenSize(float f) {
    Init();
    const int W = drawingCanvas.w, H = drawingCanvas.h;
    drawingCanvas.pen.emplace(static_cast<int>(W * f), static_cast<int>(H * f), 1.0f);
}

// Sets up the picture without starting to draw. The fill is loaded into the highlight but kept
// transparent until FillAll or an error flash shows it.
void Drawer::PrepareDrawing(const engine::Texture2DPtr& fill, const engine::Texture2DPtr& outline) {
    Init();
    if (fill) drawingCanvas.CreateTester(*fill);
    if (imageOutline) imageOutline->texture = outline;
    if (imageHL) imageHL->texture = fill;
    Clear();
    if (imageHL) imageHL->color = Color(1, 1, 1, 0);
    filled = false;
}

void Drawer::StartDrawing(const engine::Texture2DPtr& fill, const engine::Texture2DPtr& outline) {
    Init();
    if (fill) drawingCanvas.CreateTester(*fill);
    if (imageOutline) imageOutline->texture = outline;
    GoDraw();
}

void Drawer::GoDraw() {
    Init();
    stateMachine->PushState(std::make_shared<DrawingState>(*this));
}

void Drawer::Clear() {
    std::fill(drawingCanvas.pixels.begin(), drawingCanvas.pixels.end(), Rgba32{});
    UpdateTexture();
}

void Drawer::UpdateTexture() {
    if (!texture) return;
    auto bytes = texture->GetRawTextureDataMutable();
    const auto& px = drawingCanvas.pixels;
    // Copied just when both buffers have the same byte size, as a mismatch would read or write
    // past an end.
    if (bytes.size() == px.size() * sizeof(Rgba32)) std::memcpy(bytes.data(), px.data(), bytes.size());
    texture->Apply();
}

void Drawer::FillAll() {
    filled = true;
    if (imageHL) imageHL->color = drawingColor;
}

void Drawer::PlayError() { StartCoroutine(ErrorFlash()); }

engine::Routine Drawer::ErrorFlash() {
    if (audioWrong) audioWrong->Play();
    const Color steps[4] = {hlColor2, hlColor1, hlColor2, hlColor1};
    // Four steps of 0.2 s alternate the two highlight colours for 0.8 s.
    for (int i = 0; i < 4; ++i) {
        if (imageHL) imageHL->color = steps[i];
        co_await engine::Wait::Seconds(0.2f);
    }
    if (imageHL) imageHL->color = Color(1, 1, 1, 0);
    // The flash overwrote the highlight's colour, so a filled shape has to be shown again.
    if (filled) FillAll();
}

void Drawer::DrawingState::Start() { dynamic.Clear(); }

void Drawer::DrawingState::Update() {
    // The change replaces this state while its own Update is running, so nothing here may follow
    // it.
    if (step.Run(dynamic)) dynamic.stateMachine->ChangeState(std::make_shared<DrawingFinishedState>(dynamic));
}

void Drawer::DrawingFinishedState::Start() {
    if (dynamic.audioRight) dynamic.audioRight->Play();
    if (dynamic.onDrawingComplete) dynamic.onDrawingComplete();
}

}  // namespace vandoria::K5_LVN_DCC_Scripts
