/*
 * Builds a scene with an on-screen stick that steers a ball and a tile that can be dragged, then
 * logs what happens to both. Build makes the objects and hands stick, ball and tile to the
 * component, and Update polls them every frame from then on. It reads their present state, so it
 * keeps the previous frame's flags and logs on a change. Those flags are written after the
 * comparisons that read them; written earlier, no change would show.
 */
#include "devtools/samples/SampleSensorsDrags.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "devtools/samples/SampleGround.h"

namespace vandoria {

ENGINE_COPYABLE(SampleSensorsDrags);

using namespace engine;

namespace {

const Color kGrey(0.545f, 0.545f, 0.545f, 1);
const Color kKinesthetic(0.424f, 0.494f, 1.0f, 1);  // 6C7EFF
const Color kKinestheticDark(0.29f, 0.34f, 0.70f, 1);
const Color kNature(0.0f, 0.835f, 0.576f, 1);  // 00D593
const Color kNatureDark(0.0f, 0.52f, 0.36f, 1);
const Color kSky(0.196f, 0.796f, 0.957f, 1);  // 32CBF4
constexpr float kHomeTakenAfter = 1.5f;       // the tile's home, then its guard

void Log(const std::string& line) { Debug::Log("[SampleSensorsDrags] " + line); }

std::string Pair(const char* a, float x, const char* b, float y) {
    char text[64];
    // Gives for example "x 0.71 y -0.71"; snprintf cuts a longer text to fit the buffer.
    std::snprintf(text, sizeof text, "%s %.2f %s %.2f", a, x, b, y);
    return text;
}

RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // Both anchors sit at one point, so the size delta is the box's whole size and the box doesn't
    // stretch with its parent.
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    return rt;
}

// A rounded shape of one colour with a darker ring round it; `round` makes it a disc.
RectTransform* Shape(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size, Color fill,
                     Color outline, bool round, bool takesTouches) {
    RectTransform* rt = Box(name, parent, anchor, size);
    auto* face = rt->gameObject()->AddComponent<RoundedImage>();
    face->color = fill;
    face->round = round;
    face->radius = 28;
    face->raycastTarget = takesTouches;
    RectTransform* ring = Box("Outline", rt, Vector2(0.5f, 0.5f), size);
    auto* edge = ring->gameObject()->AddComponent<RoundedImage>();
    edge->color = outline;
    edge->round = round;
    edge->radius = 28;
    // The ring's width follows the height with a floor of 4: the 280 stick gets about 11.7, while
    // the 72 ball would get 3 and is raised to 4.
    edge->borderWidth = std::max(4.0f, size.y / 24);
    edge->raycastTarget = false;
    return rt;
}

void Label(Transform* parent, Vector2 anchor, const std::string& text) {
    RectTransform* rt = Box("Label", parent, anchor, Vector2(420, 48));
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = 30;
    t->fontStyle = FontStyle::Bold;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Color(0.35f, 0.35f, 0.35f, 1);
    t->raycastTarget = false;
}

}  // namespace

void SampleSensorsDrags::Update() {
    if (!ready_ && Time::timeSinceLevelLoad() >= kHomeTakenAfter) {
        ready_ = true;
        Log("ready");
    }
    if (stick) {
        const float x = stick->X(), y = stick->Y();
        if (stick->dragging && !stickHeld_) Log("stick held");
        if (!stick->dragging && stickHeld_) Log("stick released");
        stickHeld_ = stick->dragging;
        // Compares the squared length, which saves a root: 0.98 stands for a deflection beyond
        // about 0.99, so rounding at full reach doesn't hide the rim.
        const bool rim = stick->dragging && x * x + y * y > 0.98f;
        if (rim && !atRim_) Log("stick at the rim " + Pair("x", x, "y", y));
        atRim_ = rim;
        if (ball) {
            // Scaled by the frame time, so the speed doesn't depend on the frame rate: full right
            // at 240 for 0.02 s moves the ball 4.8 units.
            Vector2 p = ball->anchoredPosition() + Vector2(x, y) * (ballSpeed * Time::deltaTime());
            // The limits apply to the ball's centre. With the default 160 and 60 and a radius of
            // 36, its edge reaches 196 and 96, inside the box's half size of 220 by 100.
            p.x = std::clamp(p.x, -ballRange.x, ballRange.x);
            p.y = std::clamp(p.y, -ballRange.y, ballRange.y);
            ball->SetAnchoredPosition(p);
        }
    }
    if (tile) {
        const Vector3 at = tile->transform()->position();
        if (tile->dragging && !tileHeld_) Log("tile picked");
        if (!tile->dragging && tileHeld_) {
            Log("tile dropped at " + Pair("x", at.x, "y", at.y));
            dropped_ = true;
        }
        tileHeld_ = tile->dragging;
        // Tests the flag just updated, so a tile let go exactly at home logs the drop and the
        // return in the same frame. dropped_ holds the wait across frames and keeps a resting tile
        // from logging again.
        if (dropped_ && !tileHeld_ && Vector2(at.x, at.y) == tile->initialPosition) {
            Log("tile back home");
            dropped_ = false;
        }
    }
}

void SampleSensorsDrags::Build() {
    ActivityScene parts = SampleGround();
    Transform* canvas = parts.canvasRect.get();
    auto* sample = GameObject::Create("SampleSensorsDrags")->AddComponent<SampleSensorsDrags>();

    // Left: the ball's box above the stick.
    RectTransform* field =
        Shape("BallBox", canvas, Vector2(0.27f, 0.78f), Vector2(440, 200), Color::white(), kGrey, false, false);
    sample->ball = Shape("Ball", field, Vector2(0.5f, 0.5f), Vector2(72, 72), kSky, kKinestheticDark, true, false);
    RectTransform* base =
        Shape("Stick", canvas, Vector2(0.27f, 0.34f), Vector2(280, 280), kKinesthetic, kKinestheticDark, true, false);
    RectTransform* knob =
        Shape("Knob", base, Vector2(0.5f, 0.5f), Vector2(124, 124), Color::white(), kGrey, true, true);
    auto* stick = base->gameObject()->AddComponent<Joystick>();
    stick->ball = knob;
    stick->maxMovRadius = 80;
    Ref<Joystick> held(stick);
    // The knob takes touches and the base doesn't, so a drag of the stick starts from a press on
    // the knob.
    knob->gameObject()->AddComponent<EventTrigger>()->Add(EventTrigger::EventTriggerType::PointerDown,
                                                          [held](PointerEventData&) {
                                                              if (held) held->StartDrag();
                                                          });
    sample->stick = stick;
    Label(canvas, Vector2(0.27f, 0.08f), "Stick");

    // Right: the tile on its home; dragged away it comes back.
    Shape("Home", canvas, Vector2(0.72f, 0.5f), Vector2(200, 200), SAMPLE_SAND, kGrey, false, false);
    // Made after the home and at the same anchor, so it lies over it with a 20-unit margin showing
    // all round.
    RectTransform* tileRect =
        Shape("Tile", canvas, Vector2(0.72f, 0.5f), Vector2(160, 160), kNature, kNatureDark, false, true);
    tileRect->gameObject()->AddComponent<EventTrigger>();
    auto* tile = tileRect->gameObject()->AddComponent<UniversalDragNDrop>();
    tile->returnDelay = 0.5f;
    tile->moveToTopOnClick = true;
    sample->tile = tile;
    Label(canvas, Vector2(0.72f, 0.2f), "Drag");
}

}  // namespace vandoria
