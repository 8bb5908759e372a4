#pragma once
// The small scene the presenter tests draw: a camera over three boxes and an overlay
// canvas with a coloured image, a sprite, a Latin and an Arabic text, a group at half
// alpha and a scroll view whose mask clips a child. Screen 320 x 240.
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UI.h"

#include "support/UITestSupport.h"

namespace presenttest {

using namespace engine;

struct PresentScene {
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;

    Image* colour = nullptr;               // solid red, 40 x 40 centred at (40, 200)
    Image* sprite = nullptr;               // a 2 x 2 texture: green on the left, blue on the right; (100, 200)
    Text* latin = nullptr;                 // black, box 120 x 30 at (230, 200)
    Text* arabic = nullptr;                // black, box 120 x 30 at (230, 160)
    Image* faded = nullptr;                // white under a group at alpha 0.5, over a black backdrop; (40, 140)
    Image* clipped = nullptr;              // yellow, 80 x 20 at (130, 140), half of it outside the viewport
    Image* viewport = nullptr;             // the scroll view's grey viewport, 60 x 40 at (110, 140)
    std::array<MeshRenderer*, 3> boxes{};  // red, green, blue, left to right, low on screen

    static MeshRenderer* Box(const std::string& name, Vector3 at, Color c) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Box(Vector3::one());
        auto* r = go->AddComponent<MeshRenderer>();
        auto m = std::make_shared<Material>(name);
        m->SetColor(c);
        r->SetSharedMaterial(m);
        return r;
    }

    static Image* Filled(const std::string& name, Transform* parent, Vector2 centre, Vector2 size, Color c) {
        auto* img = uitest::MakeBox(name, parent, centre, size)->gameObject()->AddComponent<Image>();
        img->color = c;
        return img;
    }

    void Build() {
        Screen::SetResolution(kWidth, kHeight);
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        camGo->transform()->SetPosition(Vector3(0, 0, -10));
        camGo->AddComponent<Camera>()->orthographic = true;  // 5 units half-height
        boxes[0] = Box("red box", Vector3(-3, -3, 0), Color::red());
        boxes[1] = Box("green box", Vector3(0, -3, 0), Color::green());
        boxes[2] = Box("blue box", Vector3(3, -3, 0), Color::blue());

        Canvas* canvas = uitest::MakeCanvas();
        Transform* root = canvas->transform();
        colour = Filled("colour", root, {40, 200}, {40, 40}, Color::red());

        auto tex = std::make_shared<Texture2D>(2, 2);
        tex->SetPixels({Color::green(), Color::blue(), Color::green(), Color::blue()});
        sprite = Filled("sprite", root, {100, 200}, {40, 40}, Color::white());
        sprite->sprite = Sprite::Create(tex);

        latin = MakeText("latin", root, {230, 200}, "Hello");
        arabic = MakeText("arabic", root, {230, 160}, "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7");  // marhaban

        Filled("backdrop", root, {40, 140}, {40, 40}, Color::black());
        RectTransform* group = uitest::MakeBox("group", root, {40, 140}, {40, 40});
        group->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
        faded = Filled("faded", group, {20, 20}, {40, 40}, Color::white());

        viewport = Filled("viewport", root, {110, 140}, {60, 40}, Color::gray());
        viewport->gameObject()->AddComponent<Mask>();
        RectTransform* content = uitest::MakeBox("content", viewport->transform(), {30, 20}, {60, 40});
        auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
        scroll->viewport = viewport->rectTransform();
        scroll->content = content;
        // Left edge at x = 90 (20 into the viewport), right edge at 170: 30 px past its right edge.
        clipped = Filled("clipped", content, {50, 20}, {80, 20}, Color::yellow());
        Canvas::ForceUpdateCanvases();
    }

    static Text* MakeText(const std::string& name, Transform* parent, Vector2 centre, const std::string& s) {
        auto* t = uitest::MakeBox(name, parent, centre, {120, 30})->gameObject()->AddComponent<Text>();
        t->text = s;
        t->fontSize = 20;
        t->color = Color::black();
        t->alignment = TextAnchor::MiddleCenter;
        return t;
    }
};

}  // namespace presenttest
