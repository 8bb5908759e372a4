// The teacher's view (operations of UIParentsSection): the levels and their courses, and the
// open course's students as cards grouped by initial or by age.
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/data/StoredSchool.h"
#include "parents/school/SchoolSelection.h"
#include "parents/school/UIHeaderCourse.h"
#include "parents/school/UIHeaderLevel.h"
#include "parents/school/UIHeaderLineStudentsCardsProfiles.h"
#include "parents/school/UIProfileAvatarSelected.h"
#include "parents/school/UIStudentCardProfile.h"
#include "parents/section/SectionMetrics.h"
#include "parents/section/UIParentsSection.h"
#include "parents/widgets/UIChildAvatarFace.h"
#include "ui/houses/UIMenuHouses.h"

namespace vandoria {

using engine::Vector2;
using section::Orientation;

namespace {
// Both the width limit in SetParametersStudentCardsProfiles and the slicing in BuildCards use this
// number, so the cards that fit and the cards that are laid out stay in step.
constexpr int CARDS_PER_ROW = 5;
// Floors for the scaled row heights. The course floor also bounds the column's width, which is a
// multiple of the course row: 44 gives at least 220 in landscape.
constexpr float MIN_LEVEL_ROW = 50.0f, MIN_COURSE_ROW = 44.0f;

// Empties `content` now: the old objects leave it at once and go at the frame's end.
void Clear(engine::RectTransform* content) {
    if (!content) return;
    // The children are listed before the first is detached: SetParent takes a child out of the
    // content, which would shift the indexes a GetChild loop is still counting through.
    std::vector<engine::Transform*> children;
    for (int i = 0; i < content->childCount(); ++i) children.push_back(content->GetChild(i));
    for (engine::Transform* child : children) {
        child->gameObject()->SetActive(false);
        child->SetParent(nullptr, false);
        engine::Destroy(child->gameObject());
    }
}
// Null for a null component and for a transform that is not a RectTransform; Size and Place then
// do nothing, so callers pass the result on unchecked.
engine::RectTransform* Rect(engine::Component* c) {
    return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}
void Size(engine::Component* c, float w, float h) {
    if (engine::RectTransform* rt = Rect(c)) rt->SetSizeDelta({w, h});
}
// Anchors and pivot all sit at the parent's top left corner, so `at` is the offset of the object's
// own top left corner from there, and going down the parent means a negative y.
void Place(engine::RectTransform* rt, Vector2 at, float w, float h) {
    if (!rt) return;
    rt->SetAnchorMin({0.0f, 1.0f});
    rt->SetAnchorMax({0.0f, 1.0f});
    rt->SetPivot({0.0f, 1.0f});
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta({w, h});
}
// Compares character by character, not by number: a slug "10" comes before "2".
bool ByOrdinalSlug(const auto& a, const auto& b) { return a.slug < b.slug; }
}  // namespace

// With `withOpened` the level and course already open stay open; otherwise both ids go back to the
// ones kept in DataManager. They must be settled before the two builds, which read them to mark
// the selected rows and to choose the students.
void UIParentsSection::BuildSchoolView(bool withOpened) {
    if (buttonAddStudent) buttonAddStudent->SetActive(SchoolSelection::IsDirector());
    if (!withOpened) {
        levelOpened = DataManager::SCHOOL_LEVEL_SET_APP;
        courseOpened = DataManager::SCHOOL_COURSE_SET_APP;
    }
    BuildHierarchyLevelCourses();
    BuildStudentCardsProfiles();
    if (profileAvatarSelected) profileAvatarSelected->SetInfoCurrentStudent(ChildrenManager::currentStudent());
}

// ---- The hierarchy --------------------------------------------------------------------------------

void UIParentsSection::BuildHierarchyLevelCourses() {
    // The old rows leave the content before the lists are emptied and filled again, so the lists
    // end up holding just the rows of this build.
    Clear(contentScrollHierarchyLevelsCourses.get());
    headerLevels.clear();
    headerCourses.clear();
    const bool landscape = Orientation() == ORIENTATION_SCREEN::landscape;
    // Never below a finger's reach: on a wide window the banner is low.
    hHeaderLevel = std::max(UIMenuHouses::hBannerBlue * (landscape ? 0.6f : 0.7f), MIN_LEVEL_ROW);
    // Worked in landscape: a banner of 100 gives a level row of 60, a course row of 48 and a width
    // of 240. A banner of 60 would give 36 and 40, so the floors make them 50 and 44, and the
    // width is 220.
    hHeaderCourse = std::max(0.8f * hHeaderLevel, MIN_COURSE_ROW);
    wHeadersLevelCourse = hHeaderCourse * (landscape ? 5.0f : 6.5f);
    if (textEmptyAdvice) textEmptyAdvice->gameObject()->SetActive(false);
    School* school = StoredSchool::Get();
    engine::Transform* content = contentScrollHierarchyLevelsCourses.get();
    const bool director = SchoolSelection::IsDirector();
    if (school && content) {
        // This sorts the stored school itself, not a copy. A pointer, reference or index to a
        // level taken before a rebuild may therefore mean another level afterwards; code that
        // spans a rebuild has to find the level again by its id.
        std::stable_sort(school->levels.begin(), school->levels.end(), ByOrdinalSlug<Level, Level>);
        for (Level& level : school->levels) {
            // The row makers may be unset or give null. A level without a row is passed over
            // together with its courses, and the remaining levels are still built.
            UIHeaderLevel* row = headerLevel ? headerLevel(content) : nullptr;
            if (!row) continue;
            Size(row, wHeadersLevelCourse, hHeaderLevel);
            if (row->textName) row->textName->text = level.slug;
            row->bannersCourses.clear();
            // The row gets the id and slug with an empty course list, so course data has one home,
            // the stored school, and is looked up there by id.
            row->levelInfo = Level(level.schoolLevelId, level.slug, {});
            row->uIParentsSection = this;
            headerLevels.emplace_back(row);
            // The ids of levels are numbers while levelOpened is text, so the comparison is made
            // on text, here and in ResetStatusLevels and FindCourse.
            levelSelected = std::to_string(level.schoolLevelId) == levelOpened;
            if (levelSelected)
                row->SetSelected();
            else
                row->SetUnselected();
            std::stable_sort(level.courses.begin(), level.courses.end(), ByOrdinalSlug<Course, Course>);
            for (const Course& course : level.courses) {
                UIHeaderCourse* c = headerCourse ? headerCourse(content) : nullptr;
                if (!c) continue;
                Size(c, wHeadersLevelCourse, hHeaderCourse);
                if (c->textName) c->textName->text = DataManager::GetTextUI("ui_school_course") + " " + course.slug;
                c->levelOwner = row;
                c->courseInfo = Course(course.courseId, course.slug, {});
                c->uIParentsSection = this;
                headerCourses.emplace_back(c);
                row->bannersCourses.emplace_back(c);
                if (course.courseId == courseOpened)
                    c->SetSelected();
                else
                    c->SetUnselected();
            }
            // The add row joins both lists like a real course. It therefore counts in the scroll
            // height, and a loop that wants real courses has to test isToAdd.
            if (director && headerAddCourse) {
                if (UIHeaderCourse* add = headerAddCourse(content)) {
                    Size(add, wHeadersLevelCourse, hHeaderCourse);
                    add->levelOwner = row;
                    add->uIParentsSection = this;
                    add->isToAdd = true;
                    headerCourses.emplace_back(add);
                    row->bannersCourses.emplace_back(add);
                }
            }
            // Folding waits until bannersCourses holds the level's rows, the add row included, and
            // comes before the resize below, which counts the height of active course rows only.
            if (!levelSelected) row->HideCourses();
        }
    }
    // This stands outside the test for a stored school, so a director gets the add row even when
    // there is no school or no level to list.
    if (director && headerAddLevel && content) {
        if (UIHeaderLevel* add = headerAddLevel(content)) {
            Size(add, wHeadersLevelCourse, hHeaderCourse);
            add->uIParentsSection = this;
            add->isToAdd = true;
            headerLevels.emplace_back(add);
        }
    }
    ResizeContentScrollHierarchyLevelsCourses();
}

// Worked with level rows of 60, course rows of 48 and a gap of 4.8, for two level rows and three
// course rows, one of them folded: courses 2 * 48 + 2 * 4.8 = 105.6, levels 3 * 60 + 4.8 = 184.8,
// height 290.4. The levels' part holds one row more than there are, as room at the end.
void UIParentsSection::ResizeContentScrollHierarchyLevelsCourses() {
    engine::RectTransform* content = contentScrollHierarchyLevelsCourses.get();
    if (!content) return;
    const float g = hHeaderCourse * 10.0f / 100.0f;
    const float courses = static_cast<float>(headerCourses.size());
    const float levels = static_cast<float>(headerLevels.size());
    float coursesPart = 0.0f;
    for (auto& c : headerCourses)
        if (c && c->gameObject()->activeInHierarchy()) coursesPart += hHeaderCourse;
    // Folded rows add no height, but their gaps are counted. Without any course row this comes to
    // minus one gap, and the test for a positive part below then leaves the courses out.
    coursesPart += g * (courses - 1.0f);
    const float levelsPart = hHeaderLevel * (levels + 1.0f) + g * (levels - 1.0f);
    float height = levelsPart;
    if (coursesPart > 0.0f) height = levelsPart > 0.0f ? coursesPart + levelsPart : 0.0f;
    content->SetSizeDelta({wHeadersLevelCourse, height});
    content->SetAnchoredPosition({0.0f, 0.0f});
    // The layout group gets the same gap the height was computed with; a different spacing would
    // make the rows and the content's height disagree.
    if (auto* stack = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>()) stack->spacing = g;
}

// Brings the existing rows in line with levelOpened without building any: other levels are
// unselected and folded, and the open one is selected if it was not yet.
void UIParentsSection::ResetStatusLevels() {
    for (auto& ref : headerLevels) {
        UIHeaderLevel* row = ref.get();
        if (!row || row->isToAdd) continue;
        if (std::to_string(row->levelInfo.schoolLevelId) != levelOpened) {
            row->SetUnselected();
            row->HideCourses();
            continue;
        }
        if (!row->selected) row->SetSelected();
        // The add row is no course, so a level holding nothing else counts as empty. Its cards
        // area is then cleared, since cards of a course opened before would otherwise stay under
        // the notice.
        const bool anyCourse = std::any_of(row->bannersCourses.begin(), row->bannersCourses.end(),
                                           [](const auto& c) { return c && !c->isToAdd; });
        if (!anyCourse) {
            Clear(contentScrollStudentCardsProfiles.get());
            if (textEmptyAdvice) {
                textEmptyAdvice->gameObject()->SetActive(true);
                textEmptyAdvice->text = DataManager::GetTextUI("ui_school_empty_course");
            }
        }
    }
}

void UIParentsSection::ResetStatusCourses() {
    for (auto& ref : headerCourses) {
        UIHeaderCourse* c = ref.get();
        if (!c || c->isToAdd) continue;
        // The course id alone decides, whatever level the row belongs to, as in the build of the
        // hierarchy.
        if (c->courseInfo.courseId == courseOpened)
            c->SetSelected();
        else
            c->SetUnselected();
    }
}

// ---- The cards ------------------------------------------------------------------------------------

void UIParentsSection::SetParametersStudentCardsProfiles() {
    engine::RectTransform* content = contentScrollStudentCardsProfiles.get();
    auto* parent = content ? dynamic_cast<engine::RectTransform*>(content->parent()) : nullptr;
    wHeaderLine = parent ? parent->rect().width : 0.0f;
    // The header line is a share of the width, and the row and card sizes below follow from it.
    // The squared case leaves here with just the line's width renewed; the other sizes keep their
    // earlier values.
    switch (Orientation()) {
        case ORIENTATION_SCREEN::landscape: hHeaderLine = wHeaderLine * 6.5f / 100.0f; break;
        case ORIENTATION_SCREEN::portrait: hHeaderLine = wHeaderLine * 4.0f / 100.0f; break;
        case ORIENTATION_SCREEN::squared: return;
    }
    // Worked in portrait for a width of 1000: header 40, row 240, card 168, gap 25.2. Five cards
    // and four gaps take 940.8, which fits.
    hRowStudentsCards = 6.0f * hHeaderLine;
    wRowStudentsCards = hRowStudentsCards * 70.0f / 100.0f;
    spaceCards = wRowStudentsCards * 15.0f / 100.0f;
    // Five cards and their gaps fit the line: narrower cards keep their shape.
    const float fits = (wHeaderLine - 4.0f) / (CARDS_PER_ROW + (CARDS_PER_ROW - 1) * 0.15f);
    // Worked in landscape for a width of 1000: the card would be 273 wide, but the limit is 996 /
    // 5.6, about 177.9. The row then becomes about 254.1 high and the gap 26.7, which keeps the 70
    // to 100 shape and the 15 percent gap.
    if (wRowStudentsCards > fits) {
        wRowStudentsCards = fits;
        hRowStudentsCards = fits * 100.0f / 70.0f;
        spaceCards = fits * 15.0f / 100.0f;
    }
}

void UIParentsSection::BuildStudentCardsProfiles() {
    // The sizes come first because BuildCards places every header, row and card with them.
    SetParametersStudentCardsProfiles();
    if (textByName) textByName->color = buildCardsByName ? blueSelected : blueUnselected;
    if (textByAge) textByAge->color = buildCardsByName ? blueUnselected : blueSelected;
    if (buildCardsByName)
        BuildByNames(levelOpened, courseOpened);
    else
        BuildByAges(levelOpened, courseOpened);
    ResizeContentScrollStudentCardsProfiles();
}

void UIParentsSection::ResizeContentScrollStudentCardsProfiles() {
    engine::RectTransform* content = contentScrollStudentCardsProfiles.get();
    if (!content) return;
    // sumPosCards is the height really used; a fifth more leaves room below the last row. One
    // group of seven students with a header of 40 and rows of 240 uses 520 and gets 624.
    content->SetSizeDelta({wHeaderLine, 1.2f * sumPosCards});
    content->SetAnchoredPosition({0.0f, 0.0f});
}

namespace {
// The open course of the stored school, or null (the notice for an empty course is the
// caller's).
const Course* FindCourse(const std::string& levelId, const std::string& courseId) {
    // The pointer returned leads into the stored school and holds only until its levels or courses
    // change, so it is for use at once, as the grouping does. Both ids have to match.
    School* school = StoredSchool::Get();
    if (!school) return nullptr;
    for (const Level& level : school->levels) {
        if (std::to_string(level.schoolLevelId) != levelId) continue;
        for (const Course& course : level.courses)
            if (course.courseId == courseId) return &course;
    }
    return nullptr;
}
}  // namespace

namespace {
// Steps 1 to 3 of the grouping: the notice hidden, the open course found; the notice for a
// course without students. The course to group, or null.
const Course* CourseToGroup(UIParentsSection& s, const std::string& levelId, const std::string& courseId) {
    // Cleared before anything can return, so whenever null comes back there are no groups left
    // from the last course and BuildCards draws nothing.
    s.handlerStudents.clear();
    engine::Text* notice = s.textEmptyAdvice.get();
    if (notice) notice->gameObject()->SetActive(false);
    const Course* course = FindCourse(levelId, courseId);
    // Two outcomes share this return: null when the course is not found, with the notice left
    // hidden, and the course itself when it has students. Only a course found empty goes on to the
    // notice.
    if (!course || !course->children.empty()) return course;
    if (notice) {
        notice->gameObject()->SetActive(true);
        notice->text = DataManager::GetTextUI("ui_school_empty_student");
    }
    return nullptr;
}
}  // namespace

void UIParentsSection::ReviewLettersInStudents(const std::string& levelId, const std::string& courseId) {
    if (const Course* course = CourseToGroup(*this, levelId, courseId))
        handlerStudents = StudentGroups::ByInitial(course->children);
}

void UIParentsSection::ReviewAgesInStudents(const std::string& levelId, const std::string& courseId) {
    if (const Course* course = CourseToGroup(*this, levelId, courseId))
        handlerStudents = StudentGroups::ByAge(course->children);
}

void UIParentsSection::BuildByNames(std::string levelId, std::string courseId) { BuildCards(levelId, courseId, true); }
void UIParentsSection::BuildByAges(std::string levelId, std::string courseId) { BuildCards(levelId, courseId, false); }

void UIParentsSection::BuildCards(const std::string& levelId, const std::string& courseId, bool byName) {
    engine::RectTransform* content = contentScrollStudentCardsProfiles.get();
    Clear(content);
    // posY runs down from 0 into negative values as the place of the next line, while sumPosCards
    // adds up the same steps as a positive height for the scroll.
    posY = 0.0f;
    sumPosCards = 0.0f;
    if (byName)
        ReviewLettersInStudents(levelId, courseId);
    else
        ReviewAgesInStudents(levelId, courseId);
    const std::string& playing = DataManager::ZUKA_CHILD_SET_APP;
    const std::string years = DataManager::GetTextUI("ui_years");
    for (const HandlerStudents& group : handlerStudents) {
        if (!content) break;
        if (headerLineStudentsCardsProfiles) {
            if (UIHeaderLineStudentsCardsProfiles* header = headerLineStudentsCardsProfiles(content)) {
                header->gameObject()->name = "Header_" + group.l;
                Place(Rect(header), {0.0f, posY}, wHeaderLine, hHeaderLine);
                if (header->textHeader) header->textHeader->text = group.l;
                uIHeaderSCP = header;
            }
        }
        // The line's space is taken even if no header object was made, so the rows below keep
        // their places; the card rows do the same.
        posY -= hHeaderLine;
        sumPosCards += hHeaderLine;
        const int n = static_cast<int>(group.students.size());
        // Rounded up: 5 students give (5 + 4) / 5 = 1 row, 7 give 11 / 5 = 2. The lower bound of 1
        // would keep one empty row for a group without students.
        const int rows = std::max(1, (n + CARDS_PER_ROW - 1) / CARDS_PER_ROW);
        for (int r = 0; r < rows; ++r) {
            engine::RectTransform* row = rowStudentsCardsProfiles ? rowStudentsCardsProfiles(content) : nullptr;
            if (row) {
                row->gameObject()->name = "Row_" + group.l + std::to_string(r);
                Place(row, {0.0f, posY}, wHeaderLine, hRowStudentsCards);
            }
            posY -= hRowStudentsCards;
            sumPosCards += hRowStudentsCards;
            // The second condition ends the last row early: with 7 students, row 1 takes indexes 5
            // and 6 and stops at k = 2.
            for (int k = 0; k < CARDS_PER_ROW && r * CARDS_PER_ROW + k < n; ++k) {
                const Student& st = group.students[static_cast<std::size_t>(r * CARDS_PER_ROW + k)];
                UIStudentCardProfile* card = row && studentCardProfile ? studentCardProfile(row) : nullptr;
                if (!card) continue;
                // Places are relative to the row, hence y = 0. The 2 at the left is half of the 4
                // taken off the width in the limit for cards. With cards of 168 and gaps of 25.2
                // the third card starts at 388.4.
                Place(Rect(card), {2.0f + static_cast<float>(k) * (wRowStudentsCards + spaceCards), 0.0f},
                      wRowStudentsCards, hRowStudentsCards);
                card->student = st;
                card->uIParentsSection = this;
                card->levelId = levelId;
                card->courseId = courseId;
                if (card->name) card->name->text = st.name;
                if (card->age) card->age->text = std::to_string(st.age) + " " + years;
                if (card->avatar) card->avatar->SetAvatarColorBackground(st.colorAvatar);
                if (std::to_string(st.childId) == playing)
                    card->SetSelected();
                else
                    card->SetUnselected();
            }
        }
    }
    ResizeContentScrollStudentCardsProfiles();
}

// The choice is kept in buildCardsByName, so later full builds group the same way. Only the cards
// are rebuilt here, with the sizes last computed by SetParametersStudentCardsProfiles.
void UIParentsSection::ShowCardsByName() {
    buildCardsByName = true;
    if (textByName) textByName->color = blueSelected;
    if (textByAge) textByAge->color = blueUnselected;
    BuildByNames(levelOpened, courseOpened);
}

void UIParentsSection::ShowCardsByAge() {
    buildCardsByName = false;
    if (textByName) textByName->color = blueUnselected;
    if (textByAge) textByAge->color = blueSelected;
    BuildByAges(levelOpened, courseOpened);
}

}  // namespace vandoria
