/*
 * Keeps the current child as ids, not pointers, and looks them up in DataManager's account or
 * school tree each time, so a reloaded tree leaves no stale pointer in the selection. SchoolMode
 * decides which tree counts. The ids stored in DataManager flow through RefreshCurrentChild into
 * state(), and the first child or student is taken when none is stored. Updated records are copied
 * back into the same trees. Progress is downloaded by a coroutine, one run at a time, into files;
 * CalculateSchoolIntelligence adds up such files for the whole school.
 */
#include "core/children/ChildrenManager.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/API.h"
#include "backend/endpoints/API_Intelligence.h"
#include "core/coins/CoinBatches.h"
#include "core/data/DataManager.h"
#include "core/navigation/SyncRoad.h"
#include "core/offline/InternetCheck.h"
#include "core/pets/PetNeeds.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/screentime/NuvixScreenTimer.h"
#include "core/view/ViewManager.h"
#include "util/scene/GetOrAddComponent.h"
#include "util/state/FlagScope.h"

using engine::Debug;

namespace vandoria {

ENGINE_COPYABLE(ChildrenManager);

// The instance pointer is process state as well.
[[maybe_unused]] const bool instanceReset = engine::StaticReset::NullOnReset(ChildrenManager::instance);

namespace {

// Points into DataManager's own list, so changes made through it are changes to the account; do
// not hold it across a reload of the children.
std::vector<ZukaChild>* Children() {
    return DataManager::instance ? &DataManager::instance->zukaUser.parent.children : nullptr;
}

School* StoredSchool() {
    if (!DataManager::instance || !DataManager::instance->school) return nullptr;
    return &*DataManager::instance->school;
}

// Ids are kept as text and compared with the decimal form of the number, so "7" finds level 7 but
// "07" does not.
Level* FindLevel(School& school, const std::string& levelId) {
    for (Level& level : school.levels)
        if (std::to_string(level.schoolLevelId) == levelId) return &level;
    return nullptr;
}

Course* FindCourse(Level& level, const std::string& courseId) {
    for (Course& course : level.courses)
        if (course.courseId == courseId) return &course;
    return nullptr;
}

Student* FindStudent(Course& course, const std::string& studentId) {
    for (Student& student : course.children)
        if (std::to_string(student.childId) == studentId) return &student;
    return nullptr;
}

// Without a space find() gives npos and substr returns the whole name: "Ana Sol" gives "Ana",
// "Ana" stays "Ana".
std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

}  // namespace

void ChildrenManager::Awake() { ClaimInstance(); }

void ChildrenManager::Start() {
    // A duplicate component that did not win the instance must not touch the shared selection,
    // timer or pet clock.
    if (instance != this) return;
    if (!API::disconnect) {
        // The child is settled first, because the timer and the pet catalogue loaded below belong
        // to the selected child.
        RefreshCurrentChild();
        // Reset does nothing before the timer knows its child, at the first start.
        if (DataManager::instance && DataManager::instance->TIMER) {
            DataManager::instance->TIMER->Reset();
            DataManager::instance->TIMER->LoadChildTimes();
        }
        DataManager::LoadPetCatalog();
    }
    // The child's active pet becomes current at the first start; the clock restarts.
    if (PetNeeds::currentPetSelected.empty())
        PetNeeds::SetZukaPetActived();
    else
        PetNeeds::BeginTimePetCycle();
}

void ChildrenManager::OnApplicationQuit() {
    if (instance == this) CoinBatches::QueueAccumulated();
}

void ChildrenManager::OnDestroy() {
    // Only the owner stops the pet clock and queues coins, so destroying a duplicate disturbs
    // nothing. The test has to come before ReleaseInstance, as it relies on the instance pointer.
    if (instance == this) {
        PetNeeds::StopConsumeTimePet();
        CoinBatches::QueueAccumulated();
    }
    ReleaseInstance();
}

bool ChildrenManager::SchoolMode() { return DataManager::instance && DataManager::instance->FromSchool(); }

ZukaChild* ChildrenManager::currentZukaChild() {
    auto* children = Children();
    const auto& id = state().currentZukaChildId;
    if (!children || !id) return nullptr;
    // The loop runs to the end, so if two children shared an id the last one would be returned. A
    // null result means no selection, no data store, or an id no longer in the account.
    ZukaChild* found = nullptr;
    for (ZukaChild& child : *children)
        if (std::to_string(child.childId) == *id) found = &child;
    return found;
}

// First step of the chain from level to course to student. Each step searches again from the
// stored place and passes null on, so a level that has gone makes the course and the student null
// too.
Level* ChildrenManager::currentStudentLevel() {
    School* school = StoredSchool();
    const auto& place = state().currentStudentPlace;
    return school && place ? FindLevel(*school, place->levelId) : nullptr;
}

Course* ChildrenManager::currentStudentCourse() {
    Level* level = currentStudentLevel();
    // A level is found only when a place is set, so the place can be dereferenced here.
    return level ? FindCourse(*level, state().currentStudentPlace->courseId) : nullptr;
}

Student* ChildrenManager::currentStudent() {
    Course* course = currentStudentCourse();
    return course ? FindStudent(*course, state().currentStudentPlace->studentId) : nullptr;
}

// A Student is returned as its ZukaChild base, so callers need not know which mode is active. The
// pointer leads into the live tree and is good only until that tree changes.
ZukaChild* ChildrenManager::CurrentChild() {
    if (SchoolMode()) return currentStudent();
    return currentZukaChild();
}

// Brings the selection in state() into line with the ids stored in DataManager. With no stored
// child id the first one is chosen; with an id that matches nobody the selection is cleared, and
// no other child is put in its place.
void ChildrenManager::RefreshCurrentChild() {
    if (DataManager::ZUKA_CHILD_SET_APP.empty()) {
        Debug::Log("<childrenmanager> - Empty child, we set first");
        if (SchoolMode())
            SetFirstStudent();
        else
            SetFirstZukaChildUser();
        return;
    }
    if (SchoolMode()) {
        Student* student = GetStudentInSchool(DataManager::SCHOOL_LEVEL_SET_APP, DataManager::SCHOOL_COURSE_SET_APP,
                                              DataManager::ZUKA_CHILD_SET_APP);
        // The place is set only after all three ids have been found together, so it never takes on
        // a combination the school did not contain at this moment.
        if (student)
            state().currentStudentPlace = StudentPlace{
                DataManager::SCHOOL_LEVEL_SET_APP, DataManager::SCHOOL_COURSE_SET_APP, DataManager::ZUKA_CHILD_SET_APP};
        else
            state().currentStudentPlace.reset();
    } else {
        // The id is not empty here, so the look-up's own fallback to the first child cannot run.
        ZukaChild* child = GetZukaChildById(DataManager::ZUKA_CHILD_SET_APP);
        if (child)
            state().currentZukaChildId = std::to_string(child->childId);
        else
            state().currentZukaChildId.reset();
    }
}

// Selects the first child both in state() and in DataManager, then loads the pet catalogue for the
// new selection. With no children it returns early and leaves the selection as it was.
void ChildrenManager::SetFirstZukaChildUser() {
    Debug::LogWarning("<manager> = SetFirstZukaChildUser() - Not exist CHILD_SET, set the first.");
    auto* children = Children();
    if (!children || children->empty()) {
        Debug::LogWarning("<manager> = SetFirstZukaChildUser() - NOT CHILDREN LOADED.");
        return;
    }
    const std::string id = std::to_string(children->front().childId);
    state().currentZukaChildId = id;
    DataManager::SetZukaChildSet(id);
    DataManager::LoadPetCatalog();
}

void ChildrenManager::SelectStudent(const Level& level, const Course& course, const Student& student) {
    const std::string childId = std::to_string(student.childId);
    const std::string levelId = std::to_string(level.schoolLevelId);
    // Level, course and student are recorded together, here and in DataManager below, because a
    // student is found again only through all three; GetCurrentStudent falls back to the first
    // student if one is empty.
    state().currentStudentPlace = StudentPlace{levelId, course.courseId, childId};
    studentFounded = true;
    Debug::Log("<school><student> - childId: " + childId + " lv.id: " + levelId + " cr.id: " + course.courseId);
    DataManager::SetZukaChildSet(childId);
    DataManager::SetSchoolLevelSet(levelId);
    DataManager::SetSchoolCourseSet(course.courseId);
}

void ChildrenManager::SetFirstStudent() {
    Debug::LogWarning("<school> = SetFirstStudent() - Not exist CHILD_SET, set the first.");
    School* school = StoredSchool();
    if (!school) {
        Debug::LogError("<school><student> - School NULL");
        return;
    }
    if (school->levels.empty()) {
        Debug::LogWarning("<school><student> - Levels NULL");
        return;
    }
    for (const Level& level : school->levels) {
        for (const Course& course : level.courses) {
            // Empty courses are passed over: if the first course has no students and the second
            // has three, the first student of the second is selected. If every course is empty,
            // nothing changes.
            if (course.children.empty()) continue;
            SelectStudent(level, course, course.children.front());
            return;
        }
    }
}

// An empty id is not a plain miss: it selects the first child, with all the effects of
// SetFirstZukaChildUser, and returns it. An unknown id changes nothing and gives null.
ZukaChild* ChildrenManager::GetZukaChildById(const std::string& id) {
    if (id.empty()) {
        SetFirstZukaChildUser();
        return currentZukaChild();
    }
    if (auto* children = Children()) {
        for (ZukaChild& child : *children)
            if (std::to_string(child.childId) == id) return &child;
    }
    Debug::LogError("<childrenmanager> - ZukaChild not found");
    return nullptr;
}

// Finds a student without changing the selection. The ids must fit together: a student who exists
// under another course or level is not found.
Student* ChildrenManager::GetStudentInSchool(const std::string& levelId, const std::string& courseId,
                                             const std::string& studentId) {
    Debug::LogWarning("<school><student> = GetStudentInSchool() - levelId " + levelId + " courseId: " + courseId +
                      " studentId: " + studentId);
    School* school = StoredSchool();
    if (!school) {
        Debug::LogError("<school><student> - School NULL");
        return nullptr;
    }
    Level* level = FindLevel(*school, levelId);
    Course* course = level ? FindCourse(*level, courseId) : nullptr;
    Student* student = course ? FindStudent(*course, studentId) : nullptr;
    if (student) Debug::Log("<school><student> - Founded Student " + studentId);
    return student;
}

void ChildrenManager::GetCurrentZukaChild() {
    Debug::LogWarning("<childrenmanager> = GetCurrentZukaChild()");
    const std::string& id = DataManager::ZUKA_CHILD_SET_APP;
    if (id.empty()) {
        SetFirstZukaChildUser();
        return;
    }
    Debug::Log("<childrenmanager> - Exist ZUKA CHILD SET " + id);
    // The id is set on trial, because currentZukaChild looks up whatever state() holds.
    state().currentZukaChildId = id;
    if (!currentZukaChild()) {
        Debug::LogWarning("<childrenmanager> - Child no exist in zukaChildren");
        // Cleared before the fallback, since SetFirstZukaChildUser returns early on an empty
        // account and would otherwise leave the unknown id selected.
        state().currentZukaChildId.reset();
        SetFirstZukaChildUser();
    }
}

void ChildrenManager::GetCurrentStudent() {
    Debug::Log("<school> = GetCurrentStudent()");
    const std::string& childId = DataManager::ZUKA_CHILD_SET_APP;
    const std::string& levelId = DataManager::SCHOOL_LEVEL_SET_APP;
    const std::string& courseId = DataManager::SCHOOL_COURSE_SET_APP;
    // A stored place counts only when it is whole and still leads to a student; in any other case
    // the first student is selected.
    if (!childId.empty() && !levelId.empty() && !courseId.empty()) {
        Debug::Log("<school> - Exist student CHILD SET " + childId);
        if (GetStudentInSchool(levelId, courseId, childId)) {
            state().currentStudentPlace = StudentPlace{levelId, courseId, childId};
            return;
        }
    }
    SetFirstStudent();
}

// Returns 0 for no current child, which DownloadIntelligencesChild takes as the sign not to start.
int ChildrenManager::GetCurrentIDChild() {
    if (SchoolMode()) {
        const Student* student = currentStudent();
        return student ? student->childId : 0;
    }
    const ZukaChild* child = currentZukaChild();
    return child ? child->childId : 0;
}

// An index into the account's children as they stand now. Position 0 is a real child, so a miss is
// nullopt and must not be read as 0.
std::optional<int> ChildrenManager::GetPositionZukaChildById(const std::string& id) {
    if (auto* children = Children()) {
        for (std::size_t i = 0; i < children->size(); ++i)
            if (std::to_string((*children)[i].childId) == id) return static_cast<int>(i);
    }
    Debug::Log("<child><position> - Position child not found");
    return std::nullopt;
}

std::string ChildrenManager::GetFirstName() {
    const ZukaChild* child = SchoolMode() ? static_cast<ZukaChild*>(currentStudent()) : currentZukaChild();
    return child ? FirstWord(child->name) : std::string();
}

// The record to overwrite is chosen by the ids stored in DataManager, not by the id inside
// studentUpdated, so the caller must pass the data of the selected student.
void ChildrenManager::SetStudentInSchool(const Student& studentUpdated) {
    const std::string& levelId = DataManager::SCHOOL_LEVEL_SET_APP;
    const std::string& courseId = DataManager::SCHOOL_COURSE_SET_APP;
    const std::string& childId = DataManager::ZUKA_CHILD_SET_APP;
    Debug::LogWarning("<school><student> = SetStudentInSchool() - levelId " + levelId + " courseId: " + courseId +
                      " studentId: " + childId);
    School* school = StoredSchool();
    if (!school) {
        Debug::LogError("<school><student> - School NULL");
        return;
    }
    Level* level = FindLevel(*school, levelId);
    Course* course = level ? FindCourse(*level, courseId) : nullptr;
    if (!course) return;
    bool replaced = false;
    for (Student& student : course->children) {
        if (std::to_string(student.childId) != childId) continue;
        student = studentUpdated;
        replaced = true;
    }
    // The school is written out only if a student was really replaced; a miss leaves the stored
    // data alone.
    if (replaced) DataManager::instance->SaveSchoolData();
}

bool ChildrenManager::SetZukaChildInAccount(const ZukaChild& childUpdated) {
    ZukaChild* child = currentZukaChild();
    if (!child) return false;
    *child = childUpdated;
    // The new record may carry another id, so the selection follows it; otherwise the next look-up
    // would search for the old id.
    state().currentZukaChildId = std::to_string(childUpdated.childId);
    return true;
}

bool ChildrenManager::SetPetsOfChild(const ZukaChild& reply) {
    if (DataManager::instance)
        for (ZukaChild& child : DataManager::instance->zukaUser.parent.children) {
            // Matched by the reply's own id, not by the selection, so a reply still reaches the
            // right child after the user has switched to another. Only the pets are taken over;
            // the other fields stay.
            if (child.childId != reply.childId) continue;
            child.pets = reply.pets;
            return true;
        }
    Debug::LogError("<childrenmanager><pet> - pet reply for a child not in the account: " +
                    std::to_string(reply.childId));
    return false;
}

bool ChildrenManager::SetPetsOfStudent(const Student& reply) {
    if (School* school = StoredSchool())
        for (Level& level : school->levels)
            for (Course& course : level.courses)
                for (Student& student : course.children) {
                    if (student.childId != reply.childId) continue;
                    student.pets = reply.pets;
                    // A school was found, which implies an instance, so there is no second test.
                    // The save comes before the return because the search ends at the first match.
                    DataManager::instance->SaveSchoolData();
                    return true;
                }
    Debug::LogError("<school><student><pet> - pet reply for a student not in the school: " +
                    std::to_string(reply.childId));
    return false;
}

// Null means the language has no slot at all; a slot holding an empty optional means no progress
// is held for it.
std::optional<IntelligenceDataChild>* ChildrenManager::IntelligenceSlot(LANGUAGE language) {
    switch (language) {
        case LANGUAGE::ES: return &inteES;
        case LANGUAGE::EN: return &inteEN;
        case LANGUAGE::AR: return &inteAR;
        case LANGUAGE::PT: return &intePT;
        default: return nullptr;
    }
}

void ChildrenManager::RefreshIntelligenceDataByLanguage() {
    Debug::Log("<intelligences><progress> - RefreshIntelligenceDataByLanguage() " +
               std::string(LanguageName(DataManager::lang)));
    // A language without a slot leaves the previous choice standing, so inteCurrentLanguage does
    // not move to one that cannot hold data.
    if (IntelligenceSlot(DataManager::lang)) inteCurrentLanguage = DataManager::lang;
}

const IntelligenceDataChild* ChildrenManager::inteCurrentZukaChild() {
    auto* slot = IntelligenceSlot(inteCurrentLanguage);
    // Tests the slot first and the optional second, then gives the address of the value inside;
    // the result is valid only while that slot keeps its value.
    return slot && *slot ? &**slot : nullptr;
}

// The language comes from inteCurrentLanguage and the second argument is ignored, so call
// RefreshIntelligenceDataByLanguage first after a language change. The result holds copies, empty
// when there is no progress.
std::vector<LearningActivityData> ChildrenManager::GetLearningActivitiesByLanguage(const std::string& inte,
                                                                                   const std::string& /*lang*/) {
    std::vector<LearningActivityData> found;
    if (const IntelligenceDataChild* progress = inteCurrentZukaChild())
        for (const LearningActivityData& activity : progress->learningActivities)
            if (activity.intelligence.slug == inte) found.push_back(activity);
    return found;
}

int ChildrenManager::GetTotalStudentInSchool() {
    Debug::LogWarning("<school><student> = GetTotalStudentInSchool()");
    // Cleared first so that repeated calls do not add students twice, and so that a missing school
    // leaves an empty list to match the 0 returned. The entries are copies and do not follow later
    // changes to the school.
    linealStudentInSchool.clear();
    School* school = StoredSchool();
    if (!school) {
        Debug::LogError("<school><student> - School NULL");
        return 0;
    }
    for (const Level& level : school->levels)
        for (const Course& course : level.courses)
            for (const Student& student : course.children) linealStudentInSchool.push_back(student);
    return static_cast<int>(linealStudentInSchool.size());
}

void ChildrenManager::CalculateSchoolIntelligence() {
    Debug::LogWarning("<school><intelligence> = CalculateSchoolIntelligence()");
    intelligencesStudent.clear();
    schoolIntelligenceData = {};
    // The flat list is rebuilt only when empty; after the school has changed,
    // GetTotalStudentInSchool must be called for the sums to include the change.
    if (linealStudentInSchool.empty()) GetTotalStudentInSchool();
    const std::string language(LanguageName(DataManager::lang));
    for (const Student& student : linealStudentInSchool) {
        Debug::Log("<school><intelligence> - " + student.name);
        auto progress = ChildProgressFiles::GetIntelligencesChildInFile(std::to_string(student.childId), language);
        // Students without stored progress are skipped, so positions in intelligencesStudent do
        // not match linealStudentInSchool: of three students with the second skipped, entry 1
        // belongs to the third.
        if (!progress) continue;
        for (const Intelligence& intelligence : progress->intelligences)
            schoolIntelligenceData.AddSameIntelligence(intelligence);
        // Moved only after its intelligences have been added to the school's sums, as the move
        // empties progress.
        intelligencesStudent.push_back(std::move(*progress));
    }
}

// True means the download was started, not that it succeeded. On false, done is dropped without
// being called.
bool ChildrenManager::DownloadIntelligencesChild(DataManager::childrenIntelligencesFrom from,
                                                 std::function<void()> done) {
    if (DownloadingIntelligences()) {
        Debug::LogWarning("<data><intelligences> - a download is already running");
        return false;
    }
    const int childId = GetCurrentIDChild();
    if (!instance || childId == 0) {
        Debug::LogWarning("<data><intelligences> - no child to download");
        return false;
    }
    state().childrenIntelligencesSelected = from;
    // The id is passed by value, so the run stays with this child even if the selection changes
    // meanwhile.
    instance->StartCoroutine(instance->DownloadIntelligences(childId, std::move(done)));
    return true;
}

engine::Routine ChildrenManager::DownloadIntelligences(int childId, std::function<void()> done) {
    // Lives in the coroutine's frame, so it lasts across the waits and is destroyed on each way
    // out, the early co_return ones included.
    FlagScope running(state().downloadingIntelligences);
    auto& api = GetOrAddComponent<API_Intelligence>(*this);
    const std::string id = std::to_string(childId);
    // Round 0 fetches the primary language, round 1 the secondary. Code 1 saves the reply, code 0
    // only logs and lets the next round run, and other codes end the download. With 0 and then 1,
    // only the secondary language is saved and done still runs.
    for (int round = 0; round < 2; ++round) {
        const std::string iso =
            round == 0 ? SyncRoad::GetIsoCodePrimaryLanguage() : SyncRoad::GetIsoCodeSecondaryLanguage();
        if (round == 0) Debug::LogWarning("<data><intelligences> - DownloadIntelligencePrimaryLanguage() " + iso);
        Debug::Log("<data><intelligences> - CallChildIntelligence() " + id + " " + iso);
        if (!InternetCheck::CheckInternetFast()) {
            Debug::Log("<api><intelligences> - NOT ONLINE");
            co_return;
        }
        // Starts at 0, so a request that ends without reporting a code counts as a general error.
        // The callback may hold a reference because the variable stays in the coroutine's frame
        // during the wait.
        int code = 0;
        co_await api.WFR_GET_Child_All_Intelligences(api.GET_Child_All_Intelligences(childId, iso),
                                                     [&code](int c) { code = c; });
        if (code == 1) {
            Debug::Log("<api><intelligences> - DONE get child intelligence " + iso);
            // Both rounds use the same API component, so the reply is saved before the next
            // request is made.
            ChildProgressFiles::SaveIntelligenceChildData(api.intelligencesDataObtained, id, iso);
        } else if (code == 0) {
            Debug::LogError("<api><intelligences> - ERROR - General");
        } else {
            if (code == 503 && ViewManager::instance) ViewManager::instance->ShowWindowMaintenance(true);
            co_return;
        }
        Debug::Log(round == 0 ? "<data><intelligences> - DONE primary language"
                              : "<data><intelligences> - DONE secundary language");
    }
    // Reached only when both rounds ran through; being offline or getting a code other than 0 or 1
    // leaves earlier, and done is not called.
    if (done) done();
}

}  // namespace vandoria
