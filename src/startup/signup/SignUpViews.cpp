/*
 * Creates the sign-up views in code and wires their inputs and options to LsuRegister, with the
 * language options going to LsuLanguage. BuildSignUpViews goes through the views in index order,
 * appends each to viewsSignUpParent and stores the parts the later steps need in the public fields
 * of `reg`. Constant tables give the goals and swatches their content, and a position in a table
 * also decides the place on screen. Positions are fractions of the parent rectangle. The click and
 * text listeners hold a Ref and test it, so an event that comes after the target has gone does
 * nothing.
 */
#include "startup/signup/SignUpViews.h"

#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "startup/forms/UICloudMessages.h"
#include "startup/login/LsuLanguage.h"
#include "startup/login/LsuRegister.h"
#include "startup/login/LsuSceneParts.h"
#include "startup/signup/UILanguageOption.h"
#include "ui/helpers/UIAgeOption.h"
#include "ui/helpers/UIColorOption.h"
#include "ui/helpers/UIGoalIntelligenceOption.h"
#include "ui/helpers/UIInputField.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

namespace {

using lsuparts::AddText;
using lsuparts::AddView;
using lsuparts::Placed;

using Goals = UICloudMessages::CloudMsgGoals;

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    return RectTransform::CreateFilling(name, parent, min, max);
}

// A button on a white rounded plate (the options tint or replace it).
Button* AddButton(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    RectTransform* rect = Rect(name, parent, min, max);
    BuiltInSprite::Apply(rect->gameObject()->AddComponent<Image>(), "UI/Panels/pill_white");
    return rect->gameObject()->AddComponent<Button>();
}

// Builds one text field with its border, check mark and X, and calls `review` on the register at
// each change of the text. The field spans 0.06 of the view's height from `y`: the rows at 0.55,
// 0.47 and 0.39 are 0.08 apart, which leaves a gap of 0.02 between them. `Field` is the state
// component to add, so the password can have its own type with the same layout.
template <class Field>
Field* AddInput(const std::string& name, Transform* parent, float y, InputField::ContentType type, LsuRegister& reg,
                void (LsuRegister::*review)()) {
    RectTransform* rect = Rect(name, parent, {0.3f, y}, {0.7f, y + 0.06f});
    Image* border = rect->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(border, "UI/Login/border");  // tinted by the field's state
    InputField* input = rect->gameObject()->AddComponent<InputField>();
    input->textComponent = AddText("Text", rect, {0.05f, 0}, {0.85f, 1});
    input->SetContentType(type);
    // One limit for all the fields made here, names and year included.
    input->characterLimit = 254;
    Field* f = rect->gameObject()->AddComponent<Field>();
    f->field = input;
    f->imgBorder = border;
    // The check mark and the X take the same place, so showing both would draw one over the other.
    f->checkmark = Rect("Checkmark", rect, {0.88f, 0.2f}, {0.98f, 0.8f})->gameObject();
    f->fail = Rect("X", rect, {0.88f, 0.2f}, {0.98f, 0.8f})->gameObject();
    // Called once the border, check mark and X are assigned, so that the starting state can reach
    // them.
    f->SetIncompletedMode();
    // Added last, so that nothing done to the field above can start a review. The new text is not
    // passed on; the review method takes no argument and has to read the field through `reg`.
    input->onValueChanged.AddListener([r = Ref<LsuRegister>(&reg), review](const std::string&) {
        if (r) ((*r).*review)();
    });
    return f;
}

// What one goal button needs. The slug is the key later looked up in the base intelligences, and
// the colour tints the button's icon and is also handed to the option.
struct GoalRow {
    const char* slug;
    Goals message;
    Color color;
    const char* icon;  // the picture "UI/goal_icon_<icon>"
};
// The order is the order on screen: the first four fill the upper row and the last four the lower
// one. A slug that differs from the one in the base list still gives a button, but its goal gets
// no id and is left out of the selection.
const std::array<GoalRow, 8> kGoals = {{
    {"LIN", Goals::goals_linguistic, Color::FromBytes(249, 47, 74), "lin"},
    {"MAT", Goals::goals_logical, Color::FromBytes(82, 151, 253), "mat"},
    {"KIN", Goals::goals_kinesthetic, Color::FromBytes(255, 152, 0), "kin"},
    {"NAT", Goals::goals_naturalist, Color::FromBytes(22, 204, 144), "nat"},
    {"VIS", Goals::goals_visual, Color::FromBytes(255, 204, 0), "vis"},
    {"MUS", Goals::goals_musical, Color::FromBytes(156, 39, 176), "mus"},
    {"INTER", Goals::goals_interpersonal, Color::FromBytes(233, 30, 99), "inter"},
    {"INTRA", Goals::goals_intrapersonal, Color::FromBytes(0, 188, 212), "intra"},
}};

// Indexed by UIColorOption::colorOption, so the order must follow that enum: entry 5 is Violeta
// (143, 0, 255) and entry 12 is Bronze (205, 127, 50). These are more than display colours, as
// UIColorOption::SelectColor copies the swatch's colour into the sign-up's choice.
const std::array<Color, UIColorOption::COUNT> kSwatches = {
    Color(1, 0, 0),
    Color::FromBytes(255, 152, 0),
    Color::FromBytes(255, 221, 0),
    Color::FromBytes(76, 175, 80),
    Color::FromBytes(33, 150, 243),
    Color::FromBytes(143, 0, 255),
    Color::FromBytes(128, 0, 128),
    Color::FromBytes(255, 105, 180),
    Color(0, 0, 0),
    Color::FromBytes(128, 128, 128),
    Color(1, 1, 1),
    Color::FromBytes(121, 85, 72),
    Color::FromBytes(205, 127, 50),
    Color::FromBytes(255, 102, 102),
    Color::FromBytes(144, 238, 144),
    Color::FromBytes(173, 216, 230),
    Color::FromBytes(255, 182, 193),
    Color::FromBytes(139, 0, 0),
    Color::FromBytes(0, 100, 0),
    Color::FromBytes(0, 0, 139),
};

// Lays out one row of four flags. They start at x 0.2, 0.35, 0.5 and 0.65 and are 0.13 wide, so
// the row ends at 0.78. `primary` chooses the list the options join, the prefix of the button
// names and the record a touch will change on the parent.
void LanguageRow(LsuLanguage& lang, Transform* parent, bool primary, float y) {
    constexpr std::array<LANGUAGE, 4> langs = {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::AR, LANGUAGE::PT};
    auto& row = primary ? lang.languageOptionsNative : lang.languageOptionsExtra;
    for (std::size_t i = 0; i < langs.size(); ++i) {
        const float x = 0.2f + 0.15f * static_cast<float>(i);
        Button* b = AddButton(std::string(primary ? "Primary" : "Secondary") + std::string(LanguageName(langs[i])),
                              parent, {x, y}, {x + 0.13f, y + 0.07f});
        auto* o = b->gameObject()->AddComponent<UILanguageOption>();
        // UILanguageOption::Awake reads optionLang to name its sprites and adds the click listener
        // to `button` itself. A listener added here as well would run each touch twice.
        o->optionLang = langs[i];
        o->primaryRow = primary;
        o->image = b->gameObject()->GetComponent<Image>();
        // A round flag, however wide its cell (the button's panel was sliced).
        o->image->type = Image::Type::Simple;
        o->image->preserveAspect = true;
        o->button = b;
        row.push_back(o);
    }
}

}  // namespace

// Meant to run once for each register: the views, options and lines are appended to its lists, and
// a second run would add them again after the first set.
void BuildSignUpViews(LsuRegister& reg, Transform* views) {
    Ref<LsuRegister> self(&reg);
    // May be null; view 3 is then still created, without options, so that the later views keep
    // their indices.
    LsuLanguage* lang = reg.gameObject()->GetComponent<LsuLanguage>();

    // Appends without looking at the list's size. View i ends up at index i only when the shared
    // entry view is already there at index 0 and the calls are made in order from 1 to 8, and
    // LsuView finds the views by that index.
    auto NewView = [&reg, views](int i) {
        CanvasGroup* cg = AddView("ViewSignUp" + std::to_string(i), views);
        reg.viewsSignUpParent.push_back(cg);
        return cg;
    };

    // 1: the account.
    Transform* v1 = NewView(1)->gameObject()->transform();
    reg.inputEmail = AddInput<UIInputField>("InputEmail", v1, 0.55f, InputField::ContentType::EmailAddress, reg,
                                            &LsuRegister::ReviewEmail);
    reg.inputEmailConfirm = AddInput<UIInputField>(
        "InputEmailConfirm", v1, 0.47f, InputField::ContentType::EmailAddress, reg, &LsuRegister::ReviewEmailConfirm);
    reg.inputPassword = AddInput<UIInputFieldPassword>("InputPassword", v1, 0.39f, InputField::ContentType::Password,
                                                       reg, &LsuRegister::ReviewPassword);

    // 2: the parent.
    Transform* v2 = NewView(2)->gameObject()->transform();
    reg.inputFirstNameParent = AddInput<UIInputField>("InputFirstName", v2, 0.55f, InputField::ContentType::Standard,
                                                      reg, &LsuRegister::ReviewFirstNameParent);
    reg.inputLastNameParent = AddInput<UIInputField>("InputLastName", v2, 0.47f, InputField::ContentType::Standard, reg,
                                                     &LsuRegister::ReviewLastNameParent);
    reg.inputDateParent = AddInput<UIInputField>("InputYear", v2, 0.39f, InputField::ContentType::Standard, reg,
                                                 &LsuRegister::ReviewDateParent);
    // The hint sits just under the year field, from 0.34 to 0.38 where the field begins at 0.39,
    // and starts hidden.
    reg.textBarsDate = AddText("YearHint", v2, {0.3f, 0.34f}, {0.7f, 0.38f}, "____")->gameObject();
    reg.textBarsDate->SetActive(false);

    // 3: the languages.
    Transform* v3 = NewView(3)->gameObject()->transform();
    if (lang) {
        LanguageRow(*lang, v3, true, 0.5f);
        LanguageRow(*lang, v3, false, 0.35f);
    }

    // 4: the child.
    Transform* v4 = NewView(4)->gameObject()->transform();
    reg.inputNameChild = AddInput<UIInputField>("InputNameChild", v4, 0.55f, InputField::ContentType::Standard, reg,
                                                &LsuRegister::ReviewNameChild);
    reg.rectAgeOptions = Placed("AgeOptions", v4, {0.2f, 0.4f}, {0.8f, 0.48f});
    // Six ages share the width in steps of 1/6: age 3 starts at 0 and age 8 at about 0.833, and
    // with a width of 0.15 the last one ends at about 0.983.
    for (int age = 3; age <= 8; ++age) {
        const float x = static_cast<float>(age - 3) / 6.0f;
        Button* b = AddButton("Age" + std::to_string(age), reg.rectAgeOptions.get(), {x, 0}, {x + 0.15f, 1});
        auto* o = b->gameObject()->AddComponent<UIAgeOption>();
        o->mainScript = self;
        o->age = age;
        o->fill = b->gameObject()->GetComponent<Image>();
        o->text = AddText("Label", b->gameObject()->transform(), {0, 0}, {1, 1}, std::to_string(age));
        b->onClick.AddListener([opt = Ref<UIAgeOption>(o)] {
            if (opt) opt->Touch();
        });
        reg.ageOptions.push_back(o);
    }

    // 5: the learning goals, in two rows.
    Transform* v5 = NewView(5)->gameObject()->transform();
    reg.rectContainetGoal1 = Placed("Goals1", v5, {0.15f, 0.5f}, {0.85f, 0.62f});
    reg.rectContainetGoal2 = Placed("Goals2", v5, {0.15f, 0.35f}, {0.85f, 0.47f});
    // The remainder gives the column and `i < 4` the row: goal 5, MUS, goes to the second row at x
    // 0.25. A ninth goal would land on top of the fifth, as there are only two rows of four.
    for (std::size_t i = 0; i < kGoals.size(); ++i) {
        RectTransform* row = i < 4 ? reg.rectContainetGoal1.get() : reg.rectContainetGoal2.get();
        const float x = static_cast<float>(i % 4) * 0.25f;
        Button* b = AddButton(std::string("Goal") + kGoals[i].slug, row, {x, 0}, {x + 0.23f, 1});
        auto* g = b->gameObject()->AddComponent<UIGoalIntelligenceOption>();
        g->slug = kGoals[i].slug;
        g->mainScript = self;
        g->cloudMessage = static_cast<int>(kGoals[i].message);
        g->color = kGoals[i].color;
        g->icon = b->gameObject()->GetComponent<Image>();
        // Takes the place of the white plate from AddButton; the option keeps the same image as
        // its icon and shows that sprite in the cloud message.
        g->icon->sprite = BuiltInSprite::Load(std::string("UI/goal_icon_") + kGoals[i].icon);
        g->icon->color = kGoals[i].color;
        // A round mark, however wide its cell (the button's panel was sliced).
        g->icon->type = engine::Image::Type::Simple;
        g->icon->preserveAspect = true;
        g->AddHeart();
        b->onClick.AddListener([opt = Ref<UIGoalIntelligenceOption>(g)] {
            if (opt) opt->Touch();
        });
        reg.goalOptions.push_back(g);
    }

    // 6: the avatar colour, in two lines of ten.
    Transform* v6 = NewView(6)->gameObject()->transform();
    reg.firtsLineColor = Placed("ColorLine1", v6, {0.2f, 0.5f}, {0.8f, 0.56f});
    reg.secondLineColor = Placed("ColorLine2", v6, {0.2f, 0.42f}, {0.8f, 0.48f});
    // Loaded once before the loop and shared by all the swatches.
    const engine::SpritePtr swatch = BuiltInSprite::Load("UI/color_option_swatch");
    const engine::SpritePtr checkmark = BuiltInSprite::Load("Companion/Hints/checkmark");
    for (int i = 0; i < UIColorOption::COUNT; ++i) {
        // Ten to a line, so index 9 (Grey) ends the first line and index 10 (White) begins the
        // second.
        RectTransform* line = i < 10 ? reg.firtsLineColor.get() : reg.secondLineColor.get();
        const auto id = static_cast<UIColorOption::colorOption>(i);
        // Centred on its line; the hub spaces and sizes the swatches (LsuRegister::Init).
        Button* b = AddButton("Color" + UIColorOption::Name(id), line, {0.5f, 0.5f}, {0.5f, 0.5f});
        auto* c = b->gameObject()->AddComponent<UIColorOption>();
        c->mainScript = self;
        c->colorID = id;
        c->imgColor = b->gameObject()->GetComponent<Image>();
        c->imgColor->sprite = swatch;
        c->imgColor->type = Image::Type::Simple;
        c->imgColor->preserveAspect = true;
        // The image's tint is the only place the swatch keeps its colour, and SelectColor reads it
        // back from there.
        c->imgColor->color = kSwatches[static_cast<std::size_t>(i)];
        RectTransform* check = Rect("Checkmark", b->gameObject()->transform(), {0.2f, 0.2f}, {0.8f, 0.8f});
        check->gameObject()->AddComponent<Image>()->sprite = checkmark;
        c->checkmark = check->gameObject();
        // Red, at index 0, starts ticked. Only the mark is set here; the chosen colour itself is
        // written by SelectColor.
        c->checkmark->SetActive(i == 0);
        b->onClick.AddListener([opt = Ref<UIColorOption>(c)] {
            if (opt) opt->TouchColorOption();
        });
        reg.colorOptions.push_back(c);
    }

    // 7: the confirmation banner.
    Transform* v7 = NewView(7)->gameObject()->transform();
    RectTransform* banner = Rect("Banner", v7, {0.3f, 0.4f}, {0.7f, 0.6f});
    reg.colorBannerChildProfile = banner->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(reg.colorBannerChildProfile.get(), "UI/Banner/banner");  // tinted with the chosen colour
    // A child of the banner, so it moves with it and is drawn over it.
    reg.textBannerChildNameProfile = AddText("Name", banner, {0.05f, 0}, {0.95f, 1});

    // 8: let's start.
    CanvasGroup* v8 = NewView(8);
    // A second canvas group inside the view's own one, so this part can fade while the view stays
    // visible. The logo is created beside it rather than under it, and so does not take on its
    // alpha.
    reg.viewLestStart =
        Rect("LetsStart", v8->gameObject()->transform(), {0, 0}, {1, 1})->gameObject()->AddComponent<CanvasGroup>();
    reg.logoFinalView = Rect("Logo", v8->gameObject()->transform(), {0.35f, 0.4f}, {0.65f, 0.6f})->gameObject();
    reg.logoFinalView->SetActive(false);

    // Views 1 and 2 each get a line at 0.65, above their first field, which ends at 0.61. The list
    // keeps that order, view 1 first.
    for (Transform* v : {v1, v2}) reg.linesInitView.push_back(Placed("Line", v, {0.3f, 0.65f}, {0.7f, 0.66f}));
}

}  // namespace vandoria
