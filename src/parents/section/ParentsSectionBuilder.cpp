/*
 * Builds the whole parents' section in code: the tabs, the progress, profiles and account
 * sections, the child form and the delete confirmation. Each helper makes rectangles under a given
 * parent, adds the components and stores references to them in UIParentsSection or UIMenuHouses,
 * whose methods the buttons call; the behaviour itself lives in those classes. Build creates the
 * root inactive, links the menu and the section to each other, runs the helpers and switches the
 * root on at the end. Anchors are fractions of the parent, with y growing upwards, so a top edge
 * near 1 is high on the screen.
 */
#include "parents/section/ParentsSectionBuilder.h"

#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "parents/ParentsUiKit.h"
#include "parents/account/AccountSectionBuilder.h"
#include "parents/school/SchoolViewBuilder.h"
#include "parents/section/UIParentsSection.h"
#include "parents/section/UIWindowsConfirmationDelete.h"
#include "parents/widgets/UIChildAvatarFace.h"
#include "parents/widgets/UIChildProfileField.h"
#include "parents/widgets/UIHouseBarProgress.h"
#include "ui/helpers/UIAgeOption.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIColorOption.h"
#include "ui/helpers/UIGoalIntelligenceOption.h"
#include "ui/helpers/UIInputField.h"
#include "ui/houses/UIMenuHouses.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;
using namespace parentsui;

namespace {

// BLUE, OUTLINE and GREEN have the same bytes as the student card's colorBlue, colorGrey and
// colorGreen, so a change made here alone lets the form and the cards drift apart.
const Color BLUE = Color::FromBytes(82, 151, 253);
const Color BACKGROUND = Color::FromBytes(240, 246, 255);
const Color OUTLINE = Color::FromBytes(139, 139, 139);
const Color GREEN = Color::FromBytes(22, 204, 144);
const Color RED = Color::FromBytes(249, 47, 74);
const Color BAR_BACK = Color::FromBytes(225, 225, 225);
// The avatar colours the form offers, "RRGGBB", with their names.
struct AvatarColor {
    // The code becomes the button's colour and part of its object name, while the id is what the
    // option component carries.
    const char* code;
    UIColorOption::colorOption id;
};
// The order is the order on the form, from left to right.
constexpr std::array<AvatarColor, 6> AVATAR_COLORS = {{{"FF4953", UIColorOption::colorOption::Red},
                                                       {"F6C600", UIColorOption::colorOption::Yellow},
                                                       {"00D593", UIColorOption::colorOption::Green},
                                                       {"6C7EFF", UIColorOption::colorOption::Blue},
                                                       {"FF64C2", UIColorOption::colorOption::Pink},
                                                       {"32CBF4", UIColorOption::colorOption::Light_Blue}}};
// The form fills its two rows of four in this order: LIN to NAT above, VIS to INTRA below. The
// strings also serve as slug, label and key for the colour.
constexpr std::array<const char*, 8> GOALS = {"LIN", "MAT", "KIN", "NAT", "VIS", "MUS", "INTER", "INTRA"};
// The order differs from GOALS, with VIS ahead of NAT, so an index into one list must not be used
// in the other. BuildProgress reads the keys in pairs, one pair a row: LIN with MAT, KIN with VIS,
// NAT with MUS, INTER with INTRA.
constexpr std::array<UIHouseBarProgress::keysInte, 8> BAR_KEYS = {
    UIHouseBarProgress::keysInte::LIN,   UIHouseBarProgress::keysInte::MAT,  UIHouseBarProgress::keysInte::KIN,
    UIHouseBarProgress::keysInte::VIS,   UIHouseBarProgress::keysInte::NAT,  UIHouseBarProgress::keysInte::MUS,
    UIHouseBarProgress::keysInte::INTER, UIHouseBarProgress::keysInte::INTRA};

// Wraps a method without arguments as a button callback. The Ref is captured in place of the bare
// pointer and tested at each call, so an empty one turns the touch into nothing.
template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
    Ref<T> ref(target);
    return [ref, method] {
        if (ref) (ref.get()->*method)();
    };
}

// A section: a group filling the area under the banner, its title bar and its content.
CanvasGroup* Section(const std::string& name, Transform* area, RectTransform** header, RectTransform** content) {
    RectTransform* rt = Stretch(name, area, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    CanvasGroup* group = ClosedGroup(rt);
    // A drag anywhere on the section scrolls its content up and down.
    Fill(rt, Color(1.0f, 1.0f, 1.0f, 0.0f), true);
    *content = Box("Content", rt, Vector2(0.5f, 1.0f), Vector2(), Vector2(800, 600));
    (*content)->SetPivot(Vector2(0.5f, 1.0f));
    // The section itself is the viewport and its content the part that moves, vertically only. The
    // content's pivot is at its top edge, so a change of height extends it downwards and the top
    // stays put.
    auto* scroll = rt->gameObject()->AddComponent<ScrollRect>();
    scroll->content = *content;
    scroll->viewport = rt;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    *header = Box("Header", rt, Vector2(0.5f, 1.0f), Vector2(), Vector2(400, 30));
    // The title bar hangs from the section and not from the content, so it keeps its place while
    // the content scrolls.
    Fill(*header, BLUE);
    return group;
}

// Makes four white rows with two bars each and registers rows and bars in the section in the order
// they are made. The title label is left without text here, and each bar starts empty.
void BuildProgress(UIParentsSection& s, Transform* area) {
    RectTransform *header = nullptr, *content = nullptr;
    s.canvasProgressSection = Section("ProgressSection", area, &header, &content);
    s.headerProgress = header;
    s.contentScrollProgress = content;
    s.textTitleProgress = Label(header);
    s.textTitleProgress->color = Color::white();
    for (int r = 0; r < 4; ++r) {
        RectTransform* row = Box("Row" + std::to_string(r), content, Vector2(0.5f, 1.0f), Vector2(), Vector2(300, 150));
        Fill(row, Color::white());
        s.rectRows.emplace_back(row);
        for (int b = 0; b < 2; ++b) {
            // Row and bar number give the index into BAR_KEYS: row 2, bar 1 is 2 * 2 + 1 = 5, the
            // MUS bar. The two loops must cover exactly the eight keys.
            const int i = r * 2 + b;
            // The first bar takes 0.55 to 0.9 of the row's height and the second 0.1 to 0.45,
            // which leaves a tenth of the row above, between and below them.
            const float y0 = b == 0 ? 0.55f : 0.1f;
            RectTransform* holder = Stretch("Bar_" + std::string(UIHouseBarProgress::KeyName(BAR_KEYS[i])), row,
                                            Vector2(0.05f, y0), Vector2(0.95f, y0 + 0.35f));
            // The track ends at 0.78 of the holder's width, which leaves room for the percentage
            // that starts at 0.8.
            RectTransform* back = Stretch("Back", holder, Vector2(0.0f, 0.0f), Vector2(0.78f, 1.0f));
            Fill(back, BAR_BACK);
            RectTransform* fillRt = Stretch("Fill", back, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
            Image* fill = Fill(fillRt, ViewManager::GetColorIntelligences(UIHouseBarProgress::KeyName(BAR_KEYS[i])));
            // The coloured image keeps the full size of the track and shows only a share of
            // itself, so progress is changed through the fill amount and not through the
            // rectangle. Zero here agrees with the "0%" label below.
            fill->type = Image::Type::Filled;
            fill->SetFillAmount(0.0f);
            auto* bar = holder->gameObject()->AddComponent<UIHouseBarProgress>();
            bar->key = BAR_KEYS[i];
            bar->barProgress = fill;
            bar->textProgress = Label(Stretch("Percent", holder, Vector2(0.8f, 0.0f), Vector2(1.0f, 1.0f)), "0%");
            s.housesBarProgress.emplace_back(bar);
        }
    }
}

// A white picture of the parents' area over a button, not taking touches.
void Icon(RectTransform* button, const std::string& name) {
    // The picture is inset by 15% on each side, and no touch flag is passed to Fill, so the touch
    // goes to the button underneath.
    Image* image = Fill(Stretch("Icon", button, Vector2(0.15f, 0.15f), Vector2(0.85f, 0.85f)), Color::white());
    image->sprite = BuiltInSprite::Load("Parents/Pictures/" + name);
    image->preserveAspect = true;
}

// Makes one child's row from scratch under the given parent and returns its component. Build
// stores this function in prefabChildProfileField, so that member is a factory to call and not an
// object to copy. The name is left empty, and the row is not placed in a list.
UIChildProfileField* MakeProfileField(Transform* parent) {
    RectTransform* rt = Box("ChildProfileField", parent, Vector2(0.5f, 1.0f), Vector2(), Vector2(300, 66));
    rt->SetPivot(Vector2(0.5f, 1.0f));
    auto* field = rt->gameObject()->AddComponent<UIChildProfileField>();
    // The border is a full-size rectangle under the white "Inside" one, which leaves a rim of 6
    // units at the sides and about 5 above and below on a 300 by 66 field. It also takes the touch
    // that selects the child.
    field->borderField = Fill(rt, field->grey, true);
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = field->borderField;
    button->onClick.AddListener(Call(field, &UIChildProfileField::SelectChildProfile));
    Fill(Stretch("Inside", rt, Vector2(0.02f, 0.08f), Vector2(0.98f, 0.92f)), Color::white());
    RectTransform* face = Stretch("Avatar", rt, Vector2(0.04f, 0.12f), Vector2(0.2f, 0.88f));
    auto* avatar = face->gameObject()->AddComponent<UIChildAvatarFace>();
    avatar->backgroundColor = Fill(face, Color::white());
    avatar->backgroundColor->sprite = BuiltInSprite::Load("Parents/Pictures/face");
    avatar->backgroundColor->preserveAspect = true;
    field->avatar = avatar;
    field->textName = Label(Stretch("Name", rt, Vector2(0.24f, 0.1f), Vector2(0.7f, 0.9f)));
    RectTransform* edit = Stretch("ButtonEdit", rt, Vector2(0.72f, 0.2f), Vector2(0.84f, 0.8f));
    MakeButton(edit, BLUE, Call(field, &UIChildProfileField::EditChildProfile));
    Icon(edit, "pencil");
    RectTransform* erase = Stretch("ButtonEliminate", rt, Vector2(0.86f, 0.2f), Vector2(0.98f, 0.8f));
    MakeButton(erase, RED, Call(field, &UIChildProfileField::EliminateChildProfile));
    Icon(erase, "trash");
    // This second pencil has the same rectangle as the trash button, so the two cannot be used
    // side by side. All three button objects are stored in the field below, which lets its code
    // switch them on and off.
    RectTransform* extra = Stretch("ButtonEditExtra", rt, Vector2(0.86f, 0.2f), Vector2(0.98f, 0.8f));
    MakeButton(extra, BLUE, Call(field, &UIChildProfileField::EditChildProfile));
    Icon(extra, "pencil");
    field->buttonEdit = edit->gameObject();
    field->buttonEliminate = erase->gameObject();
    field->buttonEditExtra = extra->gameObject();
    return field;
}

// Builds the one window used to add, edit or just show a child or student. The inputs come first,
// then the continue button, and at the end a cover and two buttons for the view that only shows;
// those start hidden, so the form comes out ready for input.
void BuildForm(UIParentsSection& s, Transform* root) {
    RectTransform* cover = Stretch("ContainerAddChild", root, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    // The dark cover fills the root and takes touches, so nothing underneath reacts while the form
    // is open.
    Fill(cover, Color(0.0f, 0.0f, 0.0f, 0.4f), true);
    s.canvasGroupContainerAddChild = ClosedGroup(cover);
    RectTransform* window = Box("WindowsAddChild", cover, Vector2(0.5f, 0.5f), Vector2(), Vector2(300, 495));
    Fill(window, Color::white(), true);
    s.windowsAddChild = window;
    s.textTitleInfoProfile = Label(Stretch("Title", window, Vector2(0.05f, 0.9f), Vector2(0.95f, 0.98f)));
    // The name.
    RectTransform* name = Stretch("InputName", window, Vector2(0.08f, 0.78f), Vector2(0.92f, 0.87f));
    // The outline lies under a slightly smaller white rectangle, so only its rim is seen. It is
    // handed to the field as imgBorder, which lets the field recolour the rim.
    Image* border = Fill(name, OUTLINE, true);
    Fill(Stretch("Inside", name, Vector2(0.01f, 0.06f), Vector2(0.99f, 0.94f)), Color::white());
    auto* input = name->gameObject()->AddComponent<InputField>();
    input->textComponent = Label(name);
    input->characterLimit = 40;
    auto* field = name->gameObject()->AddComponent<UIInputField>();
    field->field = input;
    field->imgBorder = border;
    GameObject* tick = Box("Checkmark", name, Vector2(1.0f, 0.5f), Vector2(-16, 0), Vector2(20, 20))->gameObject();
    // Fill wants a RectTransform while the object only gives out its base Transform, hence the
    // cast.
    Fill(dynamic_cast<RectTransform*>(tick->transform()), GREEN);
    tick->SetActive(false);
    field->checkmark = tick;
    // The new text is ignored, since ReviewNameChild takes no argument. The listener holds a Ref
    // to the section and checks it, as Call does for the buttons.
    input->onValueChanged.AddListener([ref = Ref<UIParentsSection>(&s)](const std::string&) {
        if (ref) ref->ReviewNameChild();
    });
    s.inputFieldName = field;
    // Ages 3 to 8.
    for (int i = 0; i < 6; ++i) {
        // Index and age differ by 3: i = 5 is age 8, from 0.81 to 0.94 of the window's width. A
        // seventh option would start at 0.96 and run past the window's edge.
        RectTransform* rt = Stretch("Age" + std::to_string(i + 3), window, Vector2(0.06f + 0.15f * i, 0.64f),
                                    Vector2(0.19f + 0.15f * i, 0.74f));
        auto* option = rt->gameObject()->AddComponent<UIAgeOption>();
        option->age = i + 3;
        // The option needs the way back to the section, because its button calls the option's own
        // Touch and not a method of the section.
        option->parentsSection = &s;
        option->border = Fill(rt, OUTLINE, true);
        option->fill = Fill(Stretch("Fill", rt, Vector2(0.08f, 0.08f), Vector2(0.92f, 0.92f)), Color::white());
        option->text = Label(rt, std::to_string(i + 3));
        auto* button = rt->gameObject()->AddComponent<Button>();
        button->targetGraphic = option->border;
        button->onClick.AddListener(Call(option, &UIAgeOption::Touch));
        s.ageOptions.emplace_back(option);
    }
    // Goals, one per intelligence, in two rows.
    RectTransform* goals = Stretch("ContentScrollGoals", window, Vector2(0.04f, 0.4f), Vector2(0.96f, 0.6f));
    // Both members refer to the same rectangle, so moving or resizing one moves the other.
    s.contentScrollGoals = goals;
    s.containerGoals = goals;
    for (int i = 0; i < 8; ++i) {
        // The column is i % 4 and the row changes at i = 4. For i = 6, INTER, x is 0.02 + 0.245 *
        // 2 = 0.51 and y is 0.04, the third place in the lower row.
        const float x = 0.02f + 0.245f * static_cast<float>(i % 4), y = i < 4 ? 0.52f : 0.04f;
        RectTransform* rt =
            Stretch(std::string("Goal_") + GOALS[i], goals, Vector2(x, y), Vector2(x + 0.22f, y + 0.44f));
        auto* goal = rt->gameObject()->AddComponent<UIGoalIntelligenceOption>();
        goal->parentsSection = &s;
        goal->slug = GOALS[i];
        // The slug has to be set first, because the colour is looked up by it.
        goal->color = ViewManager::GetColorIntelligences(goal->slug);
        MakeButton(rt, goal->color, Call(goal, &UIGoalIntelligenceOption::Touch));
        // The icon is the Image on the button's own object, so it is fetched only after MakeButton
        // has run.
        goal->icon = rt->gameObject()->GetComponent<Image>();
        Label(rt, goal->slug);
        goal->AddHeart();
        s.goalsOptions.emplace_back(goal);
    }
    // Colours.
    RectTransform* colors = Stretch("ContentScrollColors", window, Vector2(0.04f, 0.26f), Vector2(0.96f, 0.37f));
    s.contentScrollColors = colors;
    for (int i = 0; i < static_cast<int>(AVATAR_COLORS.size()); ++i) {
        // The sixth colour runs from 0.845 to 0.985 of the strip. A seventh would start at 1.01,
        // outside it, so a longer AVATAR_COLORS needs a narrower step here.
        const float x = 0.02f + 0.165f * static_cast<float>(i);
        RectTransform* rt = Stretch(std::string("Color_") + AVATAR_COLORS[i].code, colors, Vector2(x, 0.05f),
                                    Vector2(x + 0.14f, 0.95f));
        auto* option = rt->gameObject()->AddComponent<UIColorOption>();
        option->parentsSection = &s;
        option->colorID = AVATAR_COLORS[i].id;
        MakeButton(rt, ViewManager::GetColorByHexadecimal(AVATAR_COLORS[i].code),
                   Call(option, &UIColorOption::TouchColorOption));
        option->imgColor = rt->gameObject()->GetComponent<Image>();
        RectTransform* check = Stretch("Checkmark", rt, Vector2(0.25f, 0.25f), Vector2(0.75f, 0.75f));
        Fill(check, Color::white());
        // The tick starts hidden, so no colour looks chosen until the option's checkmark is
        // switched on.
        check->gameObject()->SetActive(false);
        option->checkmark = check->gameObject();
        s.colorOptions.emplace_back(option);
    }
    // Continue and close.
    RectTransform* cont = Stretch("ButtonContinue", window, Vector2(0.2f, 0.05f), Vector2(0.8f, 0.18f));
    // The button is kept because UIButtonContinue needs both it and its target graphic, which
    // serves as the banner image.
    Button* contButton = MakeButton(cont, GREEN, Call(&s, &UIParentsSection::TouchButtonContinueInfoChild));
    auto* uiContinue = cont->gameObject()->AddComponent<UIButtonContinue>();
    uiContinue->buttonContinue = contButton;
    uiContinue->imgBanner = dynamic_cast<Image*>(contButton->targetGraphic.get());
    GameObject* loader =
        UIButtonContinue::AddIcon(cont, "Loader", "Pets/UI/loader", Vector2(0.4f, 0.1f), Vector2(0.6f, 0.9f));
    loader->SetActive(false);
    uiContinue->loader = loader;
    s.textButtonInfoProfile = Label(cont);
    s.buttonContinueAddProfiles = uiContinue;
    s.buttonWindowsInfoChildContinue = cont->gameObject();
    RectTransform* close = Box("ButtonClose", window, Vector2(1.0f, 1.0f), Vector2(-24, -24), Vector2(44, 44));
    // The X is wired to ShowWindowsInfoProfile, in the same way as the confirmation's "no" button
    // is wired to ShowWindowsConfirmationDelete.
    MakeButton(close, OUTLINE, Call(&s, &UIParentsSection::ShowWindowsInfoProfile));
    Label(close, "X");
    // A student only shown: the inputs covered, an edit and a delete button in continue's place.
    RectTransform* blocker = Stretch("Blocker", window, Vector2(0.0f, 0.2f), Vector2(1.0f, 0.88f));
    // Transparent but taking touches. It spans 0.2 to 0.88 of the window's height, which covers
    // the name, ages, goals and colours, whose lowest edge is 0.26, and leaves free the buttons
    // that end at 0.18. It must be made after the inputs to lie above them.
    s.blockerWindowsUI = Fill(blocker, Color(1.0f, 1.0f, 1.0f, 0.0f), true);
    blocker->gameObject()->SetActive(false);
    RectTransform* edit = Stretch("ButtonEditStudent", window, Vector2(0.15f, 0.05f), Vector2(0.47f, 0.18f));
    // Edit and delete stand at the height of the continue button and overlap it, so they are shown
    // in its place and not beside it.
    MakeButton(edit, BLUE, Call(&s, &UIParentsSection::AddStudent));
    Icon(edit, "pencil");
    edit->gameObject()->SetActive(false);
    s.buttonWindowsInfoChildEdit = edit->gameObject();
    RectTransform* erase = Stretch("ButtonDeleteStudent", window, Vector2(0.53f, 0.05f), Vector2(0.85f, 0.18f));
    MakeButton(erase, RED, Call(&s, &UIParentsSection::TouchDeleteStudentInForm));
    Icon(erase, "trash");
    erase->gameObject()->SetActive(false);
    s.buttonWindowsInfoChildDeleted = erase->gameObject();
}

// Builds the yes or no window for deletions. It keeps no note of what is to be deleted: the "yes"
// button calls DeletedObject without arguments, so the choice must already be held by the section,
// as UIStudentCardProfile does with studentToDelete and modeDelete.
void BuildConfirmation(UIParentsSection& s, Transform* root) {
    RectTransform* cover = Stretch("ContainerDeleteChild", root, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    Fill(cover, Color(0.0f, 0.0f, 0.0f, 0.4f), true);
    s.canvasGroupContainerDeleteChild = ClosedGroup(cover);
    RectTransform* window = Box("WindowsDeleteChild", cover, Vector2(0.5f, 0.5f), Vector2(), Vector2(300, 230));
    Fill(window, Color::white(), true);
    s.windowsDeleteChild = window;
    s.textDeleteDesc = Label(Stretch("Desc", window, Vector2(0.05f, 0.45f), Vector2(0.95f, 0.9f)));
    RectTransform* yes = Stretch("ButtonYes", window, Vector2(0.08f, 0.08f), Vector2(0.46f, 0.35f));
    MakeButton(yes, RED, Call(&s, &UIParentsSection::DeletedObject));
    Label(yes, DataManager::GetTextUI("ui_yes"));
    RectTransform* no = Stretch("ButtonNo", window, Vector2(0.54f, 0.08f), Vector2(0.92f, 0.35f));
    MakeButton(no, OUTLINE, Call(&s, &UIParentsSection::ShowWindowsConfirmationDelete));
    Label(no, DataManager::GetTextUI("ui_no"));
    auto* cd = window->gameObject()->AddComponent<UIWindowsConfirmationDelete>();
    GameObject* loader =
        UIButtonContinue::AddIcon(window, "Loader", "Pets/UI/loader", Vector2(0.4f, 0.4f), Vector2(0.6f, 0.6f));
    loader->SetActive(false);
    // The loader sits in the middle of the window and starts hidden; the confirmation component
    // gets it so that it can be shown during a deletion.
    cd->containerLoader = loader;
    s.uiWindowsCD = cd;
}

// Builds the blue banner with the three tabs and the close button, and stores the rectangles and
// images in the menu. Unlike the other helpers it binds touches to the menu and not to the
// section.
void BuildTabs(UIMenuHouses& menu, RectTransform* root) {
    RectTransform* banner = Box("BannerBlue", root, Vector2(0.5f, 1.0f), Vector2(), Vector2(800, 60));
    banner->SetPivot(Vector2(0.5f, 1.0f));
    Fill(banner, BLUE, true);
    menu.bannerBlue = banner;
    // Both anchors are the same point, the middle of the banner's lower edge, so the anchors give
    // this holder no extent of its own and its children bring their own sizes.
    RectTransform* tabs = Stretch("Tabs", banner, Vector2(0.5f, 0.0f), Vector2(0.5f, 0.0f));
    RectTransform* line = Box("LineBlueBottom", tabs, Vector2(0.5f, 0.0f), Vector2(), Vector2(4000, 4));
    Fill(line, Color::white());
    menu.lineBlueBottom = line;
    // Makes one tab and writes its rectangle and image straight into the menu's members through
    // the two reference parameters, so each call must be given the pair that belongs to its touch
    // method.
    auto tab = [&](const std::string& name, const std::string& key, void (UIMenuHouses::*touch)(),
                   Ref<RectTransform>& rect, Ref<Image>& img) {
        RectTransform* rt = Box(name, tabs, Vector2(0.5f, 0.5f), Vector2(), Vector2(120, 50));
        rt->SetPivot(Vector2(0.5f, 0.0f));
        Button* button = MakeButton(rt, menu.transparentTab, Call(&menu, touch));
        img = dynamic_cast<Image*>(button->targetGraphic.get());
        img->sprite = BuiltInSprite::Load("Parents/Pictures/tab");
        Text* label = Label(rt, DataManager::GetTextUI(key));
        label->color = Color::white();
        rect = rt;
    };
    // The three tabs come out at the same spot and size; they have to be spread out later through
    // the rectangles stored in the menu.
    tab("TabProfile", "ui_tab_profiles", &UIMenuHouses::TouchTabProfile, menu.tabProfile, menu.imgTabProfile);
    tab("TabProgress", "ui_tab_progress", &UIMenuHouses::TouchTabProgress, menu.tabProgress, menu.imgTabProgress);
    tab("TabAccount", "ui_tab_account", &UIMenuHouses::TouchTabAccount, menu.tabAccount, menu.imgTabAccount);
    RectTransform* close = Box("ButtonClose", banner, Vector2(1.0f, 0.5f), Vector2(-36, 0), Vector2(48, 48));
    MakeButton(close, Color::white(), Call(&menu, &UIMenuHouses::HideParentSection));
    Label(close, "X");
}

}  // namespace

// Expects a menu that already has its transform, and fills in its parentSection and
// parentsSection. It is meant for one call per menu, since each call makes a complete new tree.
void ParentsSectionBuilder::Build(UIMenuHouses& menu) {
    RectTransform* root = Stretch("ParentSection", menu.transform(), Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    GameObject* go = root->gameObject();
    // The root stays inactive until the last step, so the tree is switched on only when its
    // references have been filled in.
    go->SetActive(false);
    Fill(root, BACKGROUND, true);
    menu.parentSection = ClosedGroup(root);
    auto* s = go->AddComponent<UIParentsSection>();
    // The two objects are linked before the helpers run, because those receive only the section or
    // only the menu.
    s->uIMenuHouses = &menu;
    menu.parentsSection = s;

    // The upper 12% of the root is left to the banner that BuildTabs adds.
    RectTransform* area = Stretch("Sections", root, Vector2(0.0f, 0.0f), Vector2(1.0f, 0.88f));
    BuildProgress(*s, area);
    RectTransform *header = nullptr, *content = nullptr;
    s->canvasProfilesSection = Section("ProfilesSection", area, &header, &content);
    s->headerProfiles = header;
    s->contentScrollProfiles = content;
    Label(header, DataManager::GetTextUI("ui_tab_profiles"))->color = Color::white();
    s->profilesViewParent = content->gameObject();
    // The teachers' view: levels and courses beside the students' cards.
    RectTransform* schoolView =
        Stretch("ProfilesViewSchool", content->parent(), Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    // The school view is a sibling of the scrolled content and fills the section, so it does not
    // move with the children's list. It starts hidden, with the family list in profilesViewParent
    // as the view shown first.
    schoolView->gameObject()->SetActive(false);
    s->profilesViewSchool = schoolView->gameObject();
    // The function itself is stored, not a field made by it; no child's row exists yet at this
    // point.
    s->prefabChildProfileField = MakeProfileField;
    RectTransform* add = Box("ButtonAddProfiles", content, Vector2(0.5f, 1.0f), Vector2(), Vector2(300, 66));
    add->SetPivot(Vector2(0.5f, 1.0f));
    MakeButton(add, GREEN, Call(s, &UIParentsSection::OpenWindowsInfoProfileModeADD));
    Label(add, "+");
    s->buttonAddProfiles = add;
    // The two local pointers are reused here, so the profiles section's header and content had to
    // be stored before this call.
    s->canvasAccountSection = Section("AccountSection", area, &header, &content);
    s->headerAccount = header;
    s->contentScrollAccount = content;
    RectTransform* accountContent = content;
    Label(header, DataManager::GetTextUI("ui_tab_account"))->color = Color::white();
    // Beside the title bar, at the section's right edge.
    RectTransform* helpButton = Box("ButtonHelp", header->parent(), Vector2(1.0f, 1.0f), Vector2(), Vector2(30, 30));
    helpButton->SetPivot(Vector2(1.0f, 0.5f));
    MakeButton(helpButton, Color::white(), Call(s, &UIParentsSection::ShowAccountHelpInfo));
    Label(helpButton, "?");
    s->buttonsHelps.emplace_back(helpButton);
    // The help panel is made after the sections under the same parent and so lies above them. Only
    // its frame and title bar are made here; AccountSectionBuilder receives the panel below.
    RectTransform* help = Stretch("AccountHelpInfo", area, Vector2(0.1f, 0.1f), Vector2(0.9f, 0.8f));
    Fill(help, Color::white(), true);
    s->canvasAccountHelpInfo = ClosedGroup(help);
    RectTransform* helpHeader = Box("Header", help, Vector2(0.5f, 1.0f), Vector2(), Vector2(400, 30));
    Fill(helpHeader, BLUE);
    s->headerAccountHelpInfo = helpHeader;

    // Objects made later under the root lie above earlier ones, so the confirmation can cover the
    // form. Changing the order of these calls changes what covers what.
    SchoolViewBuilder::Build(*s, schoolView, root);
    BuildForm(*s, root);
    BuildConfirmation(*s, root);
    BuildTabs(menu, root);
    AccountSectionBuilder::Build(*s, accountContent, help, root);
    go->SetActive(true);
}

}  // namespace vandoria
