#pragma once
// Small builders for UI tests: a screen-space canvas and rectangles placed on it.
#include "engine/ui/UI.h"

#include "support/EngineFixture.h"

namespace uitest {

using namespace engine;

// A root overlay canvas with a raycaster, ConstantPixelSize 1 unless a scaler is asked for.
inline Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    Canvas* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    go->AddComponent<GraphicRaycaster>();
    Canvas::ForceUpdateCanvases();
    return c;
}

// A rectangle with anchors, pivot, anchored position and size delta.
inline RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                               Vector2 anchored, Vector2 size, Vector2 pivot = Vector2(0.5f, 0.5f)) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchored);
    return rt;
}

// A centred-anchor rectangle of `size` whose centre is `centre` units from the parent's
// lower-left corner (parent anchors at its lower-left).
inline RectTransform* MakeBox(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
    return MakeRect(name, parent, Vector2::zero(), Vector2::zero(), centre, size);
}

// A button with an image on a box.
inline Button* MakeButton(const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
    RectTransform* rt = MakeBox(name, parent, centre, size);
    auto* img = rt->gameObject()->AddComponent<Image>();
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->targetGraphic = img;
    return b;
}

// A player with a 800 x 600 screen.
class UITest : public testsupport::EngineTest {
protected:
    UITest() { Screen::SetResolution(800, 600); }
    void Tap(int finger, Vector2 at) {
        InputSimulator::PressFinger(finger, at);
        Frames(1);
        InputSimulator::ReleaseFinger(finger);
        Frames(1);
    }
};

}  // namespace uitest
