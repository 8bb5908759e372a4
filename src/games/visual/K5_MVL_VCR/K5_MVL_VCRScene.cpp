/*
 * Builds the chromatic-circle screen in one pass: the board at the left, the panel with Next and
 * the button groups at the right, then the check mark. The game component is made early, on an
 * inactive object, because its colour list decides which gaps are laid out. Gaps and buttons are
 * tied together by the gaps' tag and object names. Once the game holds its references, its object
 * is switched on.
 */
#include "games/visual/K5_MVL_VCR/K5_MVL_VCRScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/visual/K5_MVL_VCR/ColorDropSpace.h"
#include "games/visual/K5_MVL_VCR/K5_MVL_VCR.h"
#include "ui/effects/FadingUI.h"
#include "ui/helpers/CentredRect.h"
#include "util/images/BuiltInSprite.h"
#include "widgets/scene/AnimateInitRotation.h"
#include "widgets/uidrag/DragUI.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

const Color GREY(0x8B / 255.0f, 0x8B / 255.0f, 0x8B / 255.0f, 1.0f);
// Half a gap is 50, so a gap reaches from 120 to 220: clear of the inner circle's radius of 100
// and just up to the colour circle's edge at 220.
constexpr float GAP_RADIUS = 170.0f;  // from the board's centre
const Vector2 BOARD(-200.0f, -20.0f);
// The panel, the Next button and the button groups share this centre, so a change here moves them
// together.
const Vector2 PANEL(330.0f, -20.0f);

RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    return CreateCentredRect(name, parent, at, size);
}

// Pictures ignore the pointer unless hits is set, so plain decoration does not stand between a
// drag and its gap.
engine::Image* Picture(RectTransform* rt, const std::string& sprite, bool hits = false) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, std::string(K5_MVL_VCRScene::UI) + sprite);
    image->raycastTarget = hits;
    return image;
}

FadingUI* Group(GameObject* go, float alpha, float ms = 500.0f) {
    go->AddComponent<engine::CanvasGroup>();
    auto* fade = go->AddComponent<FadingUI>();
    fade->initAlpha = alpha;
    fade->milliseconds = ms;
    return fade;
}

// A group of colour buttons at the panel's centre, inactive until a turn fills it.
FadingUI* ButtonGroup(const std::string& name, engine::Transform* canvas, const std::vector<Vector2>& at,
                      const ActivityScene& parts) {
    RectTransform* group = Rect(name, canvas, PANEL, Vector2(440, 300));
    FadingUI* fade = Group(group->gameObject(), 0.0f);
    for (size_t i = 0; i < at.size(); ++i) {
        RectTransform* item = Rect(name + "Button" + std::to_string(i), group, at[i], Vector2(120, 120));
        Picture(item, "drop", true);
        auto* drag = item->gameObject()->AddComponent<DragUI>();
        drag->dropOnTarget = true;
        // This is the tag Build puts on the gaps. With validateObjectName the gap's object name
        // matters as well, so tag and names have to stay in step with the buttons.
        drag->targetTag = K5_MVL_VCRScene::GAP_TAG;
        drag->validateObjectName = true;
        drag->returnToInitialPosOnDrop = true;
        drag->m_Raycaster = parts.canvasRaycaster;
        // Off at start, since switching the group on would otherwise set the source playing.
        item->gameObject()->AddComponent<engine::AudioSource>()->playOnAwake = false;
    }
    group->gameObject()->SetActive(false);
    return fade;
}

}  // namespace

void K5_MVL_VCRScene::Build(engine::Scene) {
    const ActivityScene parts = ActivitySceneBuilder::Build();
    parts.camera->backgroundColor = Color(0.91f, 0.95f, 1.0f, 1.0f);
    engine::Transform* canvas = parts.canvasRect.get();

    GameObject* go = GameObject::Create(K5_MVL_VCR::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* music = go->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    music->volume = 0.25f;
    auto* game = go->AddComponent<K5_MVL_VCR>();

    // The paint board, left: the colour circle, the inner circle and the gaps, which turn
    // with it; under each gap an empty slot that stays when its colour goes.
    RectTransform* board = Rect("PaintBoard", canvas, BOARD, Vector2(480, 480));
    Picture(board, "board");
    auto* rotation = board->gameObject()->AddComponent<AnimateInitRotation>();
    rotation->duration = 5.0f;
    rotation->rotation = engine::Vector3(0, 0, 360);
    rotation->rotationType = LERP_TYPE::SMOOTHSTEP;
    // Left disabled, so the board stands still until the component is enabled.
    rotation->SetEnabled(false);
    engine::Image* circle = Picture(Rect("ChromaticCircle", board, Vector2(0, 0), Vector2(440, 440)), "circle");
    engine::Image* inner =
        Picture(Rect("InnerChromaticCircle", board, Vector2(0, 0), Vector2(200, 200)), "inner_circle");
    // The options are read while the object is still inactive, so construction has to have filled
    // them. Each index is a position in this list: the indices must be distinct and run from 0 to
    // size minus 1.
    game->colorsDropSpace.resize(game->allOptions.size());
    for (const auto& colour : game->allOptions) {
        // Index 0 stands at the top and each next one 45 degrees on, clockwise with y upwards:
        // index 1 gives about (120, 120), index 2 gives (170, 0). Eight colours fill the circle;
        // an index of 8 would land on index 0 again.
        const float a = (90.0f - 45.0f * static_cast<float>(colour.index)) * 3.14159265f / 180.0f;
        const Vector2 at(GAP_RADIUS * std::cos(a), GAP_RADIUS * std::sin(a));
        Picture(Rect("Slot " + colour.colorId, board, at, Vector2(104, 104)), "slot");
        // The object is named by the bare colour id, the name a dropped button is checked against,
        // while the slot's prefix keeps the two apart.
        RectTransform* gap = Rect(colour.colorId, board, at, Vector2(100, 100));
        gap->gameObject()->tag = GAP_TAG;
        Picture(gap, "gap", true)->color = colour.color;
        game->colorsDropSpace[colour.index] = gap->gameObject()->AddComponent<ColorDropSpace>();
    }

    // The panel, right, that holds the colour buttons and then the Next button.
    RectTransform* panel = Rect("ButtonsPanel", canvas, PANEL, Vector2(480, 400));
    AddRoundedPanel(panel, Color::white(), 40.0f);
    RectTransform* ring = RectTransform::CreateFilling("Ring", panel, Vector2(0, 0), Vector2(1, 1));
    AddRoundedPanel(ring, GREY, 40.0f)->borderWidth = 5.0f;

    RectTransform* next = Rect("NextButton", canvas, PANEL, Vector2(160, 160));
    auto* nextImage = Picture(next, "next", true);
    auto* nextButton = next->gameObject()->AddComponent<engine::Button>();
    nextButton->targetGraphic = nextImage;
    FadingUI* nextFade = Group(next->gameObject(), 0.0f);

    FadingUI* three = ButtonGroup("ThreeButtonsValues", canvas, {{-140, 0}, {0, 0}, {140, 0}}, parts);
    FadingUI* four = ButtonGroup("FourButtonsValues", canvas, {{-75, 75}, {75, 75}, {-75, -75}, {75, -75}}, parts);
    FadingUI* six = ButtonGroup("SixButtonsValues", canvas,
                                {{-140, 75}, {0, 75}, {140, 75}, {-140, -75}, {0, -75}, {140, -75}}, parts);

    // The check mark over the inner circle once a turn's colours are back.
    RectTransform* check = Rect("Checkmark", canvas, BOARD, Vector2(160, 160));
    engine::Image* checkImage = Picture(check, "checkmark");
    // There is no CanvasGroup here, so the image's own alpha starts at zero, in line with
    // initAlpha.
    checkImage->color.a = 0.0f;
    auto* checkFade = check->gameObject()->AddComponent<FadingUI>();
    checkFade->initAlpha = 0.0f;
    checkFade->milliseconds = 300.0f;

    ActivitySceneBuilder::Attach(*game, parts);
    game->chromaticCircle = circle;
    game->innerChromaticCircle = inner;
    game->paintBoardRotationScr = rotation;
    game->threeButtonsValues = three;
    game->fourButtonsValues = four;
    game->sixButtonsValues = six;
    game->nextButton = nextButton;
    game->nextButtonFading = nextFade;
    game->checkmark = checkFade;
    // This comes last because it lets Awake and then Start run, with the references above already
    // in place.
    go->SetActive(true);
}

}  // namespace vandoria
