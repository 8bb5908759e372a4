#pragma once
#include <functional>
#include <memory>
#include <stack>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "widgets/canvas/DCanvas.h"
#include "widgets/canvas/DState.h"

namespace vandoria {

// A drawing surface on its UI rectangle: a canvas for the ink layer (`drawing_over`)
// and a base layer (`drawing_under`) of the rectangle's screen size, set up on the
// second frame; a stack of small timed states; image fades; a polyline traced at a
// speed. Calls that need the canvas are logged and skipped before set-up.
class DDrawer : public engine::Behaviour {
public:
    using VoidCallback = std::function<void()>;
    using FloatCallback = std::function<void(float)>;
    using Callback = std::function<void(engine::GameObject*)>;
    using StampCallback = std::function<void(engine::Vector2)>;

    engine::Ref<engine::RectTransform> rtra;
    engine::Rect screen_rec, world_rec;
    float ax = 1.0f, ay = 1.0f;
    int w = 0, h = 0;
    float ar = 0.0f;
    std::unique_ptr<DCanvas> drawing_canvas;
    engine::Texture2DPtr drawing_texture, finished_texture;
    float thick = 0.1f;
    engine::Ref<engine::RawImage> drawing_over, drawing_under;
    DCanvas::Buffer f_pixels;
    std::stack<std::shared_ptr<DState>> state_stack;
    std::shared_ptr<DState> state;
    float af_velocity = 2.0f;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> canvas_rt;
    int started = 2;
    std::vector<engine::Vector2> tpoints;
    Callback tcb;
    engine::Ref<engine::GameObject> tob;
    float tvel = 0.3f;

    // An object copy takes the settings and references; the copy sets itself up anew (its
    // canvas, textures and states are its own).
    DDrawer& operator=(const DDrawer& o);

    // The set-up, run on the second frame.
    virtual void dStart();
    bool hasStarted() const { return started <= 0; }

    // Each frame: counts down to the set-up, then steps the current state.
    void Update() override;
    // Each physics step: the current state's physics step.
    void FixedUpdate() override;

    void PushState(std::shared_ptr<DState> s);
    void PopState();
    void ChangeState(std::shared_ptr<DState> s);
    void Wait(float seconds, VoidCallback c);
    void WaitFrames(int frames, VoidCallback c);

    // Fade an image in (activating it) or out (deactivating it) at `af_velocity`.
    void ShowImage(engine::Graphic* image);
    void HiddeImage(engine::Graphic* image);

    void clear();
    void clearDrawing();
    void clearBase();
    void UpdateDrawingTexture();
    void UpdateBaseTexture();
    // Blends the ink onto the base layer; the ink stays.
    void pasteDrawing();
    void ChangeThick(float fraction);
    // Draws `points` (normalised) progressively at `speed` per second, then calls
    // `callback` with `object`; at once without points.
    void TraceStroke(std::vector<engine::Vector2> points, Callback callback, engine::GameObject* object, float speed);

    engine::Vector2 cvt(engine::Vector2 screen);
    engine::Vector3 cvtw(engine::Vector2 c, float z);
    void ComputeRE();

private:
    bool Ready(const char* what) const;
    engine::Routine Show(engine::Ref<engine::Graphic> image);
    engine::Routine Hide(engine::Ref<engine::Graphic> image);
    engine::Routine Trace();
};

}  // namespace vandoria
