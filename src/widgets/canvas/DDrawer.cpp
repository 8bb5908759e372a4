/*
 * Keeps two pixel layers in memory, the ink in `drawing_canvas` and the base in `f_pixels`, each
 * with its own texture. Update counts down to dStart, which builds them, and from then on steps
 * only the current state. Strokes change the ink pixels alone, so UpdateDrawingTexture must follow
 * before they reach the texture; the clear calls and pasteDrawing upload what they change. Fades
 * and traced strokes run as coroutines beside the states.
 */
#include "widgets/canvas/DDrawer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "widgets/canvas/DrawingRect.h"

namespace vandoria {

ENGINE_COPYABLE(DDrawer);

// Leaves `started`, the pixel buffers, textures and states of the target alone, so a fresh copy
// still counts down and builds its own in dStart. `thick` comes across because dStart sizes the
// pen from it.
DDrawer& DDrawer::operator=(const DDrawer& o) {
    Behaviour::operator=(o);
    rtra = o.rtra;
    thick = o.thick;
    drawing_over = o.drawing_over;
    drawing_under = o.drawing_under;
    af_velocity = o.af_velocity;
    canvas = o.canvas;
    canvas_rt = o.canvas_rt;
    tvel = o.tvel;
    return *this;
}

using engine::Vector2;

void DDrawer::Update() {
    // `started` begins at 2: the first Update makes it 1, the second makes it 0 and runs dStart,
    // and states get their first step on the third.
    if (started > 0) {
        --started;
        if (started == 0) dStart();
        return;
    }
    // The local shared_ptr keeps the state alive while its own Update pops it and clears `state`.
    if (auto s = state) s->Update();
}

void DDrawer::FixedUpdate() {
    if (started > 0) return;
    if (auto s = state) s->PhysicsUpdate();
}

void DDrawer::dStart() {
    rtra = gameObject()->GetComponent<engine::RectTransform>();
    canvas = GetComponentInParent<engine::Canvas>();
    ComputeRE();
    canvas_rt = canvas ? canvas->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    w = std::max(static_cast<int>(screen_rec.width), 0);
    h = std::max(static_cast<int>(screen_rec.height), 0);
    ar = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 0.0f;
    drawing_texture = std::make_shared<engine::Texture2D>(w, h);
    f_pixels.assign(static_cast<size_t>(w) * h, Rgba32{});
    drawing_canvas = std::make_unique<DCanvas>();
    drawing_canvas->Resize(w, h);
    // With a 200 x 100 canvas and `thick` 0.1 this asks for DPen(20, 10), whose `w` is 40, so
    // lines get a radius of 40 pixels.
    drawing_canvas->pen.emplace(static_cast<int>(thick * w), static_cast<int>(thick * h), 1.0f);
    drawing_canvas->pen_color = Rgba32{255, 255, 255, 255};
    if (drawing_over) drawing_over->texture = drawing_texture;
    finished_texture = std::make_shared<engine::Texture2D>(w, h);
    if (drawing_under) drawing_under->texture = finished_texture;
}

bool DDrawer::Ready(const char* what) const {
    if (drawing_canvas) return true;
    engine::Debug::LogWarning(std::string("<widgets> - drawer not set up yet, skipped: ") + what);
    return false;
}

void DDrawer::PushState(std::shared_ptr<DState> s) {
    if (!s) return;
    if (state) {
        state_stack.push(state);
        state->Pause();
    }
    state = s;
    s->parent = this;
    s->Enter();
}

void DDrawer::PopState() {
    if (auto s = state) {
        s->Exit();
        state = nullptr;
    }
    // The state below gets Resume, not Enter; with an empty stack `state` stays null and Update
    // has nothing to step.
    if (!state_stack.empty()) {
        state = state_stack.top();
        state_stack.pop();
        state->Resume();
    }
}

void DDrawer::ChangeState(std::shared_ptr<DState> s) {
    if (!s) return;
    s->parent = this;
    if (auto old = state) old->Exit();
    s->Enter();
    state = s;
}

// Only the current state's clock runs, so Wait(1) followed at once by Wait(2) ends the second
// after 2 s and the first about 1 s later.
void DDrawer::Wait(float seconds, VoidCallback c) {
    auto s = std::make_shared<WaitState>();
    s->t = seconds;
    s->c = std::move(c);
    PushState(s);
}

void DDrawer::WaitFrames(int frames, VoidCallback c) {
    auto s = std::make_shared<WaitFramesState>();
    s->t = frames;
    s->c = std::move(c);
    PushState(s);
}

void DDrawer::ShowImage(engine::Graphic* image) {
    if (image) StartCoroutine(Show(image));
}

void DDrawer::HiddeImage(engine::Graphic* image) {
    if (image) StartCoroutine(Hide(image));
}

engine::Routine DDrawer::Show(engine::Ref<engine::Graphic> image) {
    if (!image) co_return;
    image->gameObject()->SetActive(true);
    float a = 0.0f;
    // Tested each turn because the image can be destroyed while the routine is suspended. At
    // `af_velocity` 2 the fade takes half a second.
    while (a < 1.0f && image) {
        a = std::min(a + engine::Time::deltaTime() * af_velocity, 1.0f);
        image->color.a = a;
        co_await engine::Wait::EndOfFrame();
    }
}

engine::Routine DDrawer::Hide(engine::Ref<engine::Graphic> image) {
    float a = 1.0f;
    while (image) {
        if (a <= 0.0f) {
            image->gameObject()->SetActive(false);
            co_return;
        }
        a = std::max(a - engine::Time::deltaTime() * af_velocity, 0.0f);
        image->color.a = a;
        co_await engine::Wait::EndOfFrame();
    }
}

void DDrawer::clear() {
    clearDrawing();
    clearBase();
}

void DDrawer::clearDrawing() {
    if (!Ready("clearDrawing")) return;
    std::fill(drawing_canvas->pixels.begin(), drawing_canvas->pixels.end(), Rgba32{});
    UpdateDrawingTexture();
}

void DDrawer::clearBase() {
    if (!Ready("clearBase")) return;
    std::fill(f_pixels.begin(), f_pixels.end(), Rgba32{});
    UpdateBaseTexture();
}

namespace {
void Upload(const DCanvas::Buffer& pixels, engine::Texture2D& texture) {
    auto bytes = texture.GetRawTextureDataMutable();
    // A size mismatch skips the copy, which could otherwise run past one of the buffers.
    if (bytes.size() == pixels.size() * sizeof(Rgba32)) std::memcpy(bytes.data(), pixels.data(), bytes.size());
    texture.Apply();
}
}  // namespace

void DDrawer::UpdateDrawingTexture() {
    if (!Ready("UpdateDrawingTexture")) return;
    Upload(drawing_canvas->pixels, *drawing_texture);
}

void DDrawer::UpdateBaseTexture() {
    if (!Ready("UpdateBaseTexture")) return;
    Upload(f_pixels, *finished_texture);
}

void DDrawer::pasteDrawing() {
    if (!Ready("pasteDrawing")) return;
    const auto& ink = drawing_canvas->pixels;
    for (size_t i = 0; i < std::min(ink.size(), f_pixels.size()); ++i) {
        // Ink alpha weighs all four channels: alpha 51 gives a = 0.2, so ink 200 over base 100
        // becomes 120. Alpha 0 leaves the base as it was and 255 replaces it.
        const float a = std::min(ink[i].a / 255.0f, 1.0f);
        Rgba32& b = f_pixels[i];
        auto mix = [a](std::uint8_t base, std::uint8_t over) {
            return static_cast<std::uint8_t>(base + (static_cast<float>(over) - base) * a);
        };
        b = {mix(b.r, ink[i].r), mix(b.g, ink[i].g), mix(b.b, ink[i].b), mix(b.a, ink[i].a)};
    }
    UpdateBaseTexture();
}

void DDrawer::ChangeThick(float fraction) {
    // Stored before the check, so a thickness set early still reaches the pen dStart builds.
    thick = fraction;
    if (!Ready("ChangeThick")) return;
    drawing_canvas->pen.emplace(static_cast<int>(w * fraction), static_cast<int>(h * fraction), 1.0f);
}

void DDrawer::TraceStroke(std::vector<Vector2> points, Callback callback, engine::GameObject* object, float speed) {
    if (points.empty()) {
        if (callback) callback(object);
        return;
    }
    if (!Ready("TraceStroke")) return;
    tpoints = std::move(points);
    tcb = std::move(callback);
    tob = object;
    tvel = speed;
    StartCoroutine(Trace());
}

engine::Routine DDrawer::Trace() {
    // Copied into the routine because the next TraceStroke overwrites these members while this one
    // may still be drawing.
    const std::vector<Vector2> points = tpoints;
    const Callback cb = tcb;
    const engine::Ref<engine::GameObject> ob = tob;
    const float vel = tvel;
    Vector2 a = points[0];
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector2 b = points[i];
        const Vector2 d = b - a;
        const float l = d.magnitude();
        if (l > 0.0f) {
            float t = 0.0f;
            Vector2 previous = a;
            while (t < 1.0f) {
                // Dividing by the length keeps the pace equal on long and short segments: 0.6 at
                // speed 0.3 takes 2 s. `vel` must be above 0, or t never reaches 1 and the
                // callback is not reached.
                t += vel * engine::Time::deltaTime() / l;
                const Vector2 c = a + d * t;
                drawing_canvas->DrawLineF(previous, c);
                previous = c;
                co_await engine::Wait::EndOfFrame();
            }
        } else {
            // Equal points would divide by zero above; they get a dot at once, without waiting a
            // frame.
            drawing_canvas->DrawLineF(a, b);
        }
        a = b;
    }
    if (cb) cb(ob.get());
}

void DDrawer::ComputeRE() {
    if (!rtra) rtra = gameObject()->GetComponent<engine::RectTransform>();
    if (!rtra) return;
    const DrawingRect r = DrawingRect::Of(*rtra);
    screen_rec = r.screenRec;
    world_rec = r.worldRec;
}

Vector2 DDrawer::cvt(Vector2 p) {
    // Follows a moved rectangle; the canvas keeps the pixel size dStart gave it.
    ComputeRE();
    return DrawingRect{screen_rec, world_rec}.ScreenToNormal(p, ax, ay);
}

engine::Vector3 DDrawer::cvtw(Vector2 c, float z) {
    ComputeRE();
    return DrawingRect{screen_rec, world_rec}.NormalToWorld(c, z, ax, ay);
}

}  // namespace vandoria
