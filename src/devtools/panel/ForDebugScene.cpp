/*
 * Registers the developer panel's scene and builds its objects in code. Build makes the canvas, a
 * scroll area with empty content and a hidden row template, then hands content and template to a
 * ForDebugManager, which later copies the template for each row. The panel's root stays inactive
 * until everything is connected, because the panel reads its children, settings and references as
 * soon as it wakes and starts.
 */
#include "devtools/panel/ForDebugScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "devtools/panel/ForDebugButton.h"
#include "devtools/panel/ForDebugManager.h"

namespace vandoria {

using namespace engine;

namespace {

const Color BACKGROUND = Color::FromBytes(232, 239, 250);
const Color INK = Color::FromBytes(51, 51, 51);
const Color OUTLINE = Color::FromBytes(139, 139, 139);

// Plain images: the rows are copies of the template, and only copyable parts are copied.
Image* Face(RectTransform* rt, Color colour) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

// A mark at the row's right end: green for a complete download, red for a failed one.
void Mark(const char* name, RectTransform* row, Color colour, float fromRight) {
    // Anchored to the middle of the row's right edge, so a negative x moves the mark inwards
    // whatever the row's width.
    RectTransform* rt = RectTransform::Create(name, row);
    rt->SetAnchors(Vector2(1, 0.5f), Vector2(1, 0.5f));
    rt->SetSizeDelta(Vector2(56, 56));
    rt->SetAnchoredPosition(Vector2(-fromRight, 0));
    Face(rt, colour);
    rt->gameObject()->SetActive(false);
}

// The template: a white rounded row with a bold label, a thin progress bar along its foot
// and the two marks, all hidden but the label.
ForDebugButton* Template(RectTransform* content) {
    RectTransform* row = RectTransform::Create("Button", content);
    // Stretched across the content, with the width given as a difference: content 1000 wide makes
    // a row of 940. The pivot lies on the top edge because AddButton computes y for that edge.
    row->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    row->SetPivot(Vector2(0.5f, 1));
    row->SetSizeDelta(Vector2(-60, 90));
    GameObject* go = row->gameObject();
    // The template stays hidden, and AddButton activates each copy once it is placed.
    go->SetActive(false);
    Image* face = Face(row, Color::white());
    // Face turns ray hits off; the row's background needs them back, as it is the surface that
    // receives the press.
    face->raycastTarget = true;
    // A grey rule along the row's foot.
    RectTransform* rule = RectTransform::CreateFilling("Outline", row, Vector2(0, 0), Vector2(1, 0));
    // Both anchors lie on the foot line, so this top offset is the rule's thickness.
    rule->SetOffsetMax(Vector2(0, 4));
    Face(rule, OUTLINE);
    RectTransform* labelRect = RectTransform::CreateFilling("Text", row, Vector2(0, 0), Vector2(1, 1));
    labelRect->SetOffsetMin(Vector2(30, 0));
    // Keeps the label out of the last 100 units, where the marks appear.
    labelRect->SetOffsetMax(Vector2(-100, 0));
    auto* label = labelRect->gameObject()->AddComponent<Text>();
    label->fontSize = 30;
    label->fontStyle = FontStyle::Bold;
    label->alignment = TextAnchor::MiddleLeft;
    label->color = INK;
    label->raycastTarget = false;
    RectTransform* bar = RectTransform::CreateFilling("Progress", row, Vector2(0, 0), Vector2(1, 0));
    bar->SetOffsetMin(Vector2(24, 8));
    // Between offsets 8 and 20 the bar is 12 high, just above the rule.
    bar->SetOffsetMax(Vector2(-24, 20));
    auto* fill = bar->gameObject()->AddComponent<Image>();
    fill->color = Color::FromBytes(50, 203, 244);
    // The filled type lets TestBundles show progress by the fill amount alone, without resizing
    // the bar.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    bar->gameObject()->SetActive(false);
    Mark("Correct", row, Color::FromBytes(0, 213, 147), 30);
    // Shares its place with "Correct"; TestBundles hides both and then shows one.
    Mark("Bad", row, Color::FromBytes(255, 73, 83), 30);
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = face;
    auto* made = go->AddComponent<ForDebugButton>();
    made->buttonText = label;
    made->button = button;
    return made;
}

}  // namespace

void ForDebugScene::Register() {
    // The check lets Register be called again without a second registration.
    if (!SceneRegistry::Has(ForDebugManager::SCENE_NAME)) SceneRegistry::Register(ForDebugManager::SCENE_NAME, Build);
}

void ForDebugScene::Build(Scene) {
    ActivitySceneBuilder::Options options;
    options.canvasName = "ForDebugCanvas";
    options.withHandHint = false;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    if (parts.camera) {
        parts.camera->clearFlags = Camera::ClearFlags::SolidColor;
        parts.camera->backgroundColor = BACKGROUND;
    }
    RectTransform* root =
        RectTransform::CreateFilling("ForDebug", parts.canvasRect.get(), Vector2(0, 0), Vector2(1, 1));
    // Adding the panel to an active object could wake it before its fields are set.
    root->gameObject()->SetActive(false);

    // The scroll area comes first: the panel finds it as its first child.
    RectTransform* area = RectTransform::CreateFilling("ScrollView", root, Vector2(0, 0), Vector2(1, 1));
    area->SetOffsetMin(Vector2(40, 20));
    area->SetOffsetMax(Vector2(-40, -20));
    auto* areaFace = area->gameObject()->AddComponent<Image>();
    areaFace->color = Color(1, 1, 1, 0.0f);  // takes the drags between the buttons
    area->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = RectTransform::Create("Content", area);
    content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    // The height must start at zero, since AddButton takes it as the next row's offset. With the
    // pivot at the top, the content grows downwards.
    content->SetSizeDelta(Vector2(0, 0));
    auto* scroll = area->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = area;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;

    auto* panel = root->gameObject()->AddComponent<ForDebugManager>();
    // Copied while the root is inactive: Start and its routine read the panel's own fields, so
    // later changes to sceneSettings do not reach this panel.
    const ForDebugManager::Settings& s = ForDebugManager::sceneSettings;
    panel->clearCache = s.clearCache;
    panel->FORCE_DEBUG_SCENE = s.FORCE_DEBUG_SCENE;
    panel->CongratsView = s.CongratsView;
    panel->addStories = s.addStories;
    panel->onlyStories = s.onlyStories;
    panel->testBundles = s.testBundles;
    panel->viewport = content;
    panel->button = Template(content);
    // Comes last, when the scroll area, the settings and the template are all in place.
    root->gameObject()->SetActive(true);
}

}  // namespace vandoria
