/*
 * Creates the account tab's objects and writes them into the fields of UIParentsSection, which
 * places the rows and handles the touches. Build is the entry point and the helpers make one kind
 * of piece each: a text field, the orientation choice, the screen-time row, a list item, a
 * question. Both the parents' and the school's form are created, and the one not in use is
 * switched off. Buttons reach their target through Call, which guards against a target that is
 * gone. Nothing checks for earlier objects, so a second Build would add a second set.
 */
#include "parents/account/AccountSectionBuilder.h"

#include <string>

#include "engine/ui/InputField.h"

#include "core/data/DataManager.h"
#include "parents/ParentsUiKit.h"
#include "parents/account/UIAccountField.h"
#include "parents/account/UIAccountFieldCheckmark.h"
#include "parents/account/UICheckmarkEnabled.h"
#include "parents/account/UIItemAccount.h"
#include "parents/section/UIParentsSection.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;
using namespace parentsui;
using Type = UIAccountField::TypeAccountField;

namespace {

const Color BLUE = Color::FromBytes(82, 151, 253);
const Color OUTLINE = Color::FromBytes(139, 139, 139);
const Color RED = Color::FromBytes(249, 47, 74);
const Color INK = Color::FromBytes(51, 51, 51);

// Turns an object and one of its methods into a button callback. The Ref is tested at the time of
// the touch, so a callback left over after its target is destroyed does nothing. As a template it
// serves the section, the fields and the items alike.
template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
    Ref<T> ref(target);
    return [ref, method] {
        if (ref) (ref.get()->*method)();
    };
}

// A rectangle under the content's top edge; the section places it.
RectTransform* Row(const std::string& name, Transform* content, Vector2 size) {
    // The position is zero, so until the section lays them out the rows lie on top of one another
    // at the content's top edge.
    return Box(name, content, Vector2(0.5f, 1.0f), Vector2(), size);
}

// The label above a row.
RectTransform* NameField(RectTransform* row, const std::string& key) {
    // On a row 40 high the box, centred 30 up and 24 high, has its lower edge at 18, which is 2
    // inside the frame. The words start at 18 + 0.36 * 24, about 26.6, and so clear the frame's
    // top at 20.
    RectTransform* label = Box("NameField", row, Vector2(0.5f, 0.5f), Vector2(0, 30), Vector2(300, 24));
    // The label's box reaches into the field's frame: the words stand above the frame.
    Text* text = Label(Stretch("Words", label, Vector2(0.0f, 0.36f), Vector2(1.0f, 1.8f)), DataManager::GetTextUI(key));
    text->alignment = TextAnchor::MiddleLeft;
    text->color = INK;
    return label;
}

// The row's own image is the coloured frame and the touch target at once. Inside covers it with
// white except for a rim, and the input and its text lie on that.
RectTransform* Field(UIParentsSection& s, Transform* content, Type type, const std::string& key,
                     const std::string& name) {
    RectTransform* rt = Row(name, content, Vector2(300, 40));
    auto* field = rt->gameObject()->AddComponent<UIAccountField>();
    field->typeField = type;
    field->imgBorder = Fill(rt, field->grey, true);
    // The button is added by hand, not with MakeButton, because the border image already exists
    // and the field keeps it for recolouring.
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = field->imgBorder;
    button->onClick.AddListener(Call(field, &UIAccountField::Touch));
    // On a row of 300 by 40 this leaves a rim 3 wide at the sides and 2.4 high at top and bottom,
    // which is the visible border.
    RectTransform* inside = Stretch("Inside", rt, Vector2(0.01f, 0.06f), Vector2(0.99f, 0.94f));
    // Fill takes no raycasts by default, so a touch on the white area goes through to the row's
    // button.
    Fill(inside, Color::white());
    RectTransform* inputRt = Stretch("Input", inside, Vector2(0.04f, 0.0f), Vector2(0.96f, 1.0f));
    auto* input = inputRt->gameObject()->AddComponent<InputField>();
    Text* text = Label(inputRt);
    text->alignment = TextAnchor::MiddleLeft;
    input->textComponent = text;
    // The general limit of 60 characters is set first, since the year replaces it with 4 just
    // below.
    input->characterLimit = 60;
    // The year takes digits only.
    if (type == Type::AGE) {
        input->SetContentType(InputField::ContentType::IntegerNumber);
        input->characterLimit = 4;
    }
    field->inputField = input;
    field->nameField = NameField(rt, key);
    field->parentsSection = &s;
    return rt;
}

// Landscape (option 1) or portrait (option 2): two round marks with their pictures' names.
RectTransform* Orientation(Transform* content) {
    RectTransform* rt = Row("Field_Orientation", content, Vector2(300, 40));
    auto* choice = rt->gameObject()->AddComponent<UIAccountFieldCheckmarkOrientation>();
    choice->nameField = NameField(rt, "ui_account_orientation");
    for (int n = 1; n <= 2; ++n) {
        // The first option spans 0.05 to 0.45 of the row and the second 0.55 to 0.95.
        const float x0 = n == 1 ? 0.05f : 0.55f;
        RectTransform* option = Stretch("Option" + std::to_string(n), rt, Vector2(x0, 0.0f), Vector2(x0 + 0.4f, 1.0f));
        Ref<UIAccountFieldCheckmarkOrientation> ref(choice);
        // The number is captured by value, so the two buttons keep reporting 1 and 2 after the
        // loop has ended.
        MakeButton(option, Color::white(), [ref, n] {
            if (ref) ref->Touch(n);
        });
        // The screen's shape: wide for landscape, tall for portrait.
        RectTransform* shape =
            Box("Screen", option, Vector2(0.35f, 0.5f), Vector2(), n == 1 ? Vector2(34, 22) : Vector2(18, 30));
        Fill(shape, OUTLINE);
        RectTransform* circle = Box("Circle", option, Vector2(0.75f, 0.5f), Vector2(), Vector2(26, 26));
        Fill(circle, OUTLINE);
        RectTransform* dot = Stretch("Actived", circle, Vector2(0.2f, 0.2f), Vector2(0.8f, 0.8f));
        Fill(dot, BLUE);
        auto* mark = circle->gameObject()->AddComponent<UICircleCheckmark>();
        // The mark carries the same number that its button passes to Touch, which lets the choice
        // match a touch to a mark.
        mark->numOption = n;
        mark->circleActived = dot->gameObject();
        // Marks are stored in option order: index 0 is option 1, index 1 is option 2.
        choice->checkmarks.emplace_back(mark);
    }
    return rt;
}

// A switch: blue with its tick when on, grey when off.
UICheckmarkEnabled* Switch(RectTransform* parent, Vector2 min, Vector2 max) {
    RectTransform* rt = Stretch("Checkmark", parent, min, max);
    auto* option = rt->gameObject()->AddComponent<UICheckmarkEnabled>();
    // The switch takes no raycasts itself, so a touch on it reaches the button of the row it lies
    // in. It is created in its on look, blue with the tick showing.
    option->backgroud = Fill(rt, option->blueEnabled);
    RectTransform* tick = Stretch("Tick", rt, Vector2(0.55f, 0.1f), Vector2(0.95f, 0.9f));
    Fill(tick, Color::white());
    option->checkmark = tick->gameObject();
    return option;
}

// The screen-time switch as a row of the form.
RectTransform* TimeLimitRow(Transform* content) {
    RectTransform* rt = Row("Field_TimeLimit", content, Vector2(300, 40));
    auto* item = rt->gameObject()->AddComponent<UIItemAccountExtended>();
    item->typeItem = TYPE_FUCTION_ACCOUT::TIME_LIMIT;
    // The whole row takes touches, so the switch can be changed from the description as well.
    item->background = Fill(rt, Color::white(), true);
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = item->background;
    button->onClick.AddListener(Call(item, &UIItemAccountExtended::TouchButton));
    NameField(rt, "ui_time_limit_time_title");
    item->text = Label(Stretch("Desc", rt, Vector2(0.03f, 0.0f), Vector2(0.75f, 1.0f)),
                       DataManager::GetTextUI("ui_time_limit_time_desc"));
    item->text->color = INK;
    UICheckmarkEnabled* option = Switch(rt, Vector2(0.78f, 0.15f), Vector2(0.97f, 0.85f));
    // The item keeps the switch's object, not its component, the same way as in MakeItem.
    item->checkmark = option->gameObject();
    return rt;
}

// The action items made in portrait.
GameObject* MakeItem(Transform* parent, bool extended) {
    // The two kinds differ in component, pictures and extras, while icon, text and background come
    // from the shared base. Each branch must set both base and button, because the code after the
    // branches uses them without a check.
    RectTransform* rt = Row(extended ? "ItemAccountExtended" : "ItemAccount", parent, Vector2(600, 60));
    UIItemAccount* base = nullptr;
    Button* button = nullptr;
    if (extended) {
        auto* item = rt->gameObject()->AddComponent<UIItemAccountExtended>();
        item->imagesList = {BuiltInSprite::Load("Parents/Pictures/clock")};
        base = item;
        item->background = Fill(rt, Color::white(), true);
        button = rt->gameObject()->AddComponent<Button>();
        button->onClick.AddListener(Call(item, &UIItemAccountExtended::TouchButton));
        item->textExtended = Label(Stretch("TextExtended", rt, Vector2(0.15f, 0.05f), Vector2(0.78f, 0.5f)));
        item->textExtended->color = OUTLINE;
        UICheckmarkEnabled* option = Switch(rt, Vector2(0.82f, 0.25f), Vector2(0.97f, 0.75f));
        item->checkmark = option->gameObject();
        // The switch starts hidden, so an extended item can also stand without one.
        option->gameObject()->SetActive(false);
    } else {
        auto* item = rt->gameObject()->AddComponent<UIItemAccountNormal>();
        // The order matters to code that picks by index: trash is 0 and parent is 1.
        item->imagesList = {BuiltInSprite::Load("Parents/Pictures/trash"),
                            BuiltInSprite::Load("Parents/Pictures/parent")};
        base = item;
        item->background = Fill(rt, Color::white(), true);
        button = rt->gameObject()->AddComponent<Button>();
        button->onClick.AddListener(Call(item, &UIItemAccountNormal::TouchButton));
        // A separator along the bottom edge, 3 percent of the item's 60, so 1.8 high.
        RectTransform* line = Stretch("Line", rt, Vector2(0.0f, 0.0f), Vector2(1.0f, 0.03f));
        Fill(line, OUTLINE);
        item->line = line->gameObject();
    }
    button->targetGraphic = base->background;
    base->icon = Fill(Stretch("Icon", rt, Vector2(0.02f, 0.15f), Vector2(0.12f, 0.85f)), BLUE);
    base->icon->preserveAspect = true;
    // In an extended item the lower half is taken by textExtended, so the main text starts at 0.5
    // and is 24 high. In a normal item it starts at 0.1 and is 48 high.
    base->text = Label(Stretch("Text", rt, Vector2(0.15f, extended ? 0.5f : 0.1f), Vector2(0.78f, 0.9f)));
    base->text->alignment = TextAnchor::MiddleLeft;
    base->text->color = INK;
    return rt->gameObject();
}

// A question over the whole section: its text, yes and no.
CanvasGroup* Question(const std::string& name, Transform* root, const std::string& key, std::function<void()> yes,
                      std::function<void()> no, RectTransform** window, RectTransform** yesButton) {
    // The cover spans the whole root and takes raycasts, so while the question is open nothing
    // under it can be touched. The window and the yes button go back through pointers that must
    // not be null.
    RectTransform* cover = Stretch(name, root, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    Fill(cover, Color(0.0f, 0.0f, 0.0f, 0.4f), true);
    CanvasGroup* group = ClosedGroup(cover);
    *window = Box("Windows", cover, Vector2(0.5f, 0.5f), Vector2(), Vector2(300, 230));
    Fill(*window, Color::white(), true);
    Label(Stretch("Desc", *window, Vector2(0.06f, 0.45f), Vector2(0.94f, 0.9f)), DataManager::GetTextUI(key))->color =
        INK;
    *yesButton = Stretch("ButtonYes", *window, Vector2(0.08f, 0.08f), Vector2(0.46f, 0.35f));
    // The yes button is left without a label. The caller adds it, because the deletion question
    // has to keep hold of that text.
    MakeButton(*yesButton, RED, std::move(yes));
    RectTransform* noButton = Stretch("ButtonNo", *window, Vector2(0.54f, 0.08f), Vector2(0.92f, 0.35f));
    MakeButton(noButton, OUTLINE, std::move(no));
    Label(noButton, DataManager::GetTextUI("ui_no"))->color = Color::white();
    return group;
}

}  // namespace

void AccountSectionBuilder::Build(UIParentsSection& s, RectTransform* content, RectTransform* help, Transform* root) {
    s.contentAccountSection = content;
    RectTransform* email = Row("Email", content, Vector2(600, 30));
    s.emailAccount = email;
    s.textEmailAccount = Label(email);
    s.textEmailAccount->color = INK;
    // The country line at the e-mail line's right end.
    RectTransform* country = Box("NameCountry", email, Vector2(1.0f, 0.5f), Vector2(), Vector2(160, 30));
    // With the pivot on the right edge, a change of width moves the left side and the line stays
    // flush with the right end.
    country->SetPivot(Vector2(1.0f, 0.5f));
    MakeButton(country, BLUE, Call(&s, &UIParentsSection::OpenCountrySelector));
    s.textNameCountry = Label(country);
    s.textNameCountry->color = Color::white();
    s.nameCountry = country;
    // Attached to the content's parent and not to the content, so the version stays in place while
    // the form scrolls.
    RectTransform* version = Box("Version", content->parent(), Vector2(0.5f, 0.0f), Vector2(0, 20), Vector2(400, 24));
    s.textVersionApp = Label(version);
    s.textVersionApp->color = OUTLINE;

    // A braced list is evaluated left to right, so the rows are created in the order written,
    // which is also their order in the vector. The screen-time row belongs to this form alone.
    s.accountFieldsParent = {Field(s, content, Type::FN, "ui_account_first_name", "Field_FN"),
                             Field(s, content, Type::LN, "ui_account_last_name", "Field_LN"),
                             Field(s, content, Type::AGE, "ui_account_year_birth", "Field_AGE"), Orientation(content),
                             TimeLimitRow(content)};
    // The shared rows are created a second time, not reused, so both forms are complete in
    // themselves. The school's form has no birth year and no screen-time row.
    s.accountFieldsSchool = {Field(s, content, Type::FN, "ui_account_first_name", "School_FN"),
                             Field(s, content, Type::LN, "ui_account_last_name", "School_LN"),
                             Field(s, content, Type::SCHOOL_POS, "ui_account_position", "School_POS"),
                             Field(s, content, Type::SCHOOL_NAME, "ui_account_school_name", "School_NAME"),
                             Field(s, content, Type::SCHOOL_CODE, "ui_account_school_code", "School_CODE"),
                             Orientation(content)};
    // Only the form in use is shown (the section activates its own).
    for (auto& rt : DataManager::schoolMode ? s.accountFieldsParent : s.accountFieldsSchool)
        rt->gameObject()->SetActive(false);

    RectTransform* save = Row("ButtonSaveData", content, Vector2(240, 50));
    Button* saveButton = MakeButton(save, s.colorBlueLight, Call(&s, &UIParentsSection::SaveEditInfoParent));
    // The section keeps the button's image and text to recolour them. The cast gives back the
    // image that MakeButton added.
    s.backgroundButtoSaveData = dynamic_cast<Image*>(saveButton->targetGraphic.get());
    s.textButtonSaveData = Label(save, DataManager::GetTextUI("ui_save"));
    s.textButtonSaveData->color = s.colorBlue;
    // Centred at 0.9 of the button's 240, the loader covers 204 to 228, beside the middle of the
    // label.
    RectTransform* loader = Box("Loader", save, Vector2(0.9f, 0.5f), Vector2(), Vector2(24, 24));
    Fill(loader, s.colorBlue);
    loader->gameObject()->SetActive(false);
    s.loaderButtonSaveData = loader->gameObject();
    s.buttonSaveData = save;

    // Changing the password is the login scene's; the button stands where the layout puts it.
    RectTransform* reset = Row("ButtonResetPassword", content, Vector2(240, 50));
    MakeButton(reset, Color::white(), [] {});
    Label(reset, DataManager::GetTextUI("ui_account_reset_password"))->color = OUTLINE;
    s.buttonResetPassword = reset;
    RectTransform* logout = Row("ButtonLogout", content, Vector2(240, 50));
    MakeButton(logout, Color::white(), Call(&s, &UIParentsSection::ShowWindowsConfirmationLogout));
    Label(logout, DataManager::GetTextUI("ui_logout"))->color = RED;
    s.buttonLogout = logout;

    // These stand in for prefabs: a call makes a fresh item under the given parent. They capture
    // nothing, so they stay valid after Build returns.
    s.prefabItemAccount = [](Transform* parent) { return MakeItem(parent, false); };
    s.prefabItemAccountExtend = [](Transform* parent) { return MakeItem(parent, true); };

    // The help panel's three links.
    RectTransform* links = Stretch("ContentHelpInfo", help, Vector2(0.1f, 0.1f), Vector2(0.9f, 0.8f));
    s.contentAccountHelpInfo = links;
    // Pairs a link's text key with the method it calls. The order here is the order on screen from
    // top to bottom, and the loop below expects three entries.
    const std::pair<const char*, void (UIParentsSection::*)()> linkButtons[] = {
        {"ui_help_write_email", &UIParentsSection::TouchMailTo},
        {"ui_help_website", &UIParentsSection::TouchGoWebsite},
        {"ui_help_terms", &UIParentsSection::TouchReadTermsConditions}};
    for (int i = 0; i < 3; ++i) {
        // The tops are at 0.95, 0.63 and 0.31. With a height of 0.24 the last link ends at 0.07
        // and the gaps are 0.08.
        const float y1 = 0.95f - 0.32f * static_cast<float>(i);
        RectTransform* rt =
            Stretch(std::string("Link") + std::to_string(i), links, Vector2(0.1f, y1 - 0.24f), Vector2(0.9f, y1));
        MakeButton(rt, BLUE, Call(&s, linkButtons[i].second));
        Label(rt, DataManager::GetTextUI(linkButtons[i].first))->color = Color::white();
    }

    // Both questions use these two pointers, and the second call overwrites them. What is needed
    // from the logout question must be stored before the deletion question is made.
    RectTransform *window = nullptr, *yes = nullptr;
    // The no button calls the same method as the logout button in the form, so a change to that
    // method affects both opening and dismissing the question.
    s.canvasGroupContainerLogout =
        Question("ContainerLogout", root, "ui_confirmation_logout", Call(&s, &UIParentsSection::LogoutAccount),
                 Call(&s, &UIParentsSection::ShowWindowsConfirmationLogout), &window, &yes);
    s.windowsConfirmationLogout = window;
    Label(yes, DataManager::GetTextUI("ui_yes"))->color = Color::white();
    auto* logoutLoader = window->gameObject()->AddComponent<UIWindowsConfirmationLogout>();
    GameObject* spinner = Box("Loader", window, Vector2(0.5f, 0.5f), Vector2(), Vector2(30, 30))->gameObject();
    // Hidden until the logout component, which gets it in the next line, has use for it.
    spinner->SetActive(false);
    logoutLoader->containerLoader = spinner;

    // Unlike the logout question, this one has a separate method for no.
    s.canvasGroupContainerEliminate = Question("ContainerEliminate", root, "ui_confirmation_eliminate_account",
                                               Call(&s, &UIParentsSection::TouchYesEliminateAccount),
                                               Call(&s, &UIParentsSection::TouchNoEliminateAccount), &window, &yes);
    s.windowsConfirmationEliminate = window;
    Text* yesText = Label(yes, DataManager::GetTextUI("ui_yes"));
    yesText->color = Color::white();
    // Text and loader occupy the same centre of the yes button, so the section keeps both objects
    // to show one in place of the other. The text starts visible and the loader hidden.
    s.textYesEliminate = yesText->gameObject();
    RectTransform* yesLoader = Box("Loader", yes, Vector2(0.5f, 0.5f), Vector2(), Vector2(24, 24));
    Fill(yesLoader, Color::white());
    yesLoader->gameObject()->SetActive(false);
    s.loaderEliminate = yesLoader->gameObject();
}

}  // namespace vandoria
