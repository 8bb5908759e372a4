/*
 * Puts together the scene of the animal counting game: camera, light, the rectangle for the
 * animals, and a row of five number buttons on the canvas. Build hands all of these to the game
 * while its object is inactive, then activates it. The buttons carry no numbers yet; the game
 * writes these for each question, and a click goes first to the option and then to the touch
 * recorder.
 */
#include "games/logic/PK3_MLN_SN5/PK3_MLN_SN5Scene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "core/view/ViewManager.h"
#include "games/logic/PK3_MLN_SN5/PK3_MLN_SN5.h"
#include "games/logic/PK3_MLN_SN5/PK3_MLN_SN5_OptionTouch.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* BUTTON_SPRITE = "Images/Cards/NumberButtons/number_button";
constexpr const char* CHECK_SPRITE = "Images/Cards/NumberCards/checkmark";
constexpr const char* BUTTON_ANIMATOR = "AssetBundle/PK3_MLN_SN5/Animators/NumberButton";
constexpr float BUTTON = 150.0f;   // a button's side, in canvas units
// Leaves a gap of 190 - 150 = 40 units between neighbouring buttons.
constexpr float SPACING = 190.0f;  // centre to centre

// Makes the button with index i, counted from the left, and returns its option component, through
// which the game sets the text, the clip and the answer callback.
OptionTextual* NumberButton(int i, RectTransform* parent) {
    RectTransform* rt = RectTransform::Create("Number " + std::to_string(i + 1), parent);
    rt->SetAnchors(Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    rt->SetSizeDelta(Vector2(BUTTON, BUTTON));
    // Index 2 is the middle of the five, so the row is centred: x runs from -380 over 0 to 380.
    // The height, 75 + 30 = 105, is measured from the bottom edge of the canvas, where the anchors
    // lie.
    rt->SetAnchoredPosition(Vector2((static_cast<float>(i) - 2.0f) * SPACING, BUTTON * 0.5f + 30.0f));
    GameObject* go = rt->gameObject();
    auto* bar = go->AddComponent<engine::Image>();
    BuiltInSprite::Apply(bar, BUTTON_SPRITE);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = bar;
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(BUTTON_ANIMATOR));

    RectTransform* labelRect = RectTransform::CreateFilling("Text", rt, Vector2(0, 0), Vector2(1, 1));
    auto* label = labelRect->gameObject()->AddComponent<engine::Text>();
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->fontStyle = engine::FontStyle::Bold;
    label->fontSize = 84;
    label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    label->raycastTarget = false;

    // The mark is 0.4 * 150 = 60 units wide and sticks out 3 units past the button's top right
    // corner.
    RectTransform* check = RectTransform::CreateFilling("Checkmark", rt, Vector2(0.62f, 0.62f), Vector2(1.02f, 1.02f));
    auto* checkImage = check->gameObject()->AddComponent<engine::Image>();
    checkImage->raycastTarget = false;
    BuiltInSprite::Apply(checkImage, CHECK_SPRITE);
    auto* checkGroup = check->gameObject()->AddComponent<engine::CanvasGroup>();
    // Hidden by transparency, with the object left active; the option receives this group as its
    // checkmark. Since it is there even when unseen, it must not block touches meant for the
    // button.
    checkGroup->alpha = 0.0f;
    checkGroup->blocksRaycasts = false;

    auto* option = go->AddComponent<OptionTextual>();
    option->anim = animator;
    option->text = label;
    option->imageBar = bar;
    option->checkmark = checkGroup;
    option->hideBanner = false;
    option->colorTextNormal = Color(0.23f, 0.23f, 0.29f, 1.0f);
    // Taken from the option so that the label starts in the same colour the option holds as its
    // normal one.
    label->color = option->colorTextNormal;
    auto* recorder = go->AddComponent<PK3_MLN_SN5_OptionTouch>();
    engine::Ref<OptionTextual> o(option);
    engine::Ref<PK3_MLN_SN5_OptionTouch> r(recorder);
    // The option answers first. The next question is built only after the waits in GoNextOptionCR,
    // so the recorder, called in the same click, still finds the count of the question that was
    // touched.
    button->onClick.AddListener([o, r] {
        if (o) o->Touch();
        if (r) r->Touch();
    });
    return option;
}

}  // namespace

void PK3_MLN_SN5Scene::Build(engine::Scene) {
    PartsTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    GameObject* main = parts.camera->gameObject();
    main->transform()->SetPosition(Vector3::zero());
    // A solid background makes the camera's backgroundColor visible, which the game changes with
    // each question.
    parts.camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    parts.camera->nearClipPlane = 0.05f;
    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetEulerAngles(Vector3(40.0f, 30.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;

    // The animals stand on a rectangle before the camera, above the buttons.
    GameObject* field = GameObject::Create("Animals Domain");
    field->transform()->SetPosition(Vector3(0.0f, 0.3f, 3.6f));
    auto* domain = field->AddComponent<BoxDomain>();
    // The depth is 0 because the game spreads the animals over x and y only and gives them all the
    // centre's z. Slots at half the height reach from 0.3 - 0.7 = -0.4 up to 1.0.
    domain->size = Vector3(2.6f, 1.4f, 0.0f);

    GameObject* go = GameObject::Create(PK3_MLN_SN5::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<PK3_MLN_SN5>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->domain = domain;
    game->camera = parts.camera;
    // Without a ViewManager a single light blue serves for all questions.
    game->backgroundColors = ViewManager::instance ? ViewManager::instance->GetBackgroundColors()
                                                   : std::vector<Color>{Color(0.87f, 0.94f, 1.0f, 1.0f)};
    game->audioSource = parts.audioSource;
    game->rightAudio = parts.correctSound;
    game->wrongAudio = parts.wrongSound;
    // Set before activation, so that the game's Awake finds it and looks for the ViewManager's
    // banner only if this one is null.
    game->banner = parts.banner;
    // Five matches both the centring in NumberButton and the permutation of 0 to 4 from which the
    // game numbers the buttons.
    for (int i = 0; i < 5; ++i) game->options.push_back(NumberButton(i, parts.canvasRect.get()));
    go->SetActive(true);
}

}  // namespace vandoria
