/*
 * Builds the whole story scene in code: the shared activity parts, the Story player, the page,
 * title, end and keyword views, and four question screens above them. Small helpers make panels,
 * labels, icons and round buttons, while the option functions are handed to the screens as
 * factories to be called with a container. Build creates the player and the story view inactive,
 * fills in their references, and activates them last, so neither starts half wired. Taps travel
 * from the buttons through Ref-checked handlers to Story, UIStory or the question screen
 * concerned. Siblings created later are drawn over earlier ones, so the order of creation is also
 * the stacking order.
 */
#include "rewards/stories/scene/StoryScene.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "core/data/DataManager.h"
#include "rewards/stories/Story.h"
#include "rewards/stories/UIStory.h"
#include "rewards/stories/UIStoryBar.h"
#include "rewards/stories/questions/UIStoryQuestion.h"
#include "rewards/stories/questions/UIStoryQuestionMulti.h"
#include "rewards/stories/questions/UIStoryQuestionOrdering.h"
#include "rewards/stories/widgets/UIButtonNextStory.h"
#include "rewards/stories/widgets/UICardOrderSequence.h"
#include "rewards/stories/widgets/UIOptionMultipleSelection.h"
#include "rewards/stories/widgets/UIOptionOrderSequence.h"
#include "ui/effects/AnimateScalePopUp.h"
#include "ui/helpers/CentredRect.h"
#include "ui/options/OptionTextual.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/StaticGridLayout.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* ARROW_NEXT = "UI/Houses/arrow_play";
constexpr const char* ARROW_BACK = "UI/TopBar/icon_back_arrow";
constexpr const char* CHECK = "Images/Cards/NumberCards/checkmark";
// Used both as the wrong mark on an option and as the close button of the keyword window, each
// time tinted white.
constexpr const char* CROSS = "UI/Panels/button_close";
constexpr const char* PAGE_TURN_CLIP = "Sounds/Story/page_turn";
constexpr const char* BUBBLE_CLIP = "Sounds/Story/bubble";

// Shared by the camera's clear colour, the page background, the question screens and the end view,
// so no seam shows between them.
const Color CREAM(1.0f, 0.98f, 0.93f, 1.0f);
const Color GREEN(0.0f, 0.835f, 0.576f, 1.0f);  // the naturalistic colour
const Color SKY(0.196f, 0.796f, 0.957f, 1.0f);  // the interpersonal colour, for neutral accents
const Color INK(0.23f, 0.23f, 0.29f, 1.0f);
const Color GREY(0.545f, 0.545f, 0.545f, 1.0f);
const Color TRACK(0.88f, 0.88f, 0.88f, 1.0f);

// The anchors are fractions of the parent. Where min and max are equal on an axis the rect has no
// extent of its own there, and the caller must give it one with SetSizeDelta or the offsets.
RectTransform* Fill(const std::string& name, RectTransform* parent, Vector2 min = Vector2(0, 0),
                    Vector2 max = Vector2(1, 1)) {
    return RectTransform::CreateFilling(name, parent, min, max);
}

engine::Image* Icon(RectTransform* r, const char* sprite, Color colour = Color::white()) {
    auto* img = r->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(img, sprite);
    img->preserveAspect = true;
    img->color = colour;
    // The icon takes no taps, so a tap on it reaches the panel behind.
    img->raycastTarget = false;
    return img;
}

// The requested size is also the upper limit for best-fit text, which may shrink down to 18. A
// size below 18 would turn that range upside down.
engine::Text* Label(RectTransform* r, int size, Color colour,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    auto* t = AddBoldLabel(r, size, colour, align);
    t->resizeTextMinSize = 18;
    t->resizeTextMaxSize = size;
    return t;
}

engine::RichText* Rich(RectTransform* r, float size, engine::TextAnchor align) {
    auto* t = r->gameObject()->AddComponent<engine::RichText>();
    t->fontSize = size;
    t->color = INK;
    t->alignment = align;
    // Unlike the icons, this text is a tap target, so it also stops taps from reaching what lies
    // behind it.
    t->raycastTarget = true;
    return t;
}

// A round button with an icon; `onClick` runs on a tap.
engine::Button* RoundButton(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 at, float size,
                            Color colour, const char* icon, Color iconColour, std::function<void()> onClick,
                            engine::Image** iconOut = nullptr) {
    RectTransform* r = CreateAnchoredRect(name, parent, anchor, Vector2(size, size), at);
    // Half the size as corner radius turns the square into a circle: 120 wide gives a radius of
    // 60.
    auto* bg = AddRoundedPanel(r, colour, size / 2.0f, true);
    bg->borderWidth = 0.0f;
    auto* button = r->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = bg;
    // An empty function adds no listener.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // The icon covers the middle 56 percent, about 67 units of a 120 button.
    engine::Image* glyph = Icon(Fill("Icon", r, Vector2(0.22f, 0.22f), Vector2(0.78f, 0.78f)), icon, iconColour);
    // Handed out for callers that need the glyph itself, such as those that pass it on to be
    // recoloured.
    if (iconOut) *iconOut = glyph;
    return button;
}

// The confirm button of the multi and ordering screens.
UIButtonNextStory* ConfirmButton(RectTransform* screen, std::function<void()> onClick) {
    engine::Image* arrow = nullptr;
    engine::Button* button = RoundButton("ButtonNext", screen, Vector2(1, 0), Vector2(-96, 96), 120, GREY, ARROW_NEXT,
                                         Color::white(), std::move(onClick), &arrow);
    GameObject* go = button->gameObject();
    auto* next = go->AddComponent<UIButtonNextStory>();
    // Finds the panel that RoundButton has just added to the same object.
    next->background = go->GetComponent<engine::RoundedImage>();
    next->arrow = arrow;
    // The field is called blue, but the colour it gets here is green.
    next->blue = GREEN;
    next->grey = GREY;
    next->anim = go->AddComponent<AnimateScalePopUp>();
    next->canvas = go->AddComponent<engine::CanvasGroup>();
    // Together with the grey colour this is the closed state: no tap reaches the button while its
    // group blocks no raycasts.
    next->canvas->blocksRaycasts = false;
    return next;
}

RectTransform* Screen(const std::string& name, RectTransform* canvas) {
    RectTransform* r = Fill(name, canvas);
    AddRoundedPanel(r, CREAM, 0.0f, true);  // takes the taps meant for what lies below
    return r;
}

engine::AudioSource* Source(GameObject* go) {
    auto* s = go->AddComponent<engine::AudioSource>();
    // Without this a source that has a clip would sound as soon as its object becomes active.
    s->playOnAwake = false;
    return s;
}

// ---- templates ----

OptionTextual* SimpleOption(RectTransform* container) {
    RectTransform* r = CreateAnchoredRect("Option", container, Vector2(0.5f, 1.0f), Vector2(420, 70), Vector2(0, 0));
    GameObject* go = r->gameObject();
    auto* bar = AddRoundedPanel(r, Color::white(), 24.0f, true);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = bar;
    // Spans 80 percent of the height on the left edge: 56 of 70, equal to the width set below, so
    // a radius of 28 makes it round. Another option height needs another width and radius.
    RectTransform* circle = Fill("Circle", r, Vector2(0.0f, 0.1f), Vector2(0.0f, 0.9f));
    circle->SetSizeDelta(Vector2(56, 0));
    circle->SetAnchoredPosition(Vector2(40, 0));
    auto* circleImage = AddRoundedPanel(circle, SKY, 28.0f);
    auto* letter = Label(Fill("Letter", circle), 32, Color::white());
    RectTransform* textRect = Fill("Text", r);
    // The insets leave room for the letter circle on the left and the checkmark on the right.
    textRect->SetOffsetMin(Vector2(84, 4));
    textRect->SetOffsetMax(Vector2(-60, -4));
    auto* text = Label(textRect, 36, INK, engine::TextAnchor::MiddleLeft);
    RectTransform* check = CreateAnchoredRect("Checkmark", r, Vector2(1.0f, 0.5f), Vector2(48, 48), Vector2(-32, 0));
    Icon(check, CHECK);
    // Hidden through its alpha, not by deactivating it, so the object stays active and can be
    // faded in. With raycasts off it never takes a tap from the option.
    auto* checkGroup = check->gameObject()->AddComponent<engine::CanvasGroup>();
    checkGroup->alpha = 0.0f;
    checkGroup->blocksRaycasts = false;
    auto* option = go->AddComponent<OptionTextual>();
    option->text = text;
    option->letterOption = letter;
    option->imageBar = bar;
    option->imageCircle = circleImage;
    option->checkmark = checkGroup;
    option->colorTextNormal = INK;
    option->hideBanner = false;
    // The handler holds a Ref and tests it before use, as do the other handlers in this scene,
    // instead of trusting a bare pointer.
    Ref<OptionTextual> o(option);
    button->onClick.AddListener([o] {
        if (o) o->Touch();
    });
    return option;
}

// Check and cross sit in the same corner, so only one should be active at a time; both start
// inactive. Working on the common form type lets text and picture options share this.
void Marks(RectTransform* r, UIOptionMultipleSelectionForm* option) {
    RectTransform* check = CreateAnchoredRect("Check", r, Vector2(1, 1), Vector2(48, 48), Vector2(-30, -30));
    option->symbol_checkmark = Icon(check, CHECK);
    check->gameObject()->SetActive(false);
    RectTransform* cross = CreateAnchoredRect("Cross", r, Vector2(1, 1), Vector2(44, 44), Vector2(-30, -30));
    option->symbol_equis = Icon(cross, CROSS);
    cross->gameObject()->SetActive(false);
}

// Works for an option type with background, button and Touch. The background must be set before
// the call, because it becomes the button's target graphic.
template <class T>
engine::Button* OptionButton(RectTransform* r, T* option) {
    auto* button = r->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = option->background;
    option->button = button;
    Ref<T> o(option);
    button->onClick.AddListener([o] {
        if (o) o->Touch();
    });
    return button;
}

UIOptionMultipleSelectionText* TextOption(RectTransform* container) {
    RectTransform* r = CreateAnchoredRect("OptionText", container, Vector2(0.5f, 0.5f), Vector2(300, 200), Vector2(0, 0));
    auto* option = r->gameObject()->AddComponent<UIOptionMultipleSelectionText>();
    option->background = AddRoundedPanel(r, Color::white(), 24.0f, true);
    option->green = GREEN;
    option->grey = GREY;
    // Here the field called blue gets the ink colour.
    option->blue = INK;
    RectTransform* ring = CreateAnchoredRect("Ring", r, Vector2(0, 0.5f), Vector2(48, 48), Vector2(40, 0));
    option->ring_border = AddRoundedPanel(ring, GREY, 24.0f);
    // Three nested circles form a radio button. Of the 48 wide ring the fill takes 76 percent,
    // about 36.5, and the point 40 percent, about 19; radii of 19 and 10 are therefore enough to
    // round them. The two fixed radii must change with the ring's size.
    option->ring_fill = AddRoundedPanel(Fill("Fill", ring, Vector2(0.12f, 0.12f), Vector2(0.88f, 0.88f)), Color::white(), 19.0f);
    option->ring_point = AddRoundedPanel(Fill("Point", ring, Vector2(0.3f, 0.3f), Vector2(0.7f, 0.7f)), Color::white(), 10.0f);
    RectTransform* textRect = Fill("Text", r);
    textRect->SetOffsetMin(Vector2(76, 8));
    textRect->SetOffsetMax(Vector2(-20, -8));
    option->textOption = Label(textRect, 36, INK, engine::TextAnchor::MiddleLeft);
    Marks(r, option);
    OptionButton(r, option);
    // Called last, when the background, ring, text, marks and button are all in place to be
    // styled.
    option->SetNormal();
    return option;
}

UIOptionMultipleSelectionImage* ImageOption(RectTransform* container) {
    RectTransform* r = CreateAnchoredRect("OptionImage", container, Vector2(0.5f, 0.5f), Vector2(300, 200), Vector2(0, 0));
    auto* option = r->gameObject()->AddComponent<UIOptionMultipleSelectionImage>();
    option->background = AddRoundedPanel(r, Color::white(), 24.0f, true);
    option->green = GREEN;
    option->grey = GREY;
    RectTransform* picture = Fill("Picture", r);
    // The margin of 14 leaves the background visible as a frame around the picture.
    picture->SetOffsetMin(Vector2(14, 14));
    picture->SetOffsetMax(Vector2(-14, -14));
    option->image = picture->gameObject()->AddComponent<engine::Image>();
    option->image->preserveAspect = true;
    option->image->raycastTarget = false;
    // Created after the picture so that it is drawn over its corner.
    RectTransform* circle = CreateAnchoredRect("Circle", r, Vector2(0, 1), Vector2(40, 40), Vector2(28, -28));
    option->circleSelected = AddRoundedPanel(circle, GREY, 20.0f);
    Marks(r, option);
    OptionButton(r, option);
    option->SetNormal();
    return option;
}

// ---- screens ----

UIStoryQuestion* BuildSimpleScreen(RectTransform* canvas, const ActivityScene& parts) {
    RectTransform* screen = Screen("UIStoryQuestion", canvas);
    GameObject* go = screen->gameObject();
    auto* q = go->AddComponent<UIStoryQuestion>();
    q->optionsContainer =
        CreateAnchoredRect("Options", screen, Vector2(0.5f, 1.0f), Vector2(1000, 320), Vector2(0, -320), Vector2(0.5f, 1.0f));
    // The function itself is stored, not a built option. This screen gets no confirm button,
    // unlike the multi and ordering ones.
    q->optionPrefab = SimpleOption;
    q->audioSource = Source(go);
    // The right and wrong sounds come from the shared activity parts, so all question screens play
    // through the same two sources.
    q->audioRight = parts.correctSound;
    q->audioWrong = parts.wrongSound;
    return q;
}

// Serves both the text and the picture screen. They differ only in name and in which option
// factory is set; the other factory stays empty, so a screen can make options of its own kind
// only.
UIStoryQuestionMulti* BuildMultiScreen(const std::string& name, RectTransform* canvas, const ActivityScene& parts,
                                       bool pictures) {
    RectTransform* screen = Screen(name, canvas);
    GameObject* go = screen->gameObject();
    auto* q = go->AddComponent<UIStoryQuestionMulti>();
    RectTransform* container = Fill("Options", screen, Vector2(0.0f, 0.18f), Vector2(1.0f, 0.74f));
    auto* grid = container->gameObject()->AddComponent<StaticGridLayout>();
    // Two by two gives four cells.
    grid->cols = 2;
    grid->rows = 2;
    grid->padding = 10.0f;
    q->optionsContainer = container;
    if (pictures)
        q->optionPrefabImage = ImageOption;
    else
        q->optionPrefabText = TextOption;
    q->audioSource = Source(go);
    q->wrongAudio = parts.wrongSound;
    q->rightAudio = parts.correctSound;
    // The button lives under the screen it calls, so its handler refers back through a Ref.
    Ref<UIStoryQuestionMulti> self(q);
    q->buttonNext = ConfirmButton(screen, [self] {
        if (self) self->TouchButtonNext();
    });
    return q;
}

// Builds the full set of slots and cards once; the screen later shows as many as the question
// needs. Each slot is a direct child of the slots container, and each card sits one level down, in
// a home of the cards container. The screen looks for one component under each direct child, so an
// extra child holding a second card would not be noticed.
UIStoryQuestionOrdering* BuildOrderingScreen(RectTransform* canvas, const ActivityScene& parts) {
    RectTransform* screen = Screen("UIStoryQuestionOrdering", canvas);
    GameObject* go = screen->gameObject();
    auto* q = go->AddComponent<UIStoryQuestionOrdering>();
    q->audioSource = Source(go);
    q->wrongAudio = parts.wrongSound;
    q->rightAudio = parts.correctSound;
    RectTransform* slots = Fill("Slots", screen, Vector2(0.0f, 0.24f), Vector2(1.0f, 0.74f));
    auto* grid = slots->gameObject()->AddComponent<StaticGridLayout>();
    grid->cols = 1;
    // The starting value for a full set; the screen lowers it to suit each question.
    grid->rows = StoryScene::ORDERING_SLOTS;
    grid->padding = 5.0f;
    // An arrangement by the grid itself at start could undo the screen's shuffle.
    grid->arrangeOnStart = false;  // the screen arranges them
    q->optionsContainer = slots;
    RectTransform* cards = Fill("Cards", screen, Vector2(0.0f, 0.04f), Vector2(1.0f, 0.2f));
    q->cardsContainer = cards;
    for (int i = 0; i < StoryScene::ORDERING_SLOTS; ++i) {
        RectTransform* r =
            CreateAnchoredRect("Slot " + std::to_string(i), slots, Vector2(0.5f, 0.5f), Vector2(600, 70), Vector2(0, 0));
        auto* slot = r->gameObject()->AddComponent<UIOptionOrderSequence>();
        slot->background = AddRoundedPanel(r, Color::white(), 20.0f, true);
        slot->green = GREEN;
        slot->blue = INK;
        slot->button = r->gameObject()->AddComponent<engine::Button>();
        slot->button->targetGraphic = slot->background;
        Ref<UIOptionOrderSequence> s(slot);
        slot->button->onClick.AddListener([s] {
            if (s) s->Touch();
        });
        // Same size as a card, 64 by 64. A dropped card is parented to this place instead of to
        // the slot's root.
        RectTransform* place = CreateAnchoredRect("CardSlot", r, Vector2(0.0f, 0.5f), Vector2(64, 64), Vector2(44, 0));
        AddRoundedPanel(place, TRACK, 14.0f);
        slot->cardSlot = place;
        RectTransform* textRect = Fill("Text", r);
        textRect->SetOffsetMin(Vector2(90, 4));
        textRect->SetOffsetMax(Vector2(-12, -4));
        slot->text = Label(textRect, 30, INK, engine::TextAnchor::MiddleLeft);

        // Centres the row around zero: four homes would stand at -195, -65, 65 and 195, five at
        // -260 to 260. Dividing by 2.0f keeps the half step that an even count needs. A step of
        // 130 leaves 46 between homes 84 wide.
        const float x = (static_cast<float>(i) - (StoryScene::ORDERING_SLOTS - 1) / 2.0f) * 130.0f;
        RectTransform* home =
            CreateAnchoredRect("Home " + std::to_string(i), cards, Vector2(0.5f, 0.5f), Vector2(84, 84), Vector2(x, 0));
        AddRoundedPanel(home, TRACK, 18.0f);
        // The card starts inside its home, which is slightly larger and stays visible as an empty
        // place while the card is away.
        RectTransform* c = CreateAnchoredRect("Card", home, Vector2(0.5f, 0.5f), Vector2(64, 64), Vector2(0, 0));
        auto* card = c->gameObject()->AddComponent<UICardOrderSequence>();
        card->background = AddRoundedPanel(c, GREEN, 14.0f, true);
        card->green = GREEN;
        card->text = Label(Fill("Number", c), 40, Color::white());
        card->audioSource = Source(c->gameObject());
        // Where the card returns for a new question, or when another card that came from no slot
        // pushes it out.
        card->referenceSlot = home;
    }
    Ref<UIStoryQuestionOrdering> self(q);
    q->buttonNext = ConfirmButton(screen, [self] {
        if (self) self->TouchButtonNext();
    });
    return q;
}

}  // namespace

// Only stores Build under the scene's name; nothing is created until the scene is opened.
void StoryScene::Register() { engine::SceneRegistry::Register(NAME, Build); }

void StoryScene::Build(engine::Scene) {
    ActivitySceneBuilder::Options options;
    // Needed for parts.handHint, which goes to the story view further down.
    options.withHandHint = true;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    RectTransform* canvas = parts.canvasRect.get();
    // What the canvas leaves uncovered shows the same cream as the pages.
    parts.camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    parts.camera->backgroundColor = CREAM;

    GameObject* player = GameObject::Create("Story");
    player->SetActive(false);  // its references first
    auto* story = player->AddComponent<Story>();
    // One Ref shared by all the handlers below that call Story.
    Ref<Story> s(story);

    // The story screen.
    RectTransform* root = Fill("UIStory", canvas);
    // Kept inactive until the references are set, like the player.
    root->gameObject()->SetActive(false);
    auto* ui = root->gameObject()->AddComponent<UIStory>();
    AddRoundedPanel(Fill("Background", root), CREAM, 0.0f);

    RectTransform* pageView = Fill("PageView", root);
    // Picture and text box start with the same size and place. UIStory receives both, and setting
    // them apart is left to whoever holds those references.
    RectTransform* picture =
        CreateAnchoredRect("ImagePage", pageView, Vector2(0.5f, 1.0f), Vector2(600, 480), Vector2(0, 0), Vector2(0.5f, 1.0f));
    ui->imagePage = picture->gameObject()->AddComponent<engine::RawImage>();
    ui->imagePage->raycastTarget = false;
    RectTransform* textArea =
        CreateAnchoredRect("TextPage", pageView, Vector2(0.5f, 1.0f), Vector2(600, 480), Vector2(0, 0), Vector2(0.5f, 1.0f));
    AddRoundedPanel(textArea, Color::white(), 28.0f);
    ui->textPage = textArea;
    RectTransform* pageTextRect = Fill("PageText", textArea);
    pageTextRect->SetOffsetMin(Vector2(28, 20));
    pageTextRect->SetOffsetMax(Vector2(-28, -20));
    story->pageText = Rich(pageTextRect, 36.0f, engine::TextAnchor::UpperLeft);

    RectTransform* titleView = Fill("TitleView", root);
    RectTransform* frame = CreateAnchoredRect("TitleFrame", titleView, Vector2(0.5f, 0.5f), Vector2(720, 440), Vector2(0, 100));
    AddRoundedPanel(frame, Color::white(), 28.0f);
    RectTransform* titlePicture = Fill("TitleImage", frame);
    titlePicture->SetOffsetMin(Vector2(14, 14));
    titlePicture->SetOffsetMax(Vector2(-14, -14));
    story->titleImage = titlePicture->gameObject()->AddComponent<engine::Image>();
    story->titleImage->preserveAspect = true;
    story->titleImage->raycastTarget = false;
    // Between the picture's frame and the begin button, shrunk to one line when long.
    story->titleText = Rich(Fill("TitleText", titleView, Vector2(0.08f, 0.235f), Vector2(0.92f, 0.345f)), 56.0f,
                            engine::TextAnchor::MiddleCenter);
    story->titleText->enableAutoSizing = true;
    story->titleText->fontSizeMin = 28.0f;
    story->titleText->fontSizeMax = 56.0f;
    // Hidden at first; Story gets it as a separate view next to the page view.
    titleView->gameObject()->SetActive(false);

    // The progress bar along the bottom edge, the page buttons above it.
    RectTransform* barRect = Fill("StoryBar", root, Vector2(0.06f, 0.0f), Vector2(0.94f, 0.0f));
    barRect->SetPivot(Vector2(0.5f, 0.0f));
    barRect->SetSizeDelta(Vector2(0, 40));
    // Starts at the bar's hidden height, so the bar is out of sight until it is moved.
    barRect->SetAnchoredPosition(Vector2(0, UIStoryBar::HIDDEN_Y));
    auto* bar = barRect->gameObject()->AddComponent<UIStoryBar>();
    // The middle 40 percent of a 40 high bar is 16, and the radius of 8 rounds its ends fully.
    RectTransform* track = Fill("Track", barRect, Vector2(0.0f, 0.3f), Vector2(1.0f, 0.7f));
    AddRoundedPanel(track, TRACK, 8.0f);
    // Anchored to the left edge with the pivot there too, so a larger width grows to the right
    // only. It starts at zero width, an empty bar.
    RectTransform* fill = Fill("Fill", track, Vector2(0, 0), Vector2(0, 1));
    fill->SetPivot(Vector2(0.0f, 0.5f));
    fill->SetSizeDelta(Vector2(0, 0));
    AddRoundedPanel(fill, GREEN, 8.0f);
    bar->rectBarRange = track;
    bar->rectBarFilled = fill;
    ui->barStory = bar;

    RectTransform* bottom = Fill("BarBottom", root, Vector2(0, 0), Vector2(1, 0));
    bottom->SetPivot(Vector2(0.5f, 0.0f));
    bottom->SetSizeDelta(Vector2(0, 130));
    // The pivot is at the lower edge, so the strip spans 40 to 170 and begins exactly where the 40
    // high progress bar ends once that stands at the bottom.
    bottom->SetAnchoredPosition(Vector2(0, 40));
    ui->barBottom = bottom;
    ui->buttonBack =
        RoundButton("ButtonBack", bottom, Vector2(0, 0.5f), Vector2(96, 0), 104, Color::white(), ARROW_BACK, GREEN,
                    [s] {
                        if (s) s->GoPrevPage();
                    })
            ->gameObject();
    engine::Image* nextArrow = nullptr;
    engine::Button* next = RoundButton(
        "ButtonNext", bottom, Vector2(1, 0.5f), Vector2(-96, 0), 104, Color::white(), ARROW_NEXT, GREEN,
        [s] {
            if (s) s->GoNextPage();
        },
        &nextArrow);
    ui->buttonNext = next->gameObject();
    ui->arrowButtonNext = nextArrow;
    ui->animButtonNext = next->gameObject()->AddComponent<AnimateScalePopUp>();
    // The normal colours repeat what RoundButton was given above, white with a green arrow. The
    // touch pair is the reverse, and a change to one place has to be made in the other.
    ui->colorButtonNormal = Color::white();
    ui->colorButtonTouch = GREEN;
    ui->colorArrowNormal = GREEN;
    ui->colorArrowWhite = Color::white();
    // Calls the same GoNextPage as the next button and the finish button, so what the tap leads to
    // is decided in Story, not by the button.
    ui->buttonBegin =
        RoundButton("ButtonBegin", root, Vector2(0.5f, 0.0f), Vector2(0, 110), 140, GREEN, ARROW_NEXT, Color::white(),
                    [s] {
                        if (s) s->GoNextPage();
                    })
            ->gameObject();
    ui->handHint = parts.handHint;

    // The end view: three keyword cards, the ending's text, "again" and "finish".
    RectTransform* endView = Fill("EndView", root);
    // Takes taps, so the page and its buttons underneath cannot be reached while the ending shows.
    AddRoundedPanel(endView, CREAM, 0.0f, true);
    // Both anchors and both offsets are equal, which makes the row a single point 128 below the
    // top centre. The cards are placed around that point.
    RectTransform* cardsRow = Fill("Cards", endView, Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    cardsRow->SetOffsetMin(Vector2(0, -128));
    cardsRow->SetOffsetMax(Vector2(0, -128));
    for (int i = 0; i < END_CARDS; ++i) {
        // Subtracting 1 centres a row of three: the cards stand at -130, 0 and 130. A different
        // END_CARDS needs a different offset here.
        RectTransform* c = CreateAnchoredRect("Card " + std::to_string(i), cardsRow, Vector2(0.5f, 0.5f), Vector2(110, 110),
                               Vector2((static_cast<float>(i) - 1.0f) * 130.0f, 0));
        AddRoundedPanel(c, Color::white(), 16.0f);
        RectTransform* inner = Fill("Image", c);
        inner->SetOffsetMin(Vector2(8, 8));
        inner->SetOffsetMax(Vector2(-8, -8));
        auto* card = c->gameObject()->AddComponent<UIStoryCardFinalView>();
        card->image = inner->gameObject()->AddComponent<engine::RawImage>();
        card->image->raycastTarget = false;
    }
    ui->endViewCards = cardsRow;
    RectTransform* endTextRect = Fill("EndText", endView, Vector2(0.1f, 0.3f), Vector2(0.9f, 0.62f));
    ui->endText = Label(endTextRect, 40, INK);
    // Turns on fitting within the range set by Label, so a long ending shrinks from 40 towards 18
    // to stay in its box.
    ui->endText->resizeTextForBestFit = true;
    RoundButton("Again", endView, Vector2(0.5f, 0.0f), Vector2(-120, 120), 120, Color::white(), ARROW_BACK, GREEN, [s] {
        if (s) s->ResetStory();
    });
    RoundButton("Finish", endView, Vector2(0.5f, 0.0f), Vector2(120, 120), 120, GREEN, ARROW_NEXT, Color::white(), [s] {
        if (s) s->GoNextPage();
    });
    ui->endView = endView->gameObject();
    // Hidden only after its contents are complete; UIStory holds the object to show it later.
    endView->gameObject()->SetActive(false);

    // The keyword window over everything of the page.
    RectTransform* backdrop = Fill("KeywordView", root);
    // The dim layer covers the whole page and takes its taps; through the button below, a tap on
    // it closes the window.
    AddRoundedPanel(backdrop, Color(0.0f, 0.0f, 0.0f, 0.45f), 0.0f, true);
    Ref<UIStory> u(ui);
    auto* close = backdrop->gameObject()->AddComponent<engine::Button>();
    close->onClick.AddListener([u] {
        if (u) u->HideKeyWordView();
    });
    ui->cgKeywordView = backdrop->gameObject()->AddComponent<engine::CanvasGroup>();
    // A sibling after the backdrop, not a child, so it is drawn above and its group can fade
    // independently. It has no graphic of its own, which lets taps beside the window fall through
    // to the backdrop.
    RectTransform* content = Fill("KeywordContent", root);
    ui->cgContainerKeryword = content->gameObject()->AddComponent<engine::CanvasGroup>();
    RectTransform* window = CreateAnchoredRect("WindowsKeyword", content, Vector2(0.5f, 1.0f), Vector2(560, 460), Vector2(0, -400));
    // Takes taps itself, so touching the window does not count as touching the backdrop and close
    // it.
    AddRoundedPanel(window, Color::white(), 32.0f, true);
    RectTransform* kwPicture = Fill("ImgKeyword", window, Vector2(0.06f, 0.24f), Vector2(0.94f, 0.94f));
    ui->imgKeyword = kwPicture->gameObject()->AddComponent<engine::RawImage>();
    ui->imgKeyword->raycastTarget = false;
    ui->textKeyword = Label(Fill("TextKeyword", window, Vector2(0.05f, 0.02f), Vector2(0.95f, 0.22f)), 48, GREEN);
    RoundButton("Close", window, Vector2(1, 1), Vector2(-20, -20), 72, Color::white(), CROSS, Color::white(), [u] {
        if (u) u->HideKeyWordView();
    });
    ui->windowsKeyword = window;
    // Starts the window closed. The call has to follow the assignments above, which give the view
    // its groups, picture, text and window.
    ui->HideKeyWordView();

    // The question screens, over the story screen.
    story->uiQuestion = BuildSimpleScreen(canvas, parts);
    story->uiQuestionMulti = BuildMultiScreen("UIStoryQuestionMulti", canvas, parts, false);
    story->uiQuestionMultiImage = BuildMultiScreen("UIStoryQuestionMultiImage", canvas, parts, true);
    story->uiQuestionOrdering = BuildOrderingScreen(canvas, parts);
    // Only the screen objects are switched off; their contents stay complete and ready for Show.
    for (GameObject* screen : {story->uiQuestion->gameObject(), story->uiQuestionMulti->gameObject(),
                               story->uiQuestionMultiImage->gameObject(), story->uiQuestionOrdering->gameObject()})
        screen->SetActive(false);

    story->ui = ui;
    story->pageView = pageView->gameObject();
    story->titleView = titleView->gameObject();
    // Four separate sources on one object, so a page turn or bubble sound does not replace the
    // clip of the narration or of a keyword.
    story->audioSource = Source(player);
    story->keywordAudioSource = Source(player);
    story->bubbleSound = Source(player);
    story->passPageSound = Source(player);
    story->passPageSound->clip = engine::LoadAudioClip(PAGE_TURN_CLIP);
    story->bubbleSound->clip = engine::LoadAudioClip(BUBBLE_CLIP);
    story->wordColor = Color(0.0f, 0.52f, 0.36f, 1.0f);
    // Partly transparent, so what lies behind a mark still shows through.
    story->markColor = Color(1.0f, 0.87f, 0.35f, 0.75f);
    // Run on its own (no bundle manager), the scene keeps the language already chosen.
    if (DataManager::lang != LANGUAGE::_null) story->testLang = DataManager::lang;
    // The view is activated before the player, so Story starts with its UI already active. All
    // references have to be set above these two lines.
    root->gameObject()->SetActive(true);
    player->SetActive(true);
}

}  // namespace vandoria
