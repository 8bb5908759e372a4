/*
 * Tests small helpers for forms: a date mask, a card row that reorders itself, a continue button,
 * a list of ages and the JSON form of an inventory item. Most are driven by direct calls and
 * checked at once, without running frames. Components that read their fields on waking are built
 * on an inactive object and then activated. The age options act on a fake form, which keeps what
 * they tell it and works out whether its button may be used.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "support/EngineFixture.h"
#include "ui/helpers/InventoryItem.h"
#include "ui/helpers/MaskedInputField.h"
#include "ui/helpers/UIAgeOption.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIInfiniteScrollSiblingsStarter.h"

using namespace engine;
using namespace vandoria;

namespace {

TEST(MaskedInputField, FillsTheDateMask) {
    struct Case {
        const char* input;
        // A slash appears only when a digit follows it, so two digits show as 12 and not 12/.
        // Digits after the eighth are dropped.
        const char* shown;
    } const cases[] = {
        {"", ""},
        {"1", "1"},
        {"12", "12"},
        {"123", "12/3"},
        {"1234", "12/34"},
        {"12345", "12/34/5"},
        {"1234567890", "12/34/5678"},
    };
    // The input is added to the message so that a failing row can be told from the others.
    for (const auto& c : cases) EXPECT_EQ(MaskedInputField::Apply(c.input), c.shown) << c.input;
}

class FormHelpersTest : public testsupport::EngineTest {};

TEST_F(FormHelpersTest, MaskedFieldFollowsItsInputField) {
    GameObject* go = GameObject::Create("Birthday");
    // The output field must be assigned before the component wakes.
    go->SetActive(false);
    auto* input = go->AddComponent<InputField>();
    auto* masked = go->AddComponent<MaskedInputField>();
    masked->_outputField = GameObject::Create("Shown")->AddComponent<Text>();
    go->SetActive(true);
    // Raises the field's change event directly, so the test passes only if the component
    // subscribed to it on waking.
    input->onValueChanged.Invoke("250");
    EXPECT_EQ(masked->_outputField->text, "25/0");
}

class ScrollStarterTest : public testsupport::EngineTest {
protected:
    UIInfiniteScrollSiblingsStarter* Make(int cards) {
        canvas = RectTransform::Create("Canvas");
        canvas->SetSizeDelta(Vector2(800.0f, 600.0f));
        RectTransform* view = RectTransform::Create("Scroll", canvas);
        // Keeps the starter from running until the cards, the canvas and the scroll view are in
        // place. It does its work on activation, so the tests can read the result as soon as Make
        // returns.
        view->gameObject()->SetActive(false);
        auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = RectTransform::Create("Content", view);
        auto* layout = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->spacing = 20.0f;
        for (int i = 1; i <= cards; ++i) {
            RectTransform* card = RectTransform::Create("card" + std::to_string(i), content);
            card->SetSizeDelta(Vector2(100.0f, 150.0f));
        }
        scroll->content = content;
        auto* starter = view->gameObject()->AddComponent<UIInfiniteScrollSiblingsStarter>();
        starter->canvas = canvas;
        starter->scrollRect = scroll;
        view->gameObject()->SetActive(true);
        return starter;
    }
    // Joins the names in child order, which is the order a layout group places them in. A space
    // follows each name, the last one included.
    std::string Order() const {
        std::string names;
        for (int i = 0; i < content->childCount(); ++i) names += content->GetChild(i)->name() + " ";
        return names;
    }
    RectTransform* canvas = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollStarterTest, FiveCardsAreLeftAlone) {
    Make(5);
    EXPECT_EQ(Order(), "card1 card2 card3 card4 card5 ");
    EXPECT_EQ(content->anchoredPosition(), Vector2::zero());
}

TEST_F(ScrollStarterTest, EightCardsLeadWithTheLastThreeAndCentreTheFirst) {
    Make(8);
    // Three cards now stand before card1, so its centre lies 3.5 card widths and 3 gaps from the
    // left edge of the content, 410 in all. The offset moves that point to 400, the middle of the
    // canvas.
    EXPECT_EQ(Order(), "card6 card7 card8 card1 card2 card3 card4 card5 ");
    // 800 / 2 - 100 x 3.5 - 20 x 3
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -10.0f);
}

class ContinueButtonTest : public testsupport::EngineTest {
protected:
    ContinueButtonTest() {
        GameObject* go = GameObject::Create("Continue");
        cont = go->AddComponent<UIButtonContinue>();
        cont->buttonContinue = go->AddComponent<Button>();
        // Never handed to the component, which has to find the trigger on its own object.
        trigger = go->AddComponent<EventTrigger>();
        cont->imgBanner = go->AddComponent<Image>();
        cont->shadow = go->AddComponent<Shadow>();
        arrow = GameObject::Create("Arrow");
        loader = GameObject::Create("Loader");
        cont->arrow = arrow;
        cont->loader = loader;
    }
    UIButtonContinue* cont;
    EventTrigger* trigger;
    GameObject *arrow, *loader;
};

TEST_F(ContinueButtonTest, EnableDisableAndLoader) {
    cont->DisableButtonContinue();
    EXPECT_FALSE(cont->buttonContinue->enabled());
    EXPECT_FALSE(trigger->enabled());
    EXPECT_EQ(cont->imgBanner->color, cont->colorDisableBanner);
    EXPECT_EQ(cont->shadow->effectColor, cont->colorDisableShadow);
    EXPECT_TRUE(arrow->activeSelf());
    // The loader was created active, so disabling the button must have hidden it.
    EXPECT_FALSE(loader->activeSelf());

    cont->EnableButtonContinue();
    EXPECT_TRUE(cont->buttonContinue->enabled());
    EXPECT_TRUE(trigger->enabled());
    EXPECT_EQ(cont->imgBanner->color, cont->colorEnableBanner);

    // Started here so that the entries come from the two EnableLoader calls alone.
    Debug::Capture capture;
    cont->EnableLoader(true);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_TRUE(loader->activeSelf());
    cont->EnableLoader(false);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_FALSE(loader->activeSelf());
    // Two calls but two entries, both about switching back: showing the loader logs nothing, while
    // hiding it logs the loader first and then the arrow.
    ASSERT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(capture.entries()[0].message, "<ui><loader> - Show Loader False");
    EXPECT_EQ(capture.entries()[1].message, "<ui><loader> - Show Arrow True");

    cont->EnableOnlyLoader(true);
    EXPECT_TRUE(loader->activeSelf());
    // Unlike EnableLoader, this leaves the arrow as it was and switches the button off while the
    // loader shows.
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_FALSE(cont->buttonContinue->enabled());
    cont->EnableOnlyLoader(false);
    EXPECT_FALSE(loader->activeSelf());
    EXPECT_TRUE(cont->buttonContinue->enabled());
}

// A child form: its continue button needs a valid name and a chosen age.
struct FakeForm : Behaviour, AgeOptionForm {
    std::vector<UIAgeOption*> options;
    bool ageChildSelected = false;
    int ageChild = 0;
    bool nameValid = false;
    bool continueEnabled = false;
    // Counts the calls, so a test can tell one review per touch from several.
    int reviews = 0;
    std::vector<UIAgeOption*> AgeOptions() override { return options; }
    void SetAgeChildSelected(bool s) override { ageChildSelected = s; }
    void SetAgeChild(int a) override { ageChild = a; }
    // The button state is worked out only here. The setters leave it alone, so an option must
    // report its selection before it asks for the review.
    void ReviewAgeChild() override {
        ++reviews;
        continueEnabled = nameValid && ageChildSelected;
    }
};

class AgeOptionTest : public testsupport::EngineTest {
protected:
    AgeOptionTest() {
        form = GameObject::Create("Form")->AddComponent<FakeForm>();
        // Ages 3, 4 and 5 land at indexes 0, 1 and 2 of the form's list.
        for (int age : {3, 4, 5}) {
            GameObject* go = GameObject::Create("Age" + std::to_string(age));
            auto* option = go->AddComponent<UIAgeOption>();
            option->age = age;
            // The option knows the form only through its AgeOptionForm side, which lets this fake
            // take the place of a real form.
            option->mainScript = form;
            option->text = go->AddComponent<Text>();
            option->border = GameObject::Create("Border", go->transform())->AddComponent<Image>();
            option->fill = GameObject::Create("Fill", go->transform())->AddComponent<Image>();
            form->options.push_back(option);
        }
    }
    FakeForm* form;
};

TEST_F(AgeOptionTest, ChoosingAnAgeRepaintsTheListAndEnablesTheFormsButton) {
    form->nameValid = true;
    UIAgeOption* four = form->options[1];
    UIAgeOption* three = form->options[0];
    // Gives the touch on four something to undo: three must lose both its colours and its selected
    // flag.
    three->SetModeSelected();
    four->Touch();
    EXPECT_EQ(form->ageChild, 4);
    EXPECT_TRUE(form->ageChildSelected);
    EXPECT_TRUE(form->continueEnabled);
    EXPECT_EQ(four->border->color, four->greenDarkBorder);
    EXPECT_EQ(four->fill->color, four->greenLightFill);
    EXPECT_EQ(four->text->color, four->white);
    EXPECT_EQ(three->border->color, three->greyBorder);
    EXPECT_EQ(three->fill->color, three->white);
    EXPECT_TRUE(four->selected);
    EXPECT_FALSE(three->selected);
    // A second touch on the chosen age clears it; a third chooses it again.
    four->Touch();
    EXPECT_FALSE(four->selected);
    EXPECT_FALSE(form->ageChildSelected);
    EXPECT_FALSE(form->continueEnabled);
    EXPECT_EQ(four->border->color, four->greyBorder);
    four->Touch();
    EXPECT_TRUE(four->selected);
    EXPECT_TRUE(form->ageChildSelected);
    EXPECT_EQ(form->ageChild, 4);
}

TEST_F(AgeOptionTest, NoAgeChosenLeavesTheButtonDisabled) {
    form->nameValid = true;
    // Sets the flag without painting the option, which shows that Touch goes by the flag.
    form->options[2]->selected = true;
    form->options[2]->Touch();  // a selected option goes back to normal
    EXPECT_FALSE(form->ageChildSelected);
    EXPECT_FALSE(form->continueEnabled);
    // Clearing a choice asks the form for a review too; otherwise its button could stay enabled
    // with no age chosen.
    EXPECT_EQ(form->reviews, 1);
    EXPECT_EQ(form->options[2]->text->color, form->options[2]->textNormal);
}

TEST(InventoryItem, ReadsAndWritesItsFields) {
    nlohmann::json j = InventoryItem{"ball", 3};
    // The JSON library keeps object keys sorted by default, so the text can be compared as a
    // whole.
    EXPECT_EQ(j.dump(), R"({"id":"ball","quantity":3})");
    // The id is missing and an unknown key is present: the first must give an empty string and the
    // second must be ignored, neither raising an error.
    const auto back = nlohmann::json::parse(R"({"quantity":2,"extra":1})").get<InventoryItem>();
    EXPECT_EQ(back.id, "");
    EXPECT_EQ(back.quantity, 2);
}

}  // namespace
