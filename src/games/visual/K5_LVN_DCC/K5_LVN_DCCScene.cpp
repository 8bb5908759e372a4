/*
 * Builds the painting game's object tree in code and wires it together. Build first registers the
 * colour button's builder, then creates the drawing sheet, card, progress bar, colour row and
 * blocker under the canvas, and last the game object, which receives references to them. Creation
 * order matters on the canvas, since later siblings lie over earlier ones. The small helpers make
 * centred rectangles, rounded panels, image layers and sound sources with shared defaults, chiefly
 * that decoration takes no touches.
 */
#include "games/visual/K5_LVN_DCC/K5_LVN_DCCScene.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/visual/K5_LVN_DCC/Card.h"
#include "games/visual/K5_LVN_DCC/ColorButton.h"
#include "games/visual/K5_LVN_DCC/ColorPalette.h"
#include "games/visual/K5_LVN_DCC/Drawer.h"
#include "games/visual/K5_LVN_DCC/K5_LVN_DCC.h"
#include "games/visual/K5_LVN_DCC/LinearProgressBar.h"
#include "ui/helpers/CentredRect.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace K5_LVN_DCC_Scripts;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

const Color GREY(0x8B / 255.0f, 0x8B / 255.0f, 0x8B / 255.0f, 1.0f);

RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    return CreateCentredRect(name, parent, at, size);
}

// A negative radius asks for a fully round shape and is stored as 0 with round set; other values
// are corner radii. Touches are turned off, so a caller that needs them must turn them on
// afterwards, as BuildButton does for its rim.
engine::RoundedImage* Panel(GameObject* go, Color color, float radius, float border = 0.0f) {
    auto* image = go->AddComponent<engine::RoundedImage>();
    image->color = color;
    image->round = radius < 0;
    image->radius = radius < 0 ? 0.0f : radius;
    image->borderWidth = border;
    image->raycastTarget = false;
    return image;
}

// Stretches over the whole parent, so layers made under one parent line up exactly; hits says
// whether the layer takes touches.
engine::RawImage* Layer(const char* name, engine::Transform* parent, bool hits) {
    auto* image = RectTransform::CreateFilling(name, parent, Vector2(0, 0), Vector2(1, 1))
                      ->gameObject()
                      ->AddComponent<engine::RawImage>();
    image->raycastTarget = hits;
    return image;
}

// An empty clip name leaves the source without a clip, for a sound supplied later.
engine::AudioSource* Source(GameObject* go, const std::string& clip) {
    auto* s = go->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    if (!clip.empty()) s->clip = engine::LoadAudioClip(clip);
    return s;
}

// A colour disc with a white rim, its check mark "c" hidden, its name's voice.
GameObject* BuildButton(const engine::ObjectTemplate& t) {
    RectTransform* root = RectTransform::Create(t.name);
    root->SetSizeDelta(Vector2(100, 100));
    auto* rim = Panel(root->gameObject(), Color::white(), -1.0f);
    // Panel switched touches off, but the button needs a graphic that takes them. The rim covers
    // the full 100 by 100, while the disc, ring and check mark let touches through.
    rim->raycastTarget = true;
    // Anchors from 0.08 to 0.92 give a disc 84 wide in the 100-wide root, leaving 8 of white rim
    // on each side.
    RectTransform* disc = RectTransform::CreateFilling("Colour", root, Vector2(0.08f, 0.08f), Vector2(0.92f, 0.92f));
    auto* colour = Panel(disc->gameObject(), Color::white(), -1.0f);
    RectTransform* ring = RectTransform::CreateFilling("Ring", root, Vector2(0, 0), Vector2(1, 1));
    Panel(ring->gameObject(), GREY, -1.0f, 3.0f);
    RectTransform* check = Rect("c", root, Vector2(30, 30), Vector2(50, 50));
    auto* checkImage = check->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(checkImage, "AssetBundle/K5_LVN_DCC/UI/check");
    checkImage->raycastTarget = false;
    check->gameObject()->SetActive(false);
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = rim;
    auto* b = root->gameObject()->AddComponent<ColorButton>();
    b->image = colour;
    b->check_mark = check->gameObject();
    b->audioSource = Source(root->gameObject(), "");
    // The click handler captures a Ref and tests it on each click instead of keeping the raw
    // pointer.
    engine::Ref<ColorButton> self(b);
    button->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    return root->gameObject();
}

// The full-size area carries the UIHandMove and the small hand inside it is what moves toward
// target. It starts hidden, and the game's Update hides it again once some paint is down. The hand
// image takes no touches, so it cannot block the painting beneath it.
UIHandMove* PaintHand(engine::Transform* canvas, RectTransform* target) {
    RectTransform* area = RectTransform::CreateFilling("HandHintPaint", canvas, Vector2(0, 0), Vector2(1, 1));
    RectTransform* hand = Rect("Hand", area, Vector2(0, 0), Vector2(96, 96));
    auto* image = hand->gameObject()->AddComponent<engine::Image>();
    image->raycastTarget = false;
    auto* animator = hand->gameObject()->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(UIHandMove::HAND_CONTROLLER));
    auto* move = area->gameObject()->AddComponent<UIHandMove>();
    move->startHidden = true;
    move->handToMove = hand;
    move->handImage = image;
    move->handAnimator = animator;
    move->finalTargetHand = target;
    return move;
}

}  // namespace

void K5_LVN_DCCScene::RegisterTemplates() {
    // The check lets Build run more than once without registering the same name twice.
    if (!engine::ObjectTemplates::Has(BUTTON_BUILDER)) engine::ObjectTemplates::Register(BUTTON_BUILDER, BuildButton);
}

void K5_LVN_DCCScene::Build(engine::Scene) {
    // Comes first so that the name put in the palette's button template below is already known.
    RegisterTemplates();
    const ActivityScene parts = ActivitySceneBuilder::Build();
    parts.camera->backgroundColor = Color(1.0f, 0.93f, 0.86f, 1.0f);
    engine::Transform* canvas = parts.canvasRect.get();

    // The drawing, in the middle: a white sheet, the fill, the paint, the outline on top.
    RectTransform* sheet = Rect("Sheet", canvas, Vector2(-60, 40), Vector2(460, 460));
    Panel(sheet->gameObject(), Color::white(), 40.0f);
    RectTransform* sheetRing = RectTransform::CreateFilling("Ring", sheet, Vector2(0, 0), Vector2(1, 1));
    Panel(sheetRing->gameObject(), GREY, 40.0f, 5.0f);
    // 420 inside a sheet of 460 leaves a margin of 20 on each side, clear of the 5-wide ring.
    RectTransform* area = Rect("Drawer", sheet, Vector2(0, 0), Vector2(420, 420));
    auto* drawer = area->gameObject()->AddComponent<Drawer>();
    drawer->imageHL = Layer("Fill", area, false);
    // Of the three layers just this one takes touches; the outline lies above it and would catch
    // them otherwise.
    drawer->image = Layer("Paint", area, true);
    drawer->imageOutline = Layer("Outline", area, false);
    drawer->audioRight = Source(area->gameObject(), "Sounds/Widgets/burst");
    drawer->audioWrong = Source(area->gameObject(), "Sounds/Effects/water_drop");
    drawer->noise = Source(area->gameObject(), "Sounds/Widgets/scratch");
    // Loops from the start at volume 0, overriding the play-on-awake default of Source, so the
    // scratch stays unheard until something raises the volume.
    drawer->noise->loop = true;
    drawer->noise->volume = 0.0f;
    drawer->noise->playOnAwake = true;

    // The picture card, left.
    RectTransform* cardRect = Rect("Card", canvas, Vector2(-470, 80), Vector2(220, 220));
    Panel(cardRect->gameObject(), Color::white(), 28.0f);
    RectTransform* cardPicture =
        RectTransform::CreateFilling("Picture", cardRect, Vector2(0.08f, 0.08f), Vector2(0.92f, 0.92f));
    auto* cardView = cardPicture->gameObject()->AddComponent<engine::Image>();
    cardView->preserveAspect = true;
    auto* cardAnimator = cardRect->gameObject()->AddComponent<engine::Animator>();
    cardAnimator->SetController(engine::AnimatorController::Load(CARD_CONTROLLER));
    auto* card = cardRect->gameObject()->AddComponent<Card>();
    card->card_view = cardView;
    card->anim = cardAnimator;
    // No clip yet: the game passes the picture's spoken name to the card in NextDrawing.
    card->sound = Source(cardRect->gameObject(), "");
    auto* cardButton = cardRect->gameObject()->AddComponent<engine::Button>();
    cardButton->targetGraphic = cardView;
    engine::Ref<Card> cardRef(card);
    cardButton->onClick.AddListener([cardRef] {
        if (cardRef) cardRef->CardTouch();
    });

    // The percentage bar, right: a grey track, the fill, the label.
    RectTransform* barHolder = Rect("BarHolder", canvas, Vector2(440, -120), Vector2(300, 10));
    RectTransform* bar = Rect("ProgressBar", barHolder, Vector2(0, 0), Vector2(300, 40));
    Panel(bar->gameObject(), Color(0.85f, 0.85f, 0.85f, 1.0f), 18.0f);
    RectTransform* fill = RectTransform::CreateFilling("Fill", bar, Vector2(0, 0), Vector2(1, 1));
    auto* fillImage = fill->gameObject()->AddComponent<engine::Image>();
    fillImage->color = Color(0x16 / 255.0f, 0xCC / 255.0f, 0x90 / 255.0f, 1.0f);
    // The filled type is what makes the fill amount, set by LinearProgressBar from 0 to 1, show as
    // a growing bar.
    fillImage->type = engine::Image::Type::Filled;
    fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage->raycastTarget = false;
    RectTransform* label = RectTransform::CreateFilling("Label", bar, Vector2(0, 0), Vector2(1, 1));
    auto* labelText = label->gameObject()->AddComponent<engine::Text>();
    labelText->alignment = engine::TextAnchor::MiddleCenter;
    labelText->fontSize = 28;
    labelText->raycastTarget = false;
    auto* progress = bar->gameObject()->AddComponent<LinearProgressBar>();
    // Objects are passed rather than components; the bar finds the Image and Text on them in its
    // own Start.
    progress->loadingBar = fill->gameObject();
    progress->textIndicator = label->gameObject();

    // The colour row, below the drawing.
    RectTransform* row = Rect("Palette", canvas, Vector2(-60, -290), Vector2(10, 10));
    auto* palette = row->gameObject()->AddComponent<ColorPalette>();
    palette->canvas = parts.canvasRect;
    palette->bad_audio = parts.wrongSound;
    palette->good_audio = parts.correctSound;
    palette->button = std::make_shared<engine::ObjectTemplate>(
        engine::ObjectTemplate{"ColorButton", nlohmann::json{{"prefab", BUTTON_BUILDER}}});
    // Splits a 0xRRGGBB number into channels: 0x2F7DF6 gives 47, 125 and 246, or about 0.18, 0.49
    // and 0.96.
    auto rgb = [](int hex) {
        return Color(((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, 1.0f);
    };
    // The position in this list is the colour id used by the pictures, so reordering it changes
    // the answers: dolphin asks for 0, Blue, and sun for 5, Yellow. The names also matter, as the
    // game lowercases them to look up the word on the banner.
    palette->colors = {
        {"Blue", rgb(0x2F7DF6), nullptr},   {"Red", rgb(0xF03A3A), nullptr},   {"Orange", rgb(0xFF8A1F), nullptr},
        {"Purple", rgb(0x9B4DDB), nullptr}, {"Green", rgb(0x2FB84F), nullptr}, {"Yellow", rgb(0xFFD21F), nullptr},
        {"Brown", rgb(0x8D5A2B), nullptr},  {"Black", rgb(0x2A2A2A), nullptr},
    };

    // The touch blocker over everything, on until the first instruction ends.
    RectTransform* blockRect = RectTransform::CreateFilling("Blocker", canvas, Vector2(0, 0), Vector2(1, 1));
    auto* blocker = blockRect->gameObject()->AddComponent<engine::Image>();
    // Alpha 0 keeps it invisible; it is there for touches alone.
    blocker->color = Color(1, 1, 1, 0);

    // Created after the blocker, so the hand shows above it. This hint points at the drawing area,
    // while the standard one below points at the colour row.
    UIHandMove* paintHand = PaintHand(canvas, area);
    if (parts.handHint) parts.handHint->finalTargetHand = row;

    GameObject* go = GameObject::Create(K5_LVN_DCC::CODE);
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<K5_LVN_DCC>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->handHindPaint = paintHand;
    game->audioSource = parts.audioSource;
    game->blocker = blocker;
    game->progressBar = progress;
    game->card = card;
    game->palette = palette;
    game->drawer = drawer;
    // Activated last because the game tests its references for null before use: one assigned too
    // late would not crash, but its part of the set-up would be skipped silently.
    go->SetActive(true);
}

}  // namespace vandoria
