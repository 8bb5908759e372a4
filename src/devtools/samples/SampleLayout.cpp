#include "devtools/samples/SampleLayout.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "activity/base/ActivityScene.h"
#include "activity/base/ActivitySceneBuilder.h"
#include "devtools/samples/SampleGround.h"
#include "util/layout/FillBorders.h"
#include "util/layout/FillHorizontalWith3DObjects.h"
#include "util/scene/StaticGridLayout.h"

namespace vandoria {

using namespace engine;

namespace {

// Six of the intelligences' colours, one a cell.
const std::array<Color, 6> kCells = {Color(1.0f, 0.286f, 0.325f, 1),   Color(0.965f, 0.776f, 0.0f, 1),
                                     Color(0.0f, 0.835f, 0.576f, 1),   Color(1.0f, 0.294f, 0.0f, 1),
                                     Color(0.910f, 0.243f, 0.992f, 1), Color(0.424f, 0.494f, 1.0f, 1)};
const Color kFrame(0.196f, 0.796f, 0.957f, 1);  // interpersonal blue

Image* Picture(RectTransform* rt, const Color& c) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = c;
    image->raycastTarget = false;
    return image;
}

// A border piece on a line of the canvas, its pivot on its outer edge.
RectTransform* Border(const char* name, RectTransform* canvas, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                      Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, canvas);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(Vector2());
    Picture(rt, kFrame);
    return rt;
}

}  // namespace

void BuildSampleLayout() {
    ActivityScene parts = SampleGround();
    RectTransform* canvas = parts.canvasRect.get();

    // The grid on the left: child 0 at the lower left, child 3 at the upper left.
    RectTransform* grid = RectTransform::CreateFilling("Grid", canvas, Vector2(0.05f, 0.25f), Vector2(0.5f, 0.85f));
    auto* layout = grid->gameObject()->AddComponent<StaticGridLayout>();
    layout->rows = 2;
    layout->cols = 3;
    layout->padding = 12;
    for (size_t i = 0; i < kCells.size(); ++i)
        Picture(RectTransform::Create("Cell " + std::to_string(i), grid), kCells[i]);

    // The target on the right and its frame, each piece stretched to meet it.
    RectTransform* target = RectTransform::CreateFilling("Target", canvas, Vector2(0.6f, 0.3f), Vector2(0.9f, 0.8f));
    Picture(target, Color::white());
    auto* borders = GameObject::Create("Borders", canvas)->AddComponent<FillBorders>();
    borders->target = target;
    borders->leftBorder = Border("Left", canvas, {0.55f, 0.3f}, {0.55f, 0.8f}, {0, 0.5f}, {10, 0});
    borders->rightBorder = Border("Right", canvas, {0.95f, 0.3f}, {0.95f, 0.8f}, {1, 0.5f}, {10, 0});
    borders->topBorder = Border("Top", canvas, {0.55f, 0.85f}, {0.95f, 0.85f}, {0.5f, 1}, {0, 10});
    borders->bottomBorder = Border("Bottom", canvas, {0.55f, 0.25f}, {0.95f, 0.25f}, {0.5f, 0}, {0, 10});

    // The strip of 3D elements along the bottom, lit from the upper left.
    GameObject* light = GameObject::Create("Directional Light");
    light->AddComponent<Light>();
    light->transform()->SetEulerAngles(Vector3(50, 30, 0));
    GameObject* strip = GameObject::Create("Strip");
    strip->transform()->SetPosition(Vector3(0, -3.6f, 0));
    strip->AddComponent<FillHorizontalWith3DObjects>();
}

}  // namespace vandoria
