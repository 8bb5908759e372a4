/*
 * Builds three kinds of answer widget in code on one canvas and wires their taps. Start runs the
 * three builders one after the other; they share only `canvas` and the helpers Rounded and Label,
 * and leave their results in `row`, `options` and `audioButton`. The answer row logs through the
 * action given with each answer, while an option bar passes its tap to OptionTextual::Touch.
 */
#include "devtools/samples/AnswerWidgetsSample.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "ui/buttons/AudioButtonBuilder.h"
#include "ui/buttons/SimpleButtonTemplate.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(AnswerWidgetsSample);

using namespace engine;

namespace {

const Color INK(0.23f, 0.23f, 0.29f, 1);
const Color GREY(0.545f, 0.545f, 0.545f, 1);

// Switches raycasts off, so the decoration does not take taps meant for the widget under it; a
// caller that wants taps turns them on again.
RoundedImage* Rounded(RectTransform* rt, Color colour, float border = 0.0f) {
    auto* image = rt->gameObject()->AddComponent<RoundedImage>();
    image->round = true;
    image->color = colour;
    image->borderWidth = border;
    image->raycastTarget = false;
    return image;
}

Text* Label(RectTransform* rt, const std::string& s, int size) {
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->fontStyle = FontStyle::Bold;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = INK;
    t->raycastTarget = false;
    return t;
}

}  // namespace

void AnswerWidgetsSample::Start() {
    // `canvas` has to be set before the first frame; without it nothing is built and the lists
    // stay empty.
    if (!canvas) return;
    BuildRow();
    BuildOptions();
    BuildAudioButton();
}

void AnswerWidgetsSample::BuildRow() {
    const char* names[] = {"apple", "sun", "star"};
    std::vector<SimpleButtonTemplate::Answer> answers;
    for (int i = 0; i < 3; ++i) {
        SimpleButtonTemplate::Answer a;
        a.name = names[i];
        a.picture = BuiltInSprite::Load(std::string("UI/Buttons/sample_") + names[i]);
        a.clip = LoadAudioClip(std::string("UI/Buttons/Sounds/sample_") + names[i]);
        a.right = i == 1;
        const std::string line = std::string(a.right ? "Answer right: " : "Answer wrong: ") + names[i];
        // The line is captured by value, because the action runs long after this loop's locals are
        // gone.
        a.action = [line] { Debug::Log(line); };
        answers.push_back(a);
    }
    row = SimpleButtonTemplate::CreateRow(canvas.get(), answers, 0.4f, 0.74f);
    // Names go by index, so this relies on the row keeping the order of `answers`, with no more
    // than three buttons.
    for (size_t i = 0; i < row.size(); ++i) row[i]->gameObject()->name = std::string("Answer_") + names[i];
}

void AnswerWidgetsSample::BuildOptions() {
    const char* letters[] = {"A", "B", "C"};
    const char* texts[] = {"Three suns", "Two suns", "One sun"};
    for (int i = 0; i < 3; ++i) {
        // Anchors are fractions of the canvas height: the tops lie at 0.35, 0.24 and 0.13. Each
        // bar is 0.09 high, so the step of 0.11 leaves a gap of 0.02 between bars.
        const float top = 0.35f - 0.11f * static_cast<float>(i);
        RectTransform* rt = RectTransform::CreateFilling(std::string("Option_") + letters[i], canvas.get(),
                                                         Vector2(0.3f, top - 0.09f), Vector2(0.7f, top));
        auto* bar = Rounded(rt, Color::white());
        // Undoes the setting made by Rounded: this graphic is the button's target and has to
        // receive the taps.
        bar->raycastTarget = true;
        Rounded(RectTransform::CreateFilling("Outline", rt, Vector2(0, 0), Vector2(1, 1)), GREY, 3);
        RectTransform* circleRect =
            RectTransform::CreateFilling("Circle", rt, Vector2(0.02f, 0.1f), Vector2(0.12f, 0.9f));
        auto* circle = Rounded(circleRect, Color(0.196f, 0.796f, 0.957f, 1));
        Text* letter =
            Label(RectTransform::CreateFilling("Letter", circleRect, Vector2(0, 0), Vector2(1, 1)), letters[i], 30);
        letter->color = Color::white();
        Text* text =
            Label(RectTransform::CreateFilling("Text", rt, Vector2(0.15f, 0), Vector2(0.85f, 1)), texts[i], 30);
        RectTransform* checkRect =
            RectTransform::CreateFilling("Checkmark", rt, Vector2(0.88f, 0.1f), Vector2(0.98f, 0.9f));
        auto* checkImage = checkRect->gameObject()->AddComponent<Image>();
        checkImage->preserveAspect = true;
        checkImage->raycastTarget = false;
        BuiltInSprite::Apply(checkImage, "UI/Buttons/answer_checkmark");
        auto* check = checkRect->gameObject()->AddComponent<CanvasGroup>();
        // The checkmark starts fully transparent; the group is handed to the option below.
        check->alpha = 0.0f;
        auto* option = rt->gameObject()->AddComponent<OptionTextual>();
        option->correct = i == 1;
        option->text = text;
        option->letterOption = letter;
        option->imageBar = bar;
        option->imageCircle = circle;
        option->checkmark = check;
        // The same ink that Label gave the text, so the option's normal colour matches how it
        // first looks.
        option->colorTextNormal = INK;
        auto* button = rt->gameObject()->AddComponent<Button>();
        button->targetGraphic = bar;
        // The listener holds a Ref and tests it before use, instead of keeping a raw pointer to
        // the option.
        Ref<OptionTextual> o(option);
        button->onClick.AddListener([o] {
            if (o) o->Touch();
        });
        options.emplace_back(option);
    }
}

void AnswerWidgetsSample::BuildAudioButton() {
    AudioButton* b = AudioButtonBuilder::Build(canvas.get(), 120);
    // The button's parent is what gets placed. The cast gives null when there is no parent or it
    // is no RectTransform, and then the button stays where the builder put it.
    auto* holder = dynamic_cast<RectTransform*>(b->transform()->parent());
    if (holder) {
        holder->SetAnchors(Vector2(0.1f, 0.2f), Vector2(0.1f, 0.2f));
        holder->SetAnchoredPosition(Vector2(0, 0));
    }
    b->gameObject()->name = "AudioButton";
    b->ShowAudioButton();
    b->SetAudioButton(LoadAudioClip("UI/Buttons/Sounds/sample_sun"), 1);
    b->EnableClick();
    audioButton = b;
}

}  // namespace vandoria
