/*
 * Builds the game's scene in code and hands its pieces to the game component. The helpers make the
 * recurring shapes: rounded images, fading groups, drop outlines and rows of drag items. Build
 * places the face, the speech cloud, the Next button and three rows on the canvas, then creates
 * the game object inactive, fills in its references and activates it. Outlines and drag items are
 * tied together by a shared tag, and by the outline names that the game later writes into the
 * items.
 */
#include "games/social/K7_LIA_CEM/K7_LIA_CEMScene.h"

#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/social/K7_LIA_CEM/FaceExpressionMotion.h"
#include "games/social/K7_LIA_CEM/FaceHalfTemplate.h"
#include "games/social/K7_LIA_CEM/K7_LIA_CEM.h"
#include "ui/effects/FadingUI.h"
#include "ui/helpers/CentredRect.h"
#include "util/images/BuiltInSprite.h"
#include "widgets/uidrag/DragUI.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector4;

namespace {

// Channels are hex bytes scaled to the range 0 to 1; 0x8B is 139, or about 0.545.
const Color GREY(0x8B / 255.0f, 0x8B / 255.0f, 0x8B / 255.0f, 1.0f);
const Color INK(0x3A / 255.0f, 0x3A / 255.0f, 0x4A / 255.0f, 1.0f);

RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    return CreateCentredRect(name, parent, at, size);
}

engine::RoundedImage* Rounded(GameObject* go, Color color, Vector4 radii) {
    auto* image = go->AddComponent<engine::RoundedImage>();
    image->color = color;
    image->round = false;
    image->perCorner = true;
    image->cornerRadii = radii;
    return image;
}

// For objects that fade together with their children. The game calls the FadeInGroup and
// FadeOutGroup pair on these, and plain FadeIn and FadeOut on the outlines and the check mark,
// which have no CanvasGroup.
FadingUI* Group(GameObject* go, float alpha, float ms = 500.0f) {
    go->AddComponent<engine::CanvasGroup>();
    auto* fade = go->AddComponent<FadingUI>();
    fade->initAlpha = alpha;
    fade->milliseconds = ms;
    return fade;
}

// A drop outline: a light half with a grey ring, tagged for the drag items.
FadingUI* Outline(const std::string& name, engine::Transform* parent, float y, Vector4 radii) {
    // The same 320 by 160 as a face half's template, so a placed half fills it without being
    // distorted.
    RectTransform* rt = Rect(name, parent, Vector2(0, y), Vector2(320, 160));
    rt->gameObject()->tag = K7_LIA_CEMScene::OUTLINE_TAG;
    Rounded(rt->gameObject(), Color(1, 1, 1, 0.75f), radii);
    auto* fade = rt->gameObject()->AddComponent<FadingUI>();
    fade->milliseconds = 300.0f;
    RectTransform* ring = RectTransform::CreateFilling("Ring", rt, Vector2(0, 0), Vector2(1, 1));
    auto* line = Rounded(ring->gameObject(), GREY, radii);
    line->borderWidth = 6.0f;
    // The ring covers the whole half, so it must not catch the ray meant for the tagged object
    // beneath it.
    line->raycastTarget = false;
    return fade;
}

// A row of `n` drag items, inactive until its face's buttons are made.
GameObject* ButtonRow(const std::string& name, engine::Transform* parent, int n, const ActivityScene& parts) {
    RectTransform* row = Rect(name, parent, Vector2(0, -300), Vector2(1200, 120));
    Group(row->gameObject(), 0.0f);
    const float step = 195.0f;
    for (int i = 0; i < n; ++i) {
        // Centres the row on 0: three items sit at -195, 0 and 195. Six reach from -487.5 to
        // 487.5, and with a width of 170 their outer edges at 572.5 stay inside the row's 600.
        RectTransform* item =
            Rect(name + " Item " + std::to_string(i), row, Vector2((i - (n - 1) / 2.0f) * step, 0), Vector2(170, 85));
        auto* handle = item->gameObject()->AddComponent<engine::Image>();
        // Invisible, but it gives the item a surface to grab, since the half shown on it takes no
        // rays. The game switches this image's raycastTarget off once the half is placed.
        handle->color = Color(1, 1, 1, 0);
        auto* drag = item->gameObject()->AddComponent<DragUI>();
        drag->dropOnTarget = true;
        drag->targetTag = K7_LIA_CEMScene::OUTLINE_TAG;
        // A drop must match the object's name as well as its tag, which is how a top half is
        // refused by the bottom outline.
        drag->validateObjectName = true;
        drag->returnToInitialPosOnDrop = true;
        drag->m_Raycaster = parts.canvasRaycaster;
        item->gameObject()->AddComponent<engine::AudioSource>()->playOnAwake = false;
    }
    row->gameObject()->SetActive(false);
    return row->gameObject();
}

}  // namespace

void K7_LIA_CEMScene::Build(engine::Scene) {
    // Must come before the game's Start, which loads the face halves that this builder makes.
    FaceHalfTemplate::Register();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    parts.camera->backgroundColor = Color(1.0f, 0.87f, 0.94f, 1.0f);
    engine::Transform* canvas = parts.canvasRect.get();

    // The face to create, left of the middle.
    RectTransform* face = Rect("Face", canvas, Vector2(-170, 50), Vector2(340, 340));
    // Sits on the object that later receives the animator, as the motion looks for it there. The
    // outlines and the halves placed in them are children, so they move along.
    face->gameObject()->AddComponent<FaceExpressionMotion>();
    // At 82 and -82 the two halves leave a gap of 4 between them, which the separator, 6 high,
    // covers.
    FadingUI* top = Outline("FaceToCreateTop", face, 82, Vector4(80, 80, 0, 0));
    FadingUI* bottom = Outline("FaceToCreateBottom", face, -82, Vector4(0, 0, 80, 80));
    RectTransform* separator = Rect("FacePartsSeparator", face, Vector2(0, 0), Vector2(340, 6));
    Rounded(separator->gameObject(), GREY, Vector4(3, 3, 3, 3))->raycastTarget = false;
    FadingUI* separatorFade = Group(separator->gameObject(), 1.0f, 300.0f);
    separator->gameObject()->GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;

    // The speech cloud, right of the face: the emotion's name, then a check mark.
    RectTransform* cloud = Rect("DialogueCloud", canvas, Vector2(300, 120), Vector2(360, 170));
    // Radii run from the top left clockwise, so the small one is the bottom left corner, on the
    // side of the face.
    auto* cloudImage = Rounded(cloud->gameObject(), Color::white(), Vector4(60, 60, 60, 12));
    cloudImage->raycastTarget = false;
    RectTransform* cloudRing = RectTransform::CreateFilling("Ring", cloud, Vector2(0, 0), Vector2(1, 1));
    auto* ring = Rounded(cloudRing->gameObject(), GREY, Vector4(60, 60, 60, 12));
    ring->borderWidth = 5.0f;
    ring->raycastTarget = false;
    FadingUI* cloudFade = Group(cloud->gameObject(), 0.0f);
    RectTransform* textRect = RectTransform::CreateFilling("Text", cloud, Vector2(0.05f, 0.1f), Vector2(0.95f, 0.9f));
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = INK;
    // A starting value; ShowDialogueCloudText sets the size from the box's width each time it
    // shows a name.
    text->fontSize = 48;
    text->raycastTarget = false;
    // The text has a group of its own inside the cloud's, so it can fade out while the cloud and
    // the check mark stay visible.
    Group(textRect->gameObject(), 0.0f);
    RectTransform* check = Rect("Checkmark", cloud, Vector2(0, 0), Vector2(120, 120));
    auto* checkImage = check->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(checkImage, "AssetBundle/K7_LIA_CEM/UI/checkmark");
    checkImage->raycastTarget = false;
    checkImage->color.a = 0.0f;
    auto* checkFade = check->gameObject()->AddComponent<FadingUI>();
    checkFade->initAlpha = 0.0f;
    checkFade->milliseconds = 300.0f;

    // The Next button, hidden until a face is done.
    RectTransform* next = Rect("NextButton", canvas, Vector2(420, -110), Vector2(140, 140));
    auto* nextImage = next->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(nextImage, "AssetBundle/K7_LIA_CEM/UI/next");
    auto* nextButton = next->gameObject()->AddComponent<engine::Button>();
    nextButton->targetGraphic = nextImage;
    FadingUI* nextFade = Group(next->gameObject(), 0.0f);

    // The item counts must agree with the game's buttonsByLevel. A shorter row would drop the end
    // of the shuffled list, which may hold one of the correct halves.
    GameObject* three = ButtonRow("ThreeButtonsValues", canvas, 3, parts);
    GameObject* four = ButtonRow("FourButtonsValues", canvas, 4, parts);
    GameObject* six = ButtonRow("SixButtonsValues", canvas, 6, parts);

    if (parts.handHint) {
        // Child 1 is the middle one of the three items.
        parts.handHint->firstTargetHand = three->transform()->GetChild(1)->gameObject()->GetComponent<RectTransform>();
        parts.handHint->finalTargetHand = top->gameObject()->GetComponent<RectTransform>();
    }

    GameObject* go = GameObject::Create(K7_LIA_CEM::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* music = go->AddComponent<engine::AudioSource>();
    // The clip is not known yet; the game's Start loads it and starts the music itself.
    music->playOnAwake = false;
    music->volume = 0.25f;
    auto* game = go->AddComponent<K7_LIA_CEM>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->nextButton = nextButton;
    game->nextButtonFading = nextFade;
    game->dialogueCloud = cloudFade;
    game->dialogueCloudText = text;
    game->checkmark = checkFade;
    game->faceToCreateTop = top;
    game->faceToCreateBottom = bottom;
    game->facePartsSeparator = separatorFade;
    // The face gets no animator here; the game adds one with this controller whenever a face is
    // finished.
    game->faceAnimator = face->gameObject();
    game->faceAnimatorController = engine::AnimatorController::Load(FACE_CONTROLLER);
    game->threeButtonsValues = three;
    game->fourButtonsValues = four;
    game->sixButtonsValues = six;
    // Activation brings on Awake, which looks up the audio source added above, so all components
    // and references have to be in place by now.
    go->SetActive(true);
}

}  // namespace vandoria
