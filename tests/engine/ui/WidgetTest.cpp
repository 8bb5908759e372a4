/*
 * Drives toggles, a slider, input fields, a dropdown, a scroll view, a button and an image fade,
 * mostly by simulated fingers and keys, and checks their state and the callbacks they send. The
 * fixture makes one canvas and its helper puts widgets at known pixel positions on it, where the
 * tests aim. A press, a move or typed text is followed by a frame before the result is read;
 * setters such as SetValue and SetText are checked at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/UI.h"

#include "support/UITestSupport.h"

using namespace engine;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

class WidgetTest : public uitest::UITest {
protected:
    template <class T>
    T* Widget(const std::string& name, Vector2 centre, Vector2 size) {
        // Needs `canvas` to be set. The Image goes on before T, so the box already has a graphic
        // when the widget is added.
        RectTransform* rt = MakeBox(name, canvas->transform(), centre, size);
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->AddComponent<T>();
    }
    Canvas* canvas = MakeCanvas();
};

TEST_F(WidgetTest, TogglesFlipOnClickAndAGroupKeepsOneOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = Widget<Toggle>("A", {100, 100}, {80, 80});
    Toggle* b = Widget<Toggle>("B", {300, 100}, {80, 80});
    std::vector<std::string> changes;
    a->onValueChanged.AddListener([&](bool on) { changes.push_back(std::string("a:") + (on ? "on" : "off")); });
    b->onValueChanged.AddListener([&](bool on) { changes.push_back(std::string("b:") + (on ? "on" : "off")); });
    Tap(0, {100, 100});
    EXPECT_TRUE(a->isOn());
    Tap(0, {100, 100});
    EXPECT_FALSE(a->isOn()) << "a lone toggle switches off";
    a->SetGroup(group);
    b->SetGroup(group);
    changes.clear();
    Tap(0, {100, 100});
    Tap(0, {300, 100});
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    // A tap on the toggle that is on sends nothing, so three taps leave three entries: a:on from
    // the first, then a:off and b:on, in that order, from the second.
    Tap(0, {300, 100});
    EXPECT_TRUE(b->isOn()) << "the group keeps one on";
    EXPECT_EQ(changes, (std::vector<std::string>{"a:on", "a:off", "b:on"}));
    group->allowSwitchOff = true;
    Tap(0, {300, 100});
    EXPECT_FALSE(group->AnyTogglesOn());
    b->interactable = false;
    Tap(0, {300, 100});
    EXPECT_FALSE(b->isOn());
}

TEST_F(WidgetTest, SliderClampsRoundsAndFollowsThePointer) {
    Slider* s = Widget<Slider>("S", {400, 300}, {200, 20});
    RectTransform* fill = RectTransform::Create("Fill", s->transform());
    s->fillRect = fill;
    s->SetMaxValue(10);
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    s->SetValue(25);
    EXPECT_EQ(s->value(), 10);
    // Switching to whole numbers at 10 sends nothing. 3.4 then becomes 3, and the fill's right
    // anchor moves to 3 / 10 = 0.3.
    s->SetWholeNumbers(true);
    s->SetValue(3.4f);
    EXPECT_EQ(s->value(), 3);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
    s->SetValueWithoutNotify(3);
    EXPECT_EQ(values, (std::vector<float>{10, 3}));
    // Press at three quarters of its width, then drag to the right end.
    InputSimulator::PressFinger(0, {450, 300});
    // The slider spans x 300 to 500, so 450 gives (450 - 300) / 200 = 0.75, or 7.5 of 10.
    Frames(1);
    EXPECT_FLOAT_EQ(s->value(), 8);  // 7.5 rounds to even
    InputSimulator::MoveFinger(0, {520, 300});
    Frames(1);
    EXPECT_FLOAT_EQ(s->value(), 10);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
}

TEST_F(WidgetTest, InputFieldValidatesTypedTextByContentType) {
    // `expected` is the stored text and `shown` is what the label draws; they differ for the
    // masked types. A limit of 0 means no limit.
    struct Case {
        const char* name;
        InputField::ContentType type;
        int limit;
        std::string typed;
        std::string expected;
        std::string shown;
    };
    // Rejected characters don't use up the limit: of "12-345" the dash is dropped, 1234 fills the
    // 4 and 5 is left out. The mask has one star per character, not per byte, so the two-byte
    // letter in the password gives one star of six. The first character of the last row takes two
    // UTF-16 units, leaving room for one letter.
    const Case cases[] = {
        {"standard keeps everything", InputField::ContentType::Standard, 0, "Hi there!", "Hi there!", "Hi there!"},
        {"backspace deletes", InputField::ContentType::Standard, 0, "abc\bd", "abd", "abd"},
        {"integer: digits and a leading minus", InputField::ContentType::IntegerNumber, 0, "-12a-3", "-123", "-123"},
        {"decimal: one point", InputField::ContentType::DecimalNumber, 0, "3.1.4", "3.14", "3.14"},
        {"alphanumeric", InputField::ContentType::Alphanumeric, 0, "ab_1 c", "ab1c", "ab1c"},
        {"name: capital words, single blanks", InputField::ContentType::Name, 0, "  ana  maria", "Ana Maria",
         "Ana Maria"},
        {"email: one at sign", InputField::ContentType::EmailAddress, 0, "a b@c@d..e", "ab@cd.e", "ab@cd.e"},
        {"password is masked", InputField::ContentType::Password, 0, "s3cr\xC3\xA9t", "s3cr\xC3\xA9t", "******"},
        {"pin: digits only, masked", InputField::ContentType::Pin, 4, "12-345", "1234", "****"},
        {"limit counts UTF-16 units", InputField::ContentType::Standard, 3,
         "\xF0\x9F\x98\x80"
         "ab",
         "\xF0\x9F\x98\x80"
         "a",
         "\xF0\x9F\x98\x80"
         "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start, so that no text or focus carries over from the row before. The canvas is
        // made again because Widget reads the member.
        Restart();
        Screen::SetResolution(800, 600);
        canvas = MakeCanvas();
        InputField* f = Widget<InputField>("F", {400, 300}, {300, 40});
        RectTransform* label = RectTransform::Create("Text", f->transform());
        f->textComponent = label->gameObject()->AddComponent<Text>();
        f->SetContentType(c.type);
        f->characterLimit = c.limit;
        Tap(0, {400, 300});
        ASSERT_TRUE(f->isFocused());
        InputSimulator::TypeText(c.typed);
        Frames(1);
        EXPECT_EQ(f->text(), c.expected);
        EXPECT_EQ(f->textComponent->text, c.shown);
    }
}

TEST_F(WidgetTest, InputFieldEndsEditOnReturnFocusLossAndEscape) {
    InputField* f = Widget<InputField>("F", {400, 300}, {300, 40});
    std::vector<std::string> ends;
    int changes = 0;
    f->onEndEdit.AddListener([&](const std::string& s) { ends.push_back(s); });
    f->onValueChanged.AddListener([&](const std::string&) { ++changes; });
    Tap(0, {400, 300});
    InputSimulator::TypeText("ok\n");
    Frames(1);
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"ok"}));
    Frames(1);
    InputSimulator::TypeText("ignored");  // not focused
    Frames(1);
    EXPECT_EQ(f->text(), "ok");

    Tap(0, {400, 300});
    InputSimulator::TypeText("!");
    Frames(1);
    Tap(0, {100, 100});  // a press elsewhere takes the focus away
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ends.back(), "ok!");

    Tap(0, {400, 300});
    InputSimulator::TypeText("???");
    Frames(1);
    // Escape puts back the text the field had when it got the focus, so the question marks are
    // gone.
    InputSimulator::PressKey(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(f->wasCanceled());
    EXPECT_EQ(f->text(), "ok!");
    EXPECT_EQ(ends.back(), "ok!");

    f->characterLimit = 2;
    f->SetText("abcdef");
    EXPECT_EQ(f->text(), "ab") << "the limit holds for code too";
    int before = changes;
    f->SetTextWithoutNotify("xy");
    EXPECT_EQ(changes, before);
}

TEST_F(WidgetTest, DropdownClampsItsValueAndShowsTheChoice) {
    Dropdown* d = Widget<Dropdown>("D", {400, 300}, {200, 40});
    RectTransform* cap = RectTransform::Create("Label", d->transform());
    d->captionText = cap->gameObject()->AddComponent<Text>();
    d->AddOptions(std::vector<std::string>{"ES", "EN", "PT", "AR"});
    std::vector<int> seen;
    d->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    EXPECT_EQ(d->captionText->text, "ES");
    Tap(0, {400, 300});
    EXPECT_TRUE(d->isExpanded());
    // Four options give indices 0 to 3, so 9 becomes 3. Setting a value from code also closes the
    // open list.
    d->SetValue(9);
    EXPECT_EQ(d->value(), 3);
    EXPECT_FALSE(d->isExpanded());
    EXPECT_EQ(d->captionText->text, "AR");
    // Setting the same value again sends nothing, and the silent setter changes the caption
    // without calling the listener, so one entry remains.
    d->SetValue(3);
    d->SetValueWithoutNotify(1);
    EXPECT_EQ(seen, (std::vector<int>{3}));
    EXPECT_EQ(d->captionText->text, "EN");
    d->ClearOptions();
    EXPECT_EQ(d->value(), 0);
    EXPECT_EQ(d->captionText->text, "");
}

TEST_F(WidgetTest, ScrollRectDragsCoastsAndStaysInsideWhenClamped) {
    // A 200 x 200 viewport over a 200 x 600 column of content, anchored at the top.
    RectTransform* view = MakeBox("View", canvas->transform(), {400, 300}, {200, 200});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Anchored along the view's whole top edge with no extra width, so it is 200 wide. 600 - 200
    // leaves 400 to scroll, the limit used below.
    RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 600}, {0, 1});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "top of the content in view";

    InputSimulator::PressFinger(0, {400, 250});
    Frames(1);
    for (int i = 1; i <= 5; ++i) {
        // The finger rises from 250 to 350 in steps of 20. Counted from 270, the content moves 350
        // - 270 = 80.
        InputSimulator::MoveFinger(0, {400, 250 + 20.0f * i});
        Frames(1);
    }
    EXPECT_TRUE(scroll->isDragging());
    // The drag starts from where it passed the threshold (after the first 20 px).
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 80);
    InputSimulator::ReleaseFinger(0);
    Frames(1);
    EXPECT_GT(scroll->velocity.y, 0.0f);
    float afterRelease = content->anchoredPosition().y;
    Frames(10);
    EXPECT_GT(content->anchoredPosition().y, afterRelease) << "inertia carries it on";
    Frames(400);
    EXPECT_EQ(scroll->velocity, Vector2::zero());
    EXPECT_LE(content->anchoredPosition().y, 400.0f) << "clamped: the bottom never rises above the view";

    // Position 1 is the top and 0 the bottom, so the offset is (1 - position) * 400: 400 for 0,
    // 200 for 0.5.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(WidgetTest, SelectableTintFollowsThePointerAndGroups) {
    Button* b = Widget<Button>("B", {400, 300}, {100, 100});
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Normal);
    InputSimulator::PressFinger(0, {400, 300});
    Frames(1);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(b->currentTint(), b->colors.pressedColor);
    InputSimulator::ReleaseFinger(0);
    Frames(2);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Selected);
    // The group sits on the button's own object, and the state follows without a frame in between.
    b->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_FALSE(b->IsInteractable());
}

TEST_F(WidgetTest, CrossFadeAlphaRunsOverTime) {
    Image* img = MakeBox("I", canvas->transform(), {10, 10}, {10, 10})->gameObject()->AddComponent<Image>();
    img->CrossFadeAlpha(0.0f, 0.5f, false);
    // Half of the 0.5 s fade, so alpha is halfway from 1 to 0. The 20 frames after it run past the
    // end, where alpha must be exactly 0.
    Frames(16);  // a quarter second
    EXPECT_NEAR(img->canvasRendererAlpha(), 0.5f, 1e-4f);
    Frames(20);
    EXPECT_EQ(img->canvasRendererAlpha(), 0.0f);
    // A duration of zero applies the fade at once. The effective alpha is the colour's times the
    // fade's: 0.5 * 1.
    img->color.a = 0.5f;
    img->CrossFadeAlpha(1.0f, 0.0f, true);
    EXPECT_FLOAT_EQ(img->effectiveAlpha(), 0.5f);
}

}  // namespace
