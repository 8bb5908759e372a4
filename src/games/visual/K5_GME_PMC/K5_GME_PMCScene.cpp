/*
 * Builds the node tree of the painting game in one pass and hands the game object its references.
 * Everything hangs under the canvas of the standard activity parts, and creation order matters,
 * because later siblings are drawn over earlier ones: painting screen, two selectors, back button.
 * The game component is added to an inactive object, filled with references and wired to the
 * buttons, and the object is activated as the last step. Rows and options are not built here; the
 * game receives small templates naming the builders that PMC_Templates has registered.
 */
#include "games/visual/K5_GME_PMC/K5_GME_PMCScene.h"

#include <memory>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/ScrollRect.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/visual/K5_GME_PMC/BrushDrawer.h"
#include "games/visual/K5_GME_PMC/K5_GME_PMC.h"
#include "games/visual/K5_GME_PMC/PMC_Templates.h"

namespace vandoria {

using namespace K5_GME_PMC_Scripts;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

const Color GREY(0x8B / 255.0f, 0x8B / 255.0f, 0x8B / 255.0f, 1.0f);
const Color CREAM(1.0f, 0.95f, 0.90f, 1.0f);
const std::string BUILT_IN = "AssetBundle/K5_GME_PMC/";

// A negative radius is a request for a fully round shape: it sets the round flag and stores radius
// 0. Panels made here let presses through to whatever lies below.
engine::RoundedImage* Panel(GameObject* go, Color color, float radius, float border = 0.0f) {
    auto* image = go->AddComponent<engine::RoundedImage>();
    image->color = color;
    image->round = radius < 0;
    image->radius = radius < 0 ? 0.0f : radius;
    image->borderWidth = border;
    image->raycastTarget = false;
    return image;
}

// Both anchors sit on one point, so the size delta is the real size and `at` is an offset from
// that point. The back button, for example, is anchored at (0, 1) with offset (64, -58): 64 right
// of and 58 below the top left corner.
RectTransform* Placed(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// An empty clip name leaves the source without a clip. Sources start silent; a caller that wants
// sound from the start switches playOnAwake on again afterwards.
engine::AudioSource* Source(GameObject* go, const std::string& clip) {
    auto* s = go->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    if (!clip.empty()) s->clip = engine::LoadAudioClip(clip);
    return s;
}

// An empty sprite name leaves the image without a picture, as for undo and redo below; the image
// still serves as the button's target graphic.
engine::Button* IconButton(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 at,
                           const std::string& sprite) {
    RectTransform* rt = Placed(name, parent, anchor, at, Vector2(88, 88));
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    if (!sprite.empty()) image->sprite = PMC_Templates::Picture(sprite);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

// A full-screen selector: an opaque back taking the presses, scrolling its content up and
// down; the content hangs from the top across the whole width.
engine::CanvasGroup* Selector(const std::string& name, engine::Transform* parent, RectTransform*& content) {
    RectTransform* root = RectTransform::CreateFilling(name, parent, Vector2(0, 0), Vector2(1, 1));
    auto* back = root->gameObject()->AddComponent<engine::Image>();
    back->color = CREAM;
    auto* group = root->gameObject()->AddComponent<engine::CanvasGroup>();
    content = RectTransform::Create("Content", root);
    // Anchors on both top corners with width delta 0 make the content as wide as the screen. With
    // the pivot on the top edge, a change of height extends it downwards and leaves the top row in
    // place.
    content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1.0f));
    content->SetSizeDelta(Vector2(0, 800));
    content->SetAnchoredPosition(Vector2(0, 0));
    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = root;
    scroll->horizontal = false;
    return group;
}

// The data holds nothing but the "prefab" key, which is how the builder is found.
std::shared_ptr<engine::ObjectTemplate> Template(const char* name, const char* builder) {
    return std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{name, nlohmann::json{{"prefab", builder}}});
}

}  // namespace

void K5_GME_PMCScene::Build(engine::Scene) {
    // The builder names used by the templates further down must be registered before one of them
    // is instantiated.
    PMC_Templates::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    parts.camera->backgroundColor = CREAM;
    engine::Transform* canvas = parts.canvasRect.get();

    // The painting screen: a white sheet between the top buttons and the tool bar.
    RectTransform* screen = RectTransform::CreateFilling("DrawingCanvas", canvas, Vector2(0, 0), Vector2(1, 1));
    screen->gameObject()->AddComponent<engine::Image>()->color = CREAM;
    RectTransform* sheet = RectTransform::CreateFilling("Sheet", screen, Vector2(0, 0), Vector2(1, 1));
    // Offsets on a stretched rectangle are insets: 48 at the left and right, 150 at the bottom for
    // the tools, 112 at the top for the buttons.
    sheet->SetOffsetMin(Vector2(48, 150));
    sheet->SetOffsetMax(Vector2(-48, -112));
    Panel(sheet->gameObject(), Color::white(), 0.0f);
    RectTransform* paint = RectTransform::CreateFilling("Paint", sheet, Vector2(0, 0), Vector2(1, 1));
    auto* paintImage = paint->gameObject()->AddComponent<engine::RawImage>();
    paintImage->raycastTarget = true;
    auto* drawer = paint->gameObject()->AddComponent<BrushDrawer>();
    drawer->image = paintImage;
    // The scribble clip loops from the start at volume 0, so making it audible is a matter of
    // raising the volume, not of starting playback.
    drawer->noise = Source(paint->gameObject(), BUILT_IN + "sounds/scribble");
    drawer->noise->loop = true;
    drawer->noise->volume = 0.0f;
    drawer->noise->playOnAwake = true;
    RectTransform* templateArea = RectTransform::CreateFilling("Template Area", sheet, Vector2(0, 0), Vector2(1, 1));
    // The 1 by 1 size is a placeholder for a rectangle centred in its area. Its image ignores
    // presses, which therefore reach the paint underneath.
    RectTransform* templateRect = Placed("Template", templateArea, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(1, 1));
    auto* templateImage = templateRect->gameObject()->AddComponent<engine::RawImage>();
    templateImage->raycastTarget = false;
    RectTransform* rim = RectTransform::CreateFilling("Rim", sheet, Vector2(0, 0), Vector2(1, 1));
    Panel(rim->gameObject(), GREY, 0.0f, 4.0f);
    engine::Button* undo = IconButton("undoButton", screen, Vector2(1, 1), Vector2(-176, -58), "");
    engine::Button* redo = IconButton("redoButton", screen, Vector2(1, 1), Vector2(-72, -58), "");

    // The selectors over it: the first one shown, the folder one hidden.
    RectTransform* contentInitial = nullptr;
    RectTransform* contentFolder = nullptr;
    engine::CanvasGroup* selector = Selector("Selector", canvas, contentInitial);
    engine::CanvasGroup* folderSelector = Selector("Folder Selector", canvas, contentFolder);
    // All three settings are needed: alpha 0 alone would leave an invisible full-screen back that
    // takes the presses meant for the first selector below it.
    folderSelector->alpha = 0.0f;
    folderSelector->interactable = false;
    folderSelector->blocksRaycasts = false;

    // Created after both selectors, so it stays visible and pressable above them.
    engine::Button* back = IconButton("buttonBack", canvas, Vector2(0, 1), Vector2(64, -58), "UI/button_back");

    GameObject* go = GameObject::Create(K5_GME_PMC::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<K5_GME_PMC>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->drawingCanvas = screen;
    game->drawer = drawer;
    game->rawImageTemplate = templateImage;
    game->buttonBack = back;
    game->audioSource = parts.audioSource;
    game->audioTakePhoto = Source(go, BUILT_IN + "sounds/camera");
    game->canvasGroupSelector = selector;
    game->canvasGroupFolder = folderSelector;
    game->contentInitial = contentInitial;
    game->contentFolder = contentFolder;
    game->rowSelector = Template("row", PMC_Templates::ROW);
    game->templateNew = Template("option_new", PMC_Templates::OPTION_NEW);
    game->templateSingle = Template("option_single", PMC_Templates::OPTION_SINGLE);
    game->templateFolder = Template("option_folder", PMC_Templates::OPTION_FOLDER);
    // The listeners hold a checked reference, so a press that arrives after the game is destroyed
    // does nothing.
    engine::Ref<K5_GME_PMC> self(game);
    back->onClick.AddListener([self] {
        if (self) self->GoBackSelector();
    });
    undo->onClick.AddListener([self] {
        if (self) self->Undo();
    });
    redo->onClick.AddListener([self] {
        if (self) self->Redo();
    });
    go->SetActive(true);
}

}  // namespace vandoria
