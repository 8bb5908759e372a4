/*
 * Builds the teacher's view and hands the section the references it drives afterwards. The bar,
 * the two scrolled areas and the course and level window are made straight away, while rows,
 * header lines and cards are stored in the section as factories that make a new object under the
 * parent they are given. A factory fills in only looks and touch handlers: the caller must still
 * set a row's data, its uIParentsSection and, for a course, its levelOwner, because the rows'
 * handlers work through them. Places are mostly fractions of the parent rect, so the parts scale
 * with it.
 */
#include "parents/school/SchoolViewBuilder.h"

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "core/data/DataManager.h"
#include "parents/ParentsUiKit.h"
#include "parents/school/UIHeaderCourse.h"
#include "parents/school/UIHeaderLevel.h"
#include "parents/school/UIHeaderLineStudentsCardsProfiles.h"
#include "parents/school/UIProfileAvatarSelected.h"
#include "parents/school/UIStudentCardProfile.h"
#include "parents/school/UIWindowsControlCourseLevel.h"
#include "parents/section/UIParentsSection.h"
#include "parents/widgets/UIChildAvatarFace.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIInputField.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;
using namespace parentsui;

namespace {

const Color BLUE = Color::FromBytes(82, 151, 253);
const Color GREEN = Color::FromBytes(22, 204, 144);
const Color RED = Color::FromBytes(249, 47, 74);
// Has the same value as greyColor in UIHeaderAddCourse, which that row goes back to when the
// pointer leaves it. Change both together, or the add row takes another grey after its first
// hover.
const Color GREY = Color::FromBytes(200, 200, 200);
const Color OUTLINE = Color::FromBytes(139, 139, 139);

// Binds a method to its object as a plain callback. The reference is tested at the time of the
// touch, not when the listener is added, so a callback whose reference is empty by then does
// nothing.
template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
    Ref<T> ref(target);
    return [ref, method] {
        if (ref) (ref.get()->*method)();
    };
}

// Gives the rect a tinted sprite that keeps its proportions, so the rect is a frame to fit into
// and not the exact size drawn. A caller that needs touches on the picture sets raycastTarget
// itself, as Icons does.
Image* Picture(RectTransform* rt, const std::string& name, Color color) {
    Image* image = Fill(rt, color);
    image->sprite = BuiltInSprite::Load("Parents/Pictures/" + name);
    image->preserveAspect = true;
    return image;
}

// A row's edit and delete icons, hidden until a director points at the row.
template <class Row>
void Icons(Row* row, RectTransform* rt, void (Row::*edit)(), void (Row::*erase)()) {
    // The row is shared out by width: the name ends at 0.6, the pencil takes 0.62 to 0.74, the
    // trash 0.75 to 0.87, and a level's arrow starts at 0.88. Widening one of them means moving
    // its neighbours, here and in LevelRow.
    RectTransform* pencil = Stretch("PencilEdit", rt, Vector2(0.62f, 0.15f), Vector2(0.74f, 0.85f));
    row->pencilEdit = Picture(pencil, "pencil", Color::white());
    row->pencilEdit->raycastTarget = true;
    pencil->gameObject()->AddComponent<Button>()->onClick.AddListener(Call(row, edit));
    pencil->gameObject()->SetActive(false);
    RectTransform* trash = Stretch("TrashDelete", rt, Vector2(0.75f, 0.15f), Vector2(0.87f, 0.85f));
    row->trashDelete = Picture(trash, "trash", Color::white());
    row->trashDelete->raycastTarget = true;
    trash->gameObject()->AddComponent<Button>()->onClick.AddListener(Call(row, erase));
    trash->gameObject()->SetActive(false);
}

// Anchor and pivot are both at the top centre, so a row's position is that of its top edge and the
// row hangs down from it.
RectTransform* RowRect(const std::string& name, Transform* parent) {
    RectTransform* rt = Box(name, parent, Vector2(0.5f, 1.0f), Vector2(), Vector2(200, 40));
    rt->SetPivot(Vector2(0.5f, 1.0f));
    return rt;
}

// The right argument is the fraction of the width where the name stops: 0.6 leaves room for the
// icons, 0.94 suits the add rows, which have none.
Text* RowName(RectTransform* rt, float right) {
    Text* t = Label(Stretch("TextName", rt, Vector2(0.06f, 0.12f), Vector2(right, 0.88f)));
    t->alignment = TextAnchor::MiddleLeft;
    return t;
}

// The add flag must agree with Row. It picks the object's name, the colour and the name's width at
// run time, while the type picks the handler and the icons at compile time, so a mismatch would
// compile and give a row that looks like one kind and acts like the other.
template <class Row>
Row* LevelRow(Transform* parent, bool add) {
    RectTransform* rt = RowRect(add ? "HeaderAddLevel" : "HeaderLevel", parent);
    auto* row = rt->gameObject()->AddComponent<Row>();
    row->banner = Fill(rt, add ? GREY : row->blueUnselected, true);
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = row->banner;
    row->textName = RowName(rt, add ? 0.94f : 0.6f);
    // This has to be if constexpr: with a plain if, both branches would be compiled for both row
    // types, and a UIHeaderLevel pointer does not convert to the derived UIHeaderAddLevel that the
    // first call needs.
    if constexpr (std::is_same_v<Row, UIHeaderAddLevel>) {
        button->onClick.AddListener(Call<UIHeaderAddLevel>(row, &UIHeaderAddLevel::OnTouchAddLevel));
        row->textName->text = "+  " + DataManager::GetTextUI("ui_school_add_level");
        row->textName->color = Color::white();
    } else {
        button->onClick.AddListener(Call<UIHeaderLevel>(row, &UIHeaderLevel::OnTouch));
        row->arrowOpen =
            Picture(Stretch("ArrowOpen", rt, Vector2(0.88f, 0.2f), Vector2(0.98f, 0.8f)), "arrow", Color::white());
        Icons<UIHeaderLevel>(row, rt, &UIHeaderLevel::OnTouchEditLevel, &UIHeaderLevel::OnTouchDeletedLevel);
    }
    return row;
}

template <class Row>
Row* CourseRow(Transform* parent, bool add) {
    RectTransform* rt = RowRect(add ? "HeaderAddCourse" : "HeaderCourse", parent);
    auto* row = rt->gameObject()->AddComponent<Row>();
    // Courses sit a little in from their level.
    RectTransform* inner = Stretch("Banner", rt, Vector2(0.08f, 0.0f), Vector2(1.0f, 1.0f));
    // The banner, the button, the name and the icons all go on the inset part, while the row
    // component stays on the full rect. On a row 200 wide the inset is 0.08 of it, 16 units at the
    // left.
    row->banner = Fill(inner, add ? GREY : row->greenUnselected, true);
    auto* button = inner->gameObject()->AddComponent<Button>();
    button->targetGraphic = row->banner;
    row->textName = RowName(inner, add ? 0.94f : 0.6f);
    if constexpr (std::is_same_v<Row, UIHeaderAddCourse>) {
        button->onClick.AddListener(Call<UIHeaderAddCourse>(row, &UIHeaderAddCourse::OnTouchAddCourse));
        row->textName->text = "+  " + DataManager::GetTextUI("ui_school_add_course");
        row->textName->color = Color::white();
    } else {
        button->onClick.AddListener(Call<UIHeaderCourse>(row, &UIHeaderCourse::OnTouch));
        // The icons' fractions are measured on the inset part here, not on the whole row. No arrow
        // is made for a course, and UIHeaderCourse tests that reference before tinting it.
        Icons<UIHeaderCourse>(row, inner, &UIHeaderCourse::OnTouchEditCourse, &UIHeaderCourse::OnTouchDeletedCourse);
    }
    return row;
}

UIHeaderLineStudentsCardsProfiles* HeaderLine(Transform* parent) {
    RectTransform* rt = Box("HeaderLine", parent, Vector2(0.0f, 1.0f), Vector2(), Vector2(200, 30));
    auto* header = rt->gameObject()->AddComponent<UIHeaderLineStudentsCardsProfiles>();
    header->textHeader = Label(Stretch("TextHeader", rt, Vector2(0.01f, 0.1f), Vector2(0.5f, 0.95f)));
    header->textHeader->alignment = TextAnchor::MiddleLeft;
    header->textHeader->color = BLUE;
    // The rule under the header text is the lowest 0.06 of the rect, 1.8 units at the starting
    // height of 30, and it thickens if the header is made taller.
    Fill(Stretch("Line", rt, Vector2(0.0f, 0.0f), Vector2(1.0f, 0.06f)), BLUE);
    return header;
}

// An empty strip with no layout group of its own, so whoever fills it has to place the cards. Its
// height of 100 is that of a card.
RectTransform* CardsRow(Transform* parent) {
    return Box("Row", parent, Vector2(0.0f, 1.0f), Vector2(), Vector2(200, 100));
}

UIStudentCardProfile* Card(Transform* parent) {
    RectTransform* rt = Box("StudentCard", parent, Vector2(0.0f, 1.0f), Vector2(), Vector2(70, 100));
    auto* card = rt->gameObject()->AddComponent<UIStudentCardProfile>();
    // The border is a fill of the whole card. The white part laid over it leaves only a frame in
    // view, 2.8 units at the sides and 3 at the top and bottom of a 70 by 100 card, so recolouring
    // this one image recolours the frame.
    card->border = Fill(rt, card->colorGrey, true);
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = card->border;
    button->onClick.AddListener(Call(card, &UIStudentCardProfile::OnTouchChoose));
    Fill(Stretch("Inside", rt, Vector2(0.04f, 0.03f), Vector2(0.96f, 0.97f)), Color::white());
    RectTransform* face = Stretch("Avatar", rt, Vector2(0.15f, 0.5f), Vector2(0.85f, 0.92f));
    auto* avatar = face->gameObject()->AddComponent<UIChildAvatarFace>();
    avatar->backgroundColor = Picture(face, "face", Color::white());
    card->avatar = avatar;
    card->name = Label(Stretch("Name", rt, Vector2(0.06f, 0.33f), Vector2(0.94f, 0.48f)));
    card->age = Label(Stretch("Age", rt, Vector2(0.06f, 0.2f), Vector2(0.94f, 0.33f)));
    card->age->color = OUTLINE;
    // The tick is a transparent holder with the picture inside it. The card keeps the holder as
    // checkmark, to switch it on and off, and the picture apart as imageCheckmark.
    RectTransform* tick = Stretch("Checkmark", rt, Vector2(0.7f, 0.8f), Vector2(0.96f, 0.98f));
    Fill(tick, Color(1.0f, 1.0f, 1.0f, 0.0f));
    card->imageCheckmark = Picture(Stretch("Image", tick, Vector2(), Vector2(1.0f, 1.0f)), "tick", card->colorGreen);
    card->checkmark = tick->gameObject();
    tick->gameObject()->SetActive(false);
    // The bar ends at 0.2, where the age text begins, so showing it covers neither text. Its
    // button has a handler of its own, OnTouchSee, apart from the card's OnTouchChoose.
    RectTransform* bar = Stretch("BarButtons", rt, Vector2(0.04f, 0.02f), Vector2(0.96f, 0.2f));
    RectTransform* see = Stretch("ButtonSee", bar, Vector2(0.08f, 0.0f), Vector2(0.92f, 1.0f));
    MakeButton(see, BLUE, Call(card, &UIStudentCardProfile::OnTouchSee));
    Picture(Stretch("Icon", see, Vector2(0.25f, 0.05f), Vector2(0.75f, 0.95f)), "eye", Color::white());
    card->barButtons = bar->gameObject();
    bar->gameObject()->SetActive(false);
    return card;
}

// A scrolled view in `area` whose content hangs from its top edge.
RectTransform* Scrolled(const std::string& name, Transform* area, Vector2 min, Vector2 max) {
    RectTransform* view = Stretch(name, area, min, max);
    // The fill is invisible but present, so that the view can be touched and dragged in the gaps
    // between its rows as well.
    Fill(view, Color(1.0f, 1.0f, 1.0f, 0.0f), true);
    view->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = Box("Content", view, Vector2(0.5f, 1.0f), Vector2(), Vector2(200, 200));
    // With the pivot on the top edge, a change of height moves only the bottom edge. The 200 by
    // 200 given above is just a starting size: nothing here fits the content to its children, so
    // the section has to resize it as they change.
    content->SetPivot(Vector2(0.5f, 1.0f));
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = view;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    return content;
}

// One window serves four jobs: adding or editing a level or a course. The rows choose the job
// through its SetMode methods before they have the section show it, so the title, description and
// button texts are left unset here.
void BuildCourseLevelWindow(UIParentsSection& s, RectTransform* root) {
    RectTransform* cover = Stretch("ContainerCourseLevel", root, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    // The dark fill spans the whole root and takes the touches that land beside the window, which
    // would otherwise reach the view behind it.
    Fill(cover, Color(0.0f, 0.0f, 0.0f, 0.4f), true);
    auto* w = cover->gameObject()->AddComponent<UIWindowsControlCourseLevel>();
    w->canvasGroup = ClosedGroup(cover);
    w->uIParentsSection = &s;
    RectTransform* window = Box("WindowsCourseLevel", cover, Vector2(0.5f, 0.5f), Vector2(), Vector2(300, 270));
    Fill(window, Color::white(), true);
    w->rectWindows = window;
    w->textTitle = Label(Stretch("Title", window, Vector2(0.05f, 0.82f), Vector2(0.85f, 0.97f)));
    w->textTitle->color = BLUE;
    w->textDescription = Label(Stretch("Description", window, Vector2(0.05f, 0.6f), Vector2(0.95f, 0.8f)));
    RectTransform* name = Stretch("InputName", window, Vector2(0.08f, 0.38f), Vector2(0.92f, 0.56f));
    Image* border = Fill(name, OUTLINE, true);
    // Again a fill with a smaller white one over it. The input is 252 by 48.6 units, so insets of
    // 0.01 and 0.06 leave about 2.5 units at the sides and 2.9 above and below, a nearly even
    // frame in spite of the different fractions.
    Fill(Stretch("Inside", name, Vector2(0.01f, 0.06f), Vector2(0.99f, 0.94f)), Color::white());
    auto* input = name->gameObject()->AddComponent<InputField>();
    input->textComponent = Label(Stretch("Text", name, Vector2(0.04f, 0.0f), Vector2(0.86f, 1.0f)));
    input->textComponent->alignment = TextAnchor::MiddleLeft;
    // Uses the same rect as the typed text, so the hint and the typing line up. Both stop at 0.86
    // to keep clear of the tick, which starts at 0.87.
    Text* placeholder = Label(Stretch("Placeholder", name, Vector2(0.04f, 0.0f), Vector2(0.86f, 1.0f)));
    placeholder->alignment = TextAnchor::MiddleLeft;
    placeholder->color = OUTLINE;
    input->placeholder = placeholder;
    w->placeholderName = placeholder;
    auto* field = name->gameObject()->AddComponent<UIInputField>();
    field->field = input;
    field->imgBorder = border;
    RectTransform* tick = Stretch("Checkmark", name, Vector2(0.87f, 0.15f), Vector2(0.98f, 0.85f));
    Picture(tick, "tick", GREEN);
    tick->gameObject()->SetActive(false);
    field->checkmark = tick->gameObject();
    // Call makes callbacks without arguments, while this event passes the text, so the same
    // guarded reference is written out by hand. The text is dropped, and ReviewTextInputField has
    // to read the field for itself.
    input->onValueChanged.AddListener([ref = Ref<UIWindowsControlCourseLevel>(w)](const std::string&) {
        if (ref) ref->ReviewTextInputField();
    });
    w->uiInputFieldName = field;
    RectTransform* send = Stretch("ButtonContinue", window, Vector2(0.2f, 0.07f), Vector2(0.8f, 0.3f));
    Button* sendButton = MakeButton(send, GREEN, Call(w, &UIWindowsControlCourseLevel::TouchButtonAdd));
    auto* uiContinue = send->gameObject()->AddComponent<UIButtonContinue>();
    uiContinue->buttonContinue = sendButton;
    // The cast gives null if the button's target graphic is not an Image.
    uiContinue->imgBanner = dynamic_cast<Image*>(sendButton->targetGraphic.get());
    GameObject* loader =
        UIButtonContinue::AddIcon(send, "Loader", "Pets/UI/loader", Vector2(0.4f, 0.1f), Vector2(0.6f, 0.9f));
    loader->SetActive(false);
    uiContinue->loader = loader;
    w->textButton = Label(send);
    w->textButton->color = Color::white();
    w->uIButtonContinue = uiContinue;
    RectTransform* close = Box("ButtonClose", window, Vector2(1.0f, 1.0f), Vector2(-26, -26), Vector2(44, 44));
    MakeButton(close, OUTLINE, Call(w, &UIWindowsControlCourseLevel::HideWindow));
    Picture(Stretch("Icon", close, Vector2(0.2f, 0.2f), Vector2(0.8f, 0.8f)), "cross", Color::white());
    s.uIWindowsControlCourseLevel = w;
    // Comes last, after the window's references to its field, placeholder, texts and button are
    // set, so that the cleaning finds them in place.
    w->CleanInputsFields();
}

}  // namespace

void SchoolViewBuilder::Build(UIParentsSection& s, RectTransform* schoolView, RectTransform* root) {
    // Anchored and pivoted at the bottom centre, so the block stands on the lower edge of the view
    // and grows upwards.
    RectTransform* parts = Box("ContainerParts", schoolView, Vector2(0.5f, 0.0f), Vector2(), Vector2(600, 400));
    parts->SetPivot(Vector2(0.5f, 0.0f));
    s.containerParts = parts;

    // The playing student, the groupings and the add-a-student button, under the title bar.
    RectTransform* top = Stretch("TopBar", parts, Vector2(0.0f, 0.74f), Vector2(1.0f, 0.85f));
    RectTransform* face = Stretch("AvatarSelected", top, Vector2(0.0f, 0.05f), Vector2(0.07f, 0.95f));
    // The component sits on the bar and not on the face, since it looks after the face and the two
    // texts beside it.
    auto* selected = top->gameObject()->AddComponent<UIProfileAvatarSelected>();
    auto* avatar = face->gameObject()->AddComponent<UIChildAvatarFace>();
    avatar->backgroundColor = Picture(face, "face", Color::white());
    selected->avatar = avatar;
    selected->textName = Label(Stretch("TextName", top, Vector2(0.08f, 0.5f), Vector2(0.4f, 1.0f)));
    selected->textName->alignment = TextAnchor::MiddleLeft;
    selected->textYear = Label(Stretch("TextYear", top, Vector2(0.08f, 0.0f), Vector2(0.4f, 0.5f)));
    selected->textYear->alignment = TextAnchor::MiddleLeft;
    selected->textYear->color = OUTLINE;
    s.profileAvatarSelected = selected;
    RectTransform* byName = Stretch("ButtonByName", top, Vector2(0.42f, 0.1f), Vector2(0.58f, 0.9f));
    MakeButton(byName, Color::white(), Call(&s, &UIParentsSection::ShowCardsByName));
    s.textByName = Label(byName, DataManager::GetTextUI("ui_school_by_name"));
    RectTransform* byAge = Stretch("ButtonByAge", top, Vector2(0.6f, 0.1f), Vector2(0.76f, 0.9f));
    MakeButton(byAge, Color::white(), Call(&s, &UIParentsSection::ShowCardsByAge));
    s.textByAge = Label(byAge, DataManager::GetTextUI("ui_school_by_age"));
    RectTransform* add = Stretch("ButtonAddStudent", top, Vector2(0.8f, 0.1f), Vector2(1.0f, 0.9f));
    MakeButton(add, GREEN, Call(&s, &UIParentsSection::OpenWindowsInfoProfileModeADD));
    Picture(Stretch("Icon", add, Vector2(0.04f, 0.15f), Vector2(0.24f, 0.85f)), "plus", Color::white());
    Label(Stretch("Text", add, Vector2(0.26f, 0.0f), Vector2(0.98f, 1.0f)), DataManager::GetTextUI("ui_add"))->color =
        Color::white();
    // Starts hidden. The section keeps the object, so showing the button is its decision.
    add->gameObject()->SetActive(false);
    s.buttonAddStudent = add->gameObject();

    // The two scrolled areas share the block below the bar: 0 to 0.29 for the rows and 0.31 to 1
    // for the cards, a gap of 12 units at a width of 600. Both stop at 0.72, 8 units under the bar
    // at a height of 400.
    RectTransform* hierarchy = Scrolled("HierarchyView", parts, Vector2(0.0f, 0.0f), Vector2(0.29f, 0.72f));
    auto* stack = hierarchy->gameObject()->AddComponent<VerticalLayoutGroup>();
    // With control and expansion off, the group only stacks the rows and leaves them the size they
    // were built with.
    stack->childControlWidth = false;
    stack->childControlHeight = false;
    stack->childForceExpandWidth = false;
    stack->childForceExpandHeight = false;
    stack->childAlignment = TextAnchor::UpperCenter;
    s.contentScrollHierarchyLevelsCourses = hierarchy;
    s.contentScrollStudentCardsProfiles = Scrolled("CardsView", parts, Vector2(0.31f, 0.0f), Vector2(1.0f, 0.72f));
    s.textEmptyAdvice = Label(Stretch("TextEmptyAdvice", parts, Vector2(0.35f, 0.3f), Vector2(0.96f, 0.5f)));
    s.textEmptyAdvice->color = OUTLINE;
    s.textEmptyAdvice->gameObject()->SetActive(false);

    // The return types are written out so that an add row is handed over as its base type and the
    // section can treat both kinds alike. The touch still reaches the add handler, because
    // LevelRow and CourseRow bound it while the exact type was known.
    s.headerLevel = [](Transform* p) -> UIHeaderLevel* { return LevelRow<UIHeaderLevel>(p, false); };
    s.headerAddLevel = [](Transform* p) -> UIHeaderLevel* { return LevelRow<UIHeaderAddLevel>(p, true); };
    s.headerCourse = [](Transform* p) -> UIHeaderCourse* { return CourseRow<UIHeaderCourse>(p, false); };
    s.headerAddCourse = [](Transform* p) -> UIHeaderCourse* { return CourseRow<UIHeaderAddCourse>(p, true); };
    s.headerLineStudentsCardsProfiles = HeaderLine;
    s.rowStudentsCardsProfiles = CardsRow;
    s.studentCardProfile = Card;
    BuildCourseLevelWindow(s, root);
}

}  // namespace vandoria
