/*
 * Builds the scene of the kitchen game in code: camera, light, companion, banner, check marks,
 * number sticker and hints. Small helpers make the labels, pictures, anchored rectangles, growing
 * animators and audio sources. Build starts from the shared activity parts, hangs the game's own
 * widgets on their canvas, then hands references to them to a PK4_MLN_DFK component. That
 * component sits on an inactive object until its fields are filled, and the buttons call back into
 * it.
 */
#include "games/logic/PK4_MLN_DFK/PK4_MLN_DFKScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/logic/PK4_MLN_DFK/PK4_MLN_DFK.h"
#include "games/logic/PK4_MLN_DFK/SpeechBubbleArrow.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/helpers/CentredRect.h"
#include "ui/hints/UIHandMove.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/PartsTemplate.h"
#include "widgets/scene/CanvasSticker.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// Takes 0xRRGGBB and gives an opaque colour: 0xFFE9C7 splits into 255, 233 and 199, so about 1.0,
// 0.91 and 0.78. Bits above the lowest 24 are masked away, so an alpha byte has no effect.
Color Hex(unsigned rgb) {
    return Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
}

// The text's rectangle stretches over the whole parent, so resizing the parent resizes the label's
// area too.
engine::Text* Label(RectTransform* parent, const std::string& name, int size, Color colour) {
    RectTransform* rt = RectTransform::CreateFilling(name, parent, Vector2(0, 0), Vector2(1, 1));
    return AddBoldLabel(rt, size, colour);
}

// The raycast flag decides whether the picture catches touches; decorations pass false so that
// they don't take them from what lies beneath.
engine::Image* Picture(RectTransform* rt, const char* sprite, Color colour, bool raycast) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, sprite);
    image->type = engine::Image::Type::Sliced;
    image->color = colour;
    image->raycastTarget = raycast;
    return image;
}

// Both anchors sit on one point, so the size delta is the rectangle's real size and not a margin
// added to the parent's.
RectTransform* Anchored(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    return rt;
}

// A scale animator that grows the object from nothing to its full size.
AnimateScaleUpDown* Grower(RectTransform* rt) {
    // Zero scale keeps the object unseen until its animator is run.
    rt->localScale = Vector3::zero();
    auto* a = rt->gameObject()->AddComponent<AnimateScaleUpDown>();
    a->scaleSizeOrigin = 0.0f;
    a->scaleSizeTarget = 1.0f;
    return a;
}

// The clip may be null; the source is then ready for one to be set later.
engine::AudioSource* Source(GameObject* go, const engine::AudioClipPtr& clip) {
    auto* s = go->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    s->clip = clip;
    return s;
}

}  // namespace

// The shared parts come first, because the camera, canvas, sounds and hand hint used below are all
// taken from them. Among siblings on the canvas, those created later draw on top, so the order of
// creation matters.
void PK4_MLN_DFKScene::Build(engine::Scene) {
    PartsTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();

    engine::Camera& camera = *parts.camera;
    camera.clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Hex(0xFFE9C7);
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.05f;
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles(Vector3(50.0f, 20.0f, 0.0f));
    sun->AddComponent<engine::Light>()->intensity = 1.0f;

    // The companion's body, where the chef's hat goes.
    GameObject* companion = GameObject::Create("Companion");
    // The game receives just the root, so these nested nodes are reached through the hierarchy.
    GameObject* model = GameObject::Create("Model", companion);
    GameObject* bodyController = GameObject::Create("body_controller", model);
    GameObject::Create("body", bodyController);

    RectTransform* canvas = parts.canvasRect.get();
    const float sw = static_cast<float>(canvas->rect().width), sh = static_cast<float>(canvas->rect().height);
    // The banner takes 60 % of the canvas width at 3.5 to 1: a canvas 1000 wide gives 600 by about
    // 171.
    const float wB = sw * 0.6f, hB = wB / 3.5f;

    // The request banner at the top, its dummy behind it, its arrow and its check mark.
    RectTransform* dummy = Anchored("BannerMsgDummy", canvas, Vector2(0.5f, 1.0f), Vector2(wB, hB));
    // With the pivot on the top edge the banner hangs from the top of the canvas and grows
    // downwards; the offset leaves a gap of 3 % of the height.
    dummy->SetPivot(Vector2(0.5f, 1.0f));
    dummy->SetAnchoredPosition(Vector2(0.0f, -0.03f * sh));
    // Zero alpha: the dummy takes up the banner's place without being seen.
    Picture(dummy, "UI/Panels/button_white", Color(1, 1, 1, 0.0f), false);
    RectTransform* banner = Anchored("BannerMsg", canvas, Vector2(0.5f, 1.0f), Vector2(wB, hB));
    banner->SetPivot(Vector2(0.5f, 1.0f));
    banner->SetAnchoredPosition(Vector2(0.0f, -0.03f * sh));
    // This picture catches touches, since the button added next depends on them.
    Picture(banner, "UI/Panels/button_white", Color::white(), true);
    auto* bubble = banner->gameObject()->AddComponent<engine::Button>();
    // On a banner 600 wide the text spans 105 to 495, while the check mark, centred at 558, starts
    // at 518, so the two stay apart.
    RectTransform* textArea = Anchored("TextBannerMsg", banner, Vector2(0.5f, 0.5f), Vector2(wB * 0.65f, hB * 0.7f));
    engine::Text* text = Label(textArea, "TextMsg", 40, Hex(0x3B3B4A));
    RectTransform* arrowRect = Anchored("Arrow", banner, Vector2(0.5f, 0.0f), Vector2(48.0f, 40.0f));
    // Top pivot on the banner's bottom edge: the arrow hangs just below it.
    arrowRect->SetPivot(Vector2(0.5f, 1.0f));
    Picture(arrowRect, "UI/Panels/button_white", Color::white(), false);
    auto* arrow = arrowRect->gameObject()->AddComponent<SpeechBubbleArrow>();
    arrow->range = 60.0f;
    arrow->angleOffset = 0.0f;
    RectTransform* check = Anchored("Checkmark", banner, Vector2(0.93f, 0.5f), Vector2(80.0f, 80.0f));
    Picture(check, "UI/Panels/button_green", Color::white(), false);
    Label(check, "Tick", 44, Color::white())->text = "OK";
    auto* checkGroup = check->gameObject()->AddComponent<engine::CanvasGroup>();
    AnimateScaleUpDown* growBanner = Grower(banner);
    AnimateScaleUpDown* growDummy = Grower(dummy);
    // The check mark is a child of the banner, so its scale multiplies with the banner's and it
    // shows only when both have grown.
    AnimateScaleUpDown* growCheck = Grower(check);
    // Banner and dummy are inactive as well as scaled to zero, so showing them takes activation
    // besides the animation.
    banner->gameObject()->SetActive(false);
    dummy->gameObject()->SetActive(false);

    // The level's check mark in its circle, and the Next button.
    RectTransform* circle = Anchored("CheckmarkCircle", canvas, Vector2(0.5f, 0.55f), Vector2(220.0f, 220.0f));
    Picture(circle, "UI/Panels/button_green", Color::white(), false);
    Label(circle, "Tick", 80, Color::white())->text = "OK";
    auto* circleGroup = circle->gameObject()->AddComponent<engine::CanvasGroup>();
    AnimateScaleUpDown* growCircle = Grower(circle);
    RectTransform* next = Anchored("Next", canvas, Vector2(0.9f, 0.12f), Vector2(140.0f, 140.0f));
    auto* nextPicture = Picture(next, "UI/Panels/button_green", Color::white(), true);
    auto* nextButton = next->gameObject()->AddComponent<engine::Button>();
    nextButton->targetGraphic = nextPicture;
    Label(next, "Symbol", 64, Color::white())->text = ">>";
    // Next has no growing animator and stands at full scale; the group lets the picture and symbol
    // fade together.
    auto* nextGroup = next->gameObject()->AddComponent<engine::CanvasGroup>();

    // The number sticker copied over each counted portion.
    RectTransform* numbers = RectTransform::CreateFilling("Numbers", canvas, Vector2(0, 0), Vector2(1, 1));
    // Anchored to the bottom left corner of a parent that fills the canvas, so an anchored
    // position counts from the canvas corner.
    RectTransform* sticker = Anchored("IngredientNumber", numbers, Vector2(0.0f, 0.0f), Vector2(90.0f, 90.0f));
    Picture(sticker, "UI/Panels/button_white", Color::white(), false);
    Label(sticker, "Number", 56, Hex(0xFF7A1A));
    sticker->gameObject()->AddComponent<engine::CanvasGroup>();
    sticker->gameObject()->AddComponent<CanvasSticker>();
    sticker->gameObject()->SetActive(false);

    // The look-around hint.
    RectTransform* hintRect = Anchored("HintVR", canvas, Vector2(0.5f, 0.6f), Vector2(160.0f, 160.0f));
    auto* hintGroup = hintRect->gameObject()->AddComponent<engine::CanvasGroup>();
    // Starts transparent and lets touches through, so the hint can't block a drag under it.
    hintGroup->alpha = 0.0f;
    hintGroup->blocksRaycasts = false;
    auto* hintImage = hintRect->gameObject()->AddComponent<engine::Image>();
    hintImage->raycastTarget = false;
    BuiltInSprite::Apply(hintImage, "UI/Hints/hand_drag");
    auto* hintVR = hintRect->gameObject()->AddComponent<UIHintVR>();
    hintVR->canvasGroup = hintGroup;
    hintVR->imgHint = hintImage;

    // The drag hint: from the plates ahead down to the table below the view.
    if (parts.handHint) {
        // The two ends are bare rectangles with no picture, mere positions for the hand: on a
        // canvas 1000 high it goes from 500 down to 120.
        parts.handHint->firstTargetHand = Anchored("HandFrom", canvas, Vector2(0.5f, 0.5f), Vector2(10.0f, 10.0f));
        parts.handHint->finalTargetHand = Anchored("HandTo", canvas, Vector2(0.5f, 0.12f), Vector2(10.0f, 10.0f));
        // Moves the hand above the widgets created since the shared parts were built.
        parts.handHint->transform()->SetAsLastSibling();
    }

    GameObject* go = GameObject::Create(PK4_MLN_DFK::CODE);
    // Inactive before the component is added, so Start can't run while the references below are
    // still unset.
    go->SetActive(false);
    auto* game = go->AddComponent<PK4_MLN_DFK>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->companionAvatar = companion;
    game->uiHintVR = hintVR;
    game->arrow = arrow;
    game->bannerMsg = banner;
    game->bannerMsgDummy = dummy;
    game->textBannerMsg = textArea;
    game->textMsg = text;
    game->wB = wB;
    game->hB = hB;
    game->canvasGroupButtonNext = nextGroup;
    game->canvasGroupCheckmark = checkGroup;
    game->canvasGroupCheckmarkCircle = circleGroup;
    game->animBannerMsg = growBanner;
    game->animBannerMsgDummy = growDummy;
    // One check mark on the banner serves the round's close and the level's end.
    game->animCheckmarkBannerMsg = growCheck;
    // Both fields hold the same animator, so a change made through one shows in the other.
    game->animCheckmark = growCheck;
    game->animCheckmarkCircle = growCircle;
    game->audioSource = parts.audioSource;
    game->audioRight = parts.correctSound;
    game->audioWrong = parts.wrongSound;
    game->audioGrab = Source(go, nullptr);
    // Shares the correct sound's clip but has its own source, so the two can be played and stopped
    // separately. Without a correct sound the clip stays null.
    game->audioTaraa = Source(go, parts.correctSound ? parts.correctSound->clip : nullptr);
    game->numbersParent = numbers;
    game->numberSticker = sticker->gameObject();
    engine::Ref<PK4_MLN_DFK> self(game);
    // The reference is tested at each click, so a press with no game behind it does nothing.
    nextButton->onClick.AddListener([self] {
        if (self) self->NextLevel();
    });
    bubble->onClick.AddListener([self] {
        if (self) self->TouchIngredientBubble();
    });
    // Must stay last: activation lets the game start, and by now its fields and button listeners
    // are in place.
    go->SetActive(true);
}

}  // namespace vandoria
