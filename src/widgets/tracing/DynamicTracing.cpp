/*
 * Runs the tracing of a stroke pattern: a state machine drives example, drawing and finish, while
 * this class owns what the states share. That is the pointer, two ink layers (the current stroke
 * above, accepted ink below), the markers and the coordinate conversions. Each layer is a pixel
 * buffer that becomes visible only when uploaded to its texture. `Start` must have built the
 * canvas before anything is drawn, so `StartDrawing` calls it itself.
 */
#include "widgets/tracing/DynamicTracing.h"

#include <algorithm>
#include <cstring>
#include <stack>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventSystem.h"

#include "widgets/canvas/DrawingRect.h"
#include "widgets/tracing/TracingStates.h"

namespace vandoria {

ENGINE_COPYABLE(DynamicTracing);

using engine::RectTransform;
using engine::Vector2;

DynamicTracing* DynamicTracing::Create(engine::Transform* parent, Vector2 size) {
    RectTransform* root = RectTransform::Create("DynamicTracing", parent);
    root->SetSizeDelta(size);
    auto* d = root->gameObject()->AddComponent<DynamicTracing>();
    BuildParts(d, root);
    return d;
}

// Shared with `DynamicFreeTracing::Create`, so a derived widget gets the same parts. `root` must
// be the object that carries `d`, as the audio sources are put there.
void DynamicTracing::BuildParts(DynamicTracing* d, RectTransform* root) {
    RectTransform* base = RectTransform::CreateFilling("Base", root, Vector2(0, 0), Vector2(1, 1));
    d->imageBase = base->gameObject()->AddComponent<engine::RawImage>();
    // Ink layers sit inside the template so squaring the template squares them too.
    for (auto [name, image] : {std::pair{"Under", &d->imageUnder}, std::pair{"Over", &d->imageOver}}) {
        RectTransform* layer = RectTransform::CreateFilling(name, base, Vector2(0, 0), Vector2(1, 1));
        *image = layer->gameObject()->AddComponent<engine::RawImage>();
        (*image)->raycastTarget = false;
    }
    // Made after the base, so they are drawn above picture and ink. They stay hidden until
    // `ShowMarker` turns them on.
    for (auto [name, marker] : {std::pair{"Hand", &d->exampleHand}, std::pair{"DrawIndicator", &d->drawIndicator}}) {
        RectTransform* rt = RectTransform::Create(name, root);
        rt->SetSizeDelta(Vector2(48, 48));
        // A marker under the finger must not take the pointer events from the tracing area.
        rt->gameObject()->AddComponent<engine::Image>()->raycastTarget = false;
        rt->gameObject()->SetActive(false);
        *marker = rt;
    }
    d->audioRight = root->gameObject()->AddComponent<engine::AudioSource>();
    d->audioRight->clip = engine::LoadAudioClip("Sounds/Widgets/right");
    d->audioWrong = root->gameObject()->AddComponent<engine::AudioSource>();
    d->audioWrong->clip = engine::LoadAudioClip("Sounds/Widgets/wrong");
}

// Runs its body once, whether the engine or `StartDrawing` calls it first. The canvas comes before
// `Clear`, which fills and uploads the buffers made there.
void DynamicTracing::Start() {
    if (started) return;
    InitCanvas();
    stateMachine = StateMachine();
    if (imageUnder) imageUnder->color = colorStroke;
    if (imageOver) imageOver->color = colorStroke;
    Clear();
    started = true;
}

void DynamicTracing::Update() {
    if (!started) return;
    // The pointer is refreshed before the states read it and its frame is closed after them, so
    // all states in one update see the same input.
    pointer_.Refresh();
    stateMachine.Update();
    pointer_.EndFrame();
}

void DynamicTracing::OnPointerDown(engine::PointerEventData& data) { pointer_.OnDown(data); }

void DynamicTracing::OnPointerUp(engine::PointerEventData& data) { pointer_.OnUp(data); }

// A pattern with no strokes, or with an empty stroke, is refused before anything changes, so a
// tracing under way simply continues. Otherwise old states go first, then the pattern is replaced,
// the ink is wiped and the example begins.
bool DynamicTracing::StartDrawing(const StrokePattern& newPattern, engine::Texture2DPtr picture) {
    if (newPattern.empty() ||
        std::any_of(newPattern.begin(), newPattern.end(), [](const Stroke& s) { return s.empty(); })) {
        engine::Debug::LogWarning("<widgets> - tracing refused a pattern without points");
        return false;
    }
    Start();
    if (imageBase) imageBase->texture = std::move(picture);
    if (imageUnder) imageUnder->color = colorStroke;
    if (imageOver) imageOver->color = colorStroke;
    // States of an earlier pattern hold its stroke indices: drop them (their exits run,
    // no callback reaches the activity). A finishing reaction alone may go on beneath.
    bool stale = stateMachine.state && !dynamic_cast<PatternFinishedState*>(stateMachine.state.get());
    // A stack cannot be iterated, so a copy is emptied and the real one stays intact.
    for (auto below = stateMachine.stateStack; !below.empty(); below.pop())
        if (!dynamic_cast<PatternFinishedState*>(below.top().get())) stale = true;
    if (stale) {
        // The exits run inside `Clear`, so `Notify` must be muted for just that call.
        silent_ = true;
        stateMachine.Clear();
        silent_ = false;
    }
    // Replaced only after states with indices into the old pattern are gone.
    pattern = newPattern;
    Clear();
    stateMachine.PushState(std::make_shared<ExampleState>(*this));
    return true;
}

// Switching off hides a visible indicator at once; switching on only sets the flag and shows
// nothing by itself.
void DynamicTracing::SetShowDrawIndicator(bool flag) {
    showDrawIndicator = flag;
    if (!flag) ShowMarker(drawIndicator.get(), false);
}

void DynamicTracing::Clear() {
    ClearOver();
    ClearUnder();
}

void DynamicTracing::ClearOver() {
    std::fill(drawingCanvas.pixels.begin(), drawingCanvas.pixels.end(), Rgba32{});
    UpdateTextureOver();
}

void DynamicTracing::ClearUnder() {
    std::fill(pixelsUnder.begin(), pixelsUnder.end(), Rgba32{});
    UpdateTextureUnder();
}

// The copy needs equal byte counts, four per pixel for an RGBA32 texture. On a mismatch the
// texture keeps its old content, though `Apply` still runs.
void DynamicTracing::Upload(const DCanvas::Buffer& pixels, engine::Texture2D& texture) {
    auto bytes = texture.GetRawTextureDataMutable();
    if (bytes.size() == pixels.size() * sizeof(Rgba32)) std::memcpy(bytes.data(), pixels.data(), bytes.size());
    texture.Apply();
}

void DynamicTracing::UpdateTextureOver() {
    if (textureOver) Upload(drawingCanvas.pixels, *textureOver);
}

void DynamicTracing::UpdateTextureUnder() {
    if (textureUnder) Upload(pixelsUnder, *textureUnder);
}

// Merges the current stroke into the ink below, then empties the upper layer so the stroke is not
// shown twice.
void DynamicTracing::PasteDrawing() {
    const size_t n = std::min(pixelsUnder.size(), drawingCanvas.pixels.size());
    for (size_t i = 0; i < n; ++i) {
        const Rgba32& o = drawingCanvas.pixels[i];
        Rgba32& u = pixelsUnder[i];
        // The upper pixel's alpha is its weight: 0 keeps the lower pixel, 255 replaces it, and 51
        // (0.2) turns a channel of 100 under 200 into 120.
        const float a = std::min(o.a / 255.0f, 1.0f);
        auto mix = [a](std::uint8_t under, std::uint8_t over) {
            return static_cast<std::uint8_t>(under + (static_cast<float>(over) - under) * a);
        };
        u = {mix(u.r, o.r), mix(u.g, o.g), mix(u.b, o.b), mix(u.a, o.a)};
    }
    UpdateTextureUnder();
    ClearOver();
}

// Without an image the last known rectangles stay in use.
void DynamicTracing::ComputeScreenRect() {
    if (!imageRT) return;
    const DrawingRect r = DrawingRect::Of(*imageRT);
    screenRec = r.screenRec;
    worldRec = r.worldRec;
}

// The rectangle is measured on each call, so a moved or resized widget still converts correctly.
// `Canvas2World` does the same for the way out to world space.
Vector2 DynamicTracing::Screen2Canvas(Vector2 p) {
    ComputeScreenRect();
    return DrawingRect{screenRec, worldRec}.ScreenToNormal(p, aspectRatioX, aspectRatioY);
}

engine::Vector3 DynamicTracing::Canvas2World(Vector2 c, float z) {
    ComputeScreenRect();
    return DrawingRect{screenRec, worldRec}.NormalToWorld(c, z, aspectRatioX, aspectRatioY);
}

// Makes the template square on screen, then creates buffers and textures of the resulting pixel
// size. Buffer and texture of a layer must keep equal dimensions, or `Upload` skips the copy.
void DynamicTracing::InitCanvas() {
    imageRT = imageBase ? imageBase->gameObject()->GetComponent<RectTransform>() : nullptr;
    ComputeScreenRect();
    if (imageRT && screenRec.width > 0.0f && screenRec.height > 0.0f) {
        // The longer side is scaled down to the shorter: 800 by 600 gets an x scale of 600 / 800 =
        // 0.75 and becomes 600 by 600.
        if (screenRec.height > screenRec.width)
            imageRT->localScale = engine::Vector3(1, screenRec.width / screenRec.height, 1);
        else
            imageRT->localScale = engine::Vector3(screenRec.height / screenRec.width, 1, 1);
    }
    // The new scale changes the rectangle, so it has to be measured again before the canvas size
    // is taken from it.
    ComputeScreenRect();
    canvas = imageRT ? imageRT->GetComponentInParent<engine::Canvas>() : nullptr;
    ComputeScreenRect();
    canvasWidth = std::max(static_cast<int>(screenRec.width), 0);
    canvasHeight = std::max(static_cast<int>(screenRec.height), 0);
    // Sides that differ after cutting off fractions, such as 600 and 599, both become 600.
    if (aspectRatioFix) canvasWidth = canvasHeight = std::max(canvasWidth, canvasHeight);
    aspectRatio = canvasHeight > 0 ? static_cast<float>(canvasWidth) / static_cast<float>(canvasHeight) : 0.0f;
    textureOver = std::make_shared<engine::Texture2D>(canvasWidth, canvasHeight);
    // The cast comes before the product, which is therefore not computed in int.
    pixelsUnder.assign(static_cast<size_t>(canvasWidth) * canvasHeight, Rgba32{});
    drawingCanvas = DCanvas();
    drawingCanvas.Resize(canvasWidth, canvasHeight);
    // The pen is a share of the canvas: a `penThickness` of 0.05 on 600 pixels gives 30.
    drawingCanvas.pen.emplace(static_cast<int>(penThickness * canvasWidth),
                              static_cast<int>(penThickness * canvasHeight), 1.0f);
    // The ink is drawn white; the stroke colour is set on the layer images from `colorStroke`.
    drawingCanvas.pen_color = Rgba32{255, 255, 255, 255};
    if (imageOver) imageOver->texture = textureOver;
    textureUnder = std::make_shared<engine::Texture2D>(canvasWidth, canvasHeight);
    if (imageUnder) imageUnder->texture = textureUnder;
}

// `c` is in canvas coordinates and is converted with the current rectangle, at depth 0.
void DynamicTracing::PlaceAt(RectTransform* marker, Vector2 c) {
    if (marker) marker->SetPosition(Canvas2World(c, 0.0f));
}

void DynamicTracing::ShowMarker(RectTransform* marker, bool show) {
    if (marker) marker->gameObject()->SetActive(show);
}

// The hook by which a derived widget supplies another drawing state; `DynamicFreeTracing`
// overrides it.
std::shared_ptr<StateMachine::State> DynamicTracing::MakeDrawingState() {
    return std::make_shared<DrawingState>(*this);
}

// Callbacks sent through here may be unset, and are held back while `StartDrawing` drops old
// states.
void DynamicTracing::Notify(const Callback& cb) const {
    if (cb && !silent_) cb();
}

}  // namespace vandoria
