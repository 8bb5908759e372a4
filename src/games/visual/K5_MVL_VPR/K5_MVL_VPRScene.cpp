/*
 * Builds the quiz's object tree in code and hands the pieces to the game component. Small helpers
 * make the rectangles, the rounded panels, the button groups and the marks, and Build places them
 * on the canvas of the standard activity parts. What the player sees later starts hidden: the
 * groups inactive, the marks and the Next button at alpha 0. The game's object is made last and
 * kept inactive until its references are set.
 */
#include "games/visual/K5_MVL_VPR/K5_MVL_VPRScene.h"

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
#include "games/visual/K5_MVL_VPR/K5_MVL_VPR.h"
#include "ui/effects/FadingUI.h"
#include "ui/helpers/CentredRect.h"
#include "util/images/BuiltInSprite.h"
#include "widgets/uidrag/ClickUI.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

const Color GREY(0x8B / 255.0f, 0x8B / 255.0f, 0x8B / 255.0f, 1.0f);
// Centres of the two halves. The frame, 470 wide, reaches from -455 to 15 and the panel, 480 wide,
// from 90 to 570, which leaves 75 between them.
const Vector2 PICTURE(-220.0f, -20.0f);
const Vector2 PANEL(330.0f, -20.0f);

RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    return CreateCentredRect(name, parent, at, size);
}

engine::Image* Picture(RectTransform* rt, const std::string& sprite) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, std::string(K5_MVL_VPRScene::UI) + sprite);
    // The marks made with this are later laid over a button, and must not take the presses meant
    // for it.
    image->raycastTarget = false;
    return image;
}

// For things the game fades as a whole with FadeInGroup and FadeOutGroup. The canvas group is
// added first, so it is already there when the fader is created.
FadingUI* Group(GameObject* go, float alpha, float ms = 500.0f) {
    go->AddComponent<engine::CanvasGroup>();
    auto* fade = go->AddComponent<FadingUI>();
    fade->initAlpha = alpha;
    fade->milliseconds = ms;
    return fade;
}

// A white rounded panel with a grey ring on `rt`.
engine::RoundedImage* Panel(RectTransform* rt, float radius, bool touch) {
    engine::RoundedImage* face = AddRoundedPanel(rt, Color::white(), radius, touch);
    RectTransform* ring = RectTransform::CreateFilling("Ring", rt, Vector2(0, 0), Vector2(1, 1));
    AddRoundedPanel(ring, GREY, radius)->borderWidth = 5.0f;
    return face;
}

// A group of icon buttons at the panel's centre, inactive until a question fills it.
FadingUI* ButtonGroup(const std::string& name, engine::Transform* canvas, const std::vector<Vector2>& at) {
    // All three groups share the panel's centre, since only one is in use at a time. The buttons
    // become children in the order of `at`, and the game gives option k to child k. At 130 wide
    // and 150 apart, three in a row span 430 of the group's 440.
    RectTransform* group = Rect(name, canvas, PANEL, Vector2(440, 300));
    FadingUI* fade = Group(group->gameObject(), 0.0f);
    for (size_t i = 0; i < at.size(); ++i) {
        RectTransform* item = Rect(name + "Button" + std::to_string(i), group, at[i], Vector2(130, 130));
        // The touchable face sits on the item itself, where the game looks for a RoundedImage to
        // switch presses off and on.
        Panel(item, 24.0f, true);
        // The icon fills the middle 72% of the button, about 94 of 130. It takes no touches, so a
        // press on it reaches the face behind.
        RectTransform* icon = RectTransform::CreateFilling("Icon", item, Vector2(0.14f, 0.14f), Vector2(0.86f, 0.86f));
        auto* iconImage = icon->gameObject()->AddComponent<engine::Image>();
        iconImage->preserveAspect = true;
        iconImage->raycastTarget = false;
        auto* click = item->gameObject()->AddComponent<ClickUI>();
        click->image = iconImage;
        item->gameObject()->AddComponent<engine::AudioSource>()->playOnAwake = false;
    }
    group->gameObject()->SetActive(false);
    return fade;
}

// A single image faded by its own colour, so it has no canvas group; the game calls FadeIn and
// FadeOut on it. Position and size here are provisional: the game stretches the mark over a button
// before showing it.
FadingUI* Mark(const std::string& name, engine::Transform* canvas, const std::string& sprite) {
    RectTransform* mark = Rect(name, canvas, PANEL, Vector2(130, 130));
    engine::Image* image = Picture(mark, sprite);
    image->color.a = 0.0f;
    auto* fade = mark->gameObject()->AddComponent<FadingUI>();
    fade->initAlpha = 0.0f;
    fade->milliseconds = 250.0f;
    return fade;
}

}  // namespace

void K5_MVL_VPRScene::Build(engine::Scene) {
    const ActivityScene parts = ActivitySceneBuilder::Build();
    parts.camera->backgroundColor = Color(1.0f, 0.95f, 0.88f, 1.0f);
    engine::Transform* canvas = parts.canvasRect.get();

    // The picture, left, in a white frame; the cross-fade copies it beside itself.
    RectTransform* frame = Rect("PictureFrame", canvas, PICTURE, Vector2(470, 470));
    Panel(frame, 56.0f, false);
    RectTransform* holder = Rect("PictureHolder", frame, Vector2(0, 0), Vector2(430, 430));
    RectTransform* pictureRect = RectTransform::CreateFilling("Image", holder, Vector2(0, 0), Vector2(1, 1));
    auto* picture = pictureRect->gameObject()->AddComponent<engine::Image>();
    picture->preserveAspect = true;
    picture->raycastTarget = false;

    // The panel, right, that holds the icon buttons and then the Next button.
    Panel(Rect("ButtonsPanel", canvas, PANEL, Vector2(480, 400)), 40.0f, false);

    // Shares the centre of the panel with the button groups. It becomes visible only after the
    // last question, when they have been faded out and switched off.
    RectTransform* next = Rect("NextButton", canvas, PANEL, Vector2(160, 160));
    auto* nextImage = next->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(nextImage, std::string(UI) + "next");
    auto* nextButton = next->gameObject()->AddComponent<engine::Button>();
    nextButton->targetGraphic = nextImage;
    FadingUI* nextFade = Group(next->gameObject(), 0.0f);

    // The positions fix how many buttons each group has, and those counts have to match the
    // options the game creates for its levels: 3, 4 and 6.
    FadingUI* three = ButtonGroup("ThreeButtonsValues", canvas, {{-150, 0}, {0, 0}, {150, 0}});
    FadingUI* four = ButtonGroup("FourButtonsValues", canvas, {{-80, 80}, {80, 80}, {-80, -80}, {80, -80}});
    FadingUI* six =
        ButtonGroup("SixButtonsValues", canvas, {{-150, 80}, {0, 80}, {150, 80}, {-150, -80}, {0, -80}, {150, -80}});
    FadingUI* check = Mark("Checkmark", canvas, "checkmark");
    FadingUI* error = Mark("Errormark", canvas, "errormark");

    GameObject* go = GameObject::Create(K5_MVL_VPR::CODE);
    go->SetActive(false);  // its references first, then its creation step
    // Added to the game's own object because Awake looks there for the source that plays the
    // music.
    auto* music = go->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    music->volume = 0.25f;
    auto* game = go->AddComponent<K5_MVL_VPR>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->pictureHolderImage = picture;
    game->checkmark = check;
    game->errormark = error;
    game->nextButton = nextButton;
    game->nextButtonFading = nextFade;
    game->threeButtonsValues = three;
    game->fourButtonsValues = four;
    game->sixButtonsValues = six;
    // Activated only after the last reference is assigned, so Awake and Start find the scene
    // complete.
    go->SetActive(true);
}

}  // namespace vandoria
