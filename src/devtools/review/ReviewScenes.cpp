/*
 * Builds the two review screens in code and gives their builders to the scene registry. Each
 * builder makes a canvas and a root object, switches the root off, adds the review component,
 * fills its references with new widgets and switches the root on last. The components then wire
 * their own listeners to those references as they wake or start. Mark, copy and clear are the
 * exception: the story builder connects them itself.
 */
#include "devtools/review/ReviewScenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RoundedImage.h"

#include "devtools/DevUi.h"
#include "devtools/review/StoryAudioTest.h"

namespace vandoria {

using namespace engine;
using namespace devui;

void ReviewScenes::Register() {
    // A name already registered is left alone, so a repeated call changes nothing.
    if (!SceneRegistry::Has(ARAB)) SceneRegistry::Register(ARAB, BuildArab);
    if (!SceneRegistry::Has(STORY_AUDIO)) SceneRegistry::Register(STORY_AUDIO, BuildStoryAudio);
}

void ReviewScenes::BuildArab(Scene) {
    RectTransform* canvas = Canvas("ArabTestCanvas");
    RectTransform* root = Area("ArabTestScene", canvas, Vector2(0, 0), Vector2(1, 1));
    // Kept inactive while it is built: Awake adds listeners only to references already set, so
    // waking as soon as the component is added would leave the buttons and drop-down without any.
    root->gameObject()->SetActive(false);
    auto* review = root->gameObject()->AddComponent<ArabTestScene>();
    // Copied as the scene is built, so a report has to be chosen before the scene loads; Start
    // then writes it.
    review->reportToExport = arabReport;
    // Left without options here, since Start fills it with the names of the sections it reads.
    review->uiDropi18 = DropDown("DropdownSection", root, Vector2(0.3f, 0.86f), Vector2(0.7f, 0.96f));
    RectTransform* card = Area("Card", root, Vector2(0.05f, 0.25f), Vector2(0.95f, 0.82f));
    auto* face = card->gameObject()->AddComponent<RoundedImage>();
    face->color = Color::white();
    face->round = false;
    face->radius = 24;
    face->raycastTarget = false;
    // The anchors are fractions of the card, not of the root: the left edge lies at 0.05 + 0.03 x
    // 0.9 = 0.077 of the root's width.
    RectTransform* currentRect = Area("TextCurrent", card, Vector2(0.03f, 0.05f), Vector2(0.97f, 0.95f));
    auto* current = currentRect->gameObject()->AddComponent<RichText>();
    current->fontSize = 44;
    current->alignment = TextAnchor::MiddleCenter;
    current->color = devui::INK;
    current->raycastTarget = false;
    review->uiTextCurrent = current;
    review->uiTextRef = Label("TextRef", root, Vector2(0.05f, 0.14f), Vector2(0.6f, 0.23f), 26, TextAnchor::MiddleLeft);
    review->uiTextPage =
        Label("TextPage", root, Vector2(0.6f, 0.14f), Vector2(0.95f, 0.23f), 26, TextAnchor::MiddleRight);
    review->uiBtnPrev = PushButton("ButtonPrev", root, Vector2(0.05f, 0.02f), Vector2(0.3f, 0.12f), "<");
    review->uiBtnNext = PushButton("ButtonNext", root, Vector2(0.7f, 0.02f), Vector2(0.95f, 0.12f), ">");
    // Has to stay the last step, once every reference that Awake and Start use is in place.
    root->gameObject()->SetActive(true);
}

void ReviewScenes::BuildStoryAudio(Scene) {
    RectTransform* canvas = Canvas("StoryAudioCanvas");
    RectTransform* root = Area("StoryAudioTest", canvas, Vector2(0, 0), Vector2(1, 1));
    root->gameObject()->SetActive(false);
    auto* review = root->gameObject()->AddComponent<StoryAudioTest>();
    review->audioSource = root->gameObject()->AddComponent<AudioSource>();
    // Playback is left to the component, which sets the clip for the current item before it plays.
    review->audioSource->playOnAwake = false;
    review->storyDropdown = DropDown("DropdownStory", root, Vector2(0.03f, 0.87f), Vector2(0.6f, 0.97f));
    review->langDropdown = DropDown("DropdownLanguage", root, Vector2(0.63f, 0.87f), Vector2(0.8f, 0.97f));
    // Start adds the languages only to an empty list, so filling it here does not list them twice.
    review->langDropdown->AddOptions(StoryAudioTest::LANGUAGES);
    review->infoText =
        Label("TextInfo", root, Vector2(0.03f, 0.77f), Vector2(0.97f, 0.85f), 28, TextAnchor::MiddleLeft);
    review->playButton = PushButton("ButtonPlay", root, Vector2(0.03f, 0.45f), Vector2(0.97f, 0.75f), "");
    // The button's own label, created empty, doubles as the item's text; LoadItem rewrites both
    // its words and its colour.
    Text* itemText = review->playButton->GetComponentInChildren<Text>(true);
    itemText->fontSize = 30;
    // A white face keeps the item's black or red text readable.
    review->playButton->targetGraphic->color = Color::white();
    // The cast gives null for any other kind of graphic, which then keeps its shape.
    if (auto* face = dynamic_cast<RoundedImage*>(review->playButton->targetGraphic.get())) face->round = false;
    review->buttonText = itemText;
    review->prevButton = PushButton("ButtonPrev", root, Vector2(0.03f, 0.33f), Vector2(0.3f, 0.43f), "<");
    review->nextButton = PushButton("ButtonNext", root, Vector2(0.7f, 0.33f), Vector2(0.97f, 0.43f), ">");
    Button* mark = PushButton("ButtonMark", root, Vector2(0.35f, 0.33f), Vector2(0.65f, 0.43f), "Mark",
                              Color::FromBytes(255, 100, 194));
    Button* copy = PushButton("ButtonCopy", root, Vector2(0.7f, 0.2f), Vector2(0.97f, 0.3f), "Copy");
    Button* clear = PushButton("ButtonClear", root, Vector2(0.7f, 0.05f), Vector2(0.97f, 0.15f), "Clear",
                               Color::FromBytes(139, 139, 139));
    // The component has no fields for mark, copy and clear, so their listeners are added here and
    // reach it through this Ref.
    Ref<StoryAudioTest> self(review);
    mark->onClick.AddListener([self] {
        if (self) self->Mark();
    });
    copy->onClick.AddListener([self] {
        if (self) self->ReportCopy();
    });
    clear->onClick.AddListener([self] {
        if (self) self->ClearReport();
    });
    RectTransform* reportRect = Area("InputReport", root, Vector2(0.03f, 0.05f), Vector2(0.67f, 0.3f));
    auto* reportFace = reportRect->gameObject()->AddComponent<RoundedImage>();
    reportFace->color = Color::white();
    reportFace->round = false;
    reportFace->radius = 16;
    Text* reportText =
        Label("Text", reportRect, Vector2(0.02f, 0.05f), Vector2(0.98f, 0.95f), 20, TextAnchor::UpperLeft);
    auto* field = reportRect->gameObject()->AddComponent<InputField>();
    // The report puts each story and each marked item on its own line, so the field has to accept
    // several.
    field->lineType = InputField::LineType::MultiLineNewline;
    field->textComponent = reportText;
    field->targetGraphic = reportFace;
    // Serves as a view of the report: copying rebuilds the text from the component's list and does
    // not read this field.
    review->marking = field;
    root->gameObject()->SetActive(true);
}

}  // namespace vandoria
