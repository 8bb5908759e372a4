#pragma once
// The children service: which child (or, in school mode, which student) is playing, and
// that child's progress per language. One instance, kept across scene changes.
//
// The account tree (DataManager::zukaUser, DataManager::school) is the one owner of the
// children and students: the service keeps only ids and looks the records up there, so
// an update of the account never leaves a stale copy behind.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Singleton.h"

#include "backend/records/IntelligenceDataChild.h"
#include "backend/records/LearningActivityData.h"
#include "backend/records/School.h"
#include "backend/records/Student.h"
#include "backend/records/ZukaChild.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"

namespace vandoria {

class ChildrenManager : public engine::PersistentSingleton<ChildrenManager> {
public:
    // Where the current student sits in the stored school (ids as text).
    struct StudentPlace {
        std::string levelId;
        std::string courseId;
        std::string studentId;
    };

    // The service's process-wide fields, reset together (engine::StaticReset).
    struct State {
        std::optional<std::string> currentZukaChildId;
        std::optional<StudentPlace> currentStudentPlace;
        bool studentFounded = false;
        std::vector<Student> linealStudentInSchool;
        IntelligenceDataChild schoolIntelligenceData;
        std::vector<IntelligenceDataChild> intelligencesStudent;
        std::optional<IntelligenceDataChild> inteES, inteEN, inteAR, intePT;
        // The language inteCurrentZukaChild reads; none until the first refresh.
        LANGUAGE inteCurrentLanguage = LANGUAGE::_null;
        // The current child's progress download: who started it, and whether it runs.
        DataManager::childrenIntelligencesFrom childrenIntelligencesSelected =
            DataManager::childrenIntelligencesFrom::Synchronization;
        bool downloadingIntelligences = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // The first student search has found one.
    static inline bool& studentFounded = state().studentFounded;
    // Every student of the school in level, course, student order (GetTotalStudentInSchool).
    static inline std::vector<Student>& linealStudentInSchool = state().linealStudentInSchool;
    // The summed progress of all students (CalculateSchoolIntelligence).
    static inline IntelligenceDataChild& schoolIntelligenceData = state().schoolIntelligenceData;
    static inline std::vector<IntelligenceDataChild>& intelligencesStudent = state().intelligencesStudent;
    // The current child's progress per language, as the back end reported it.
    static inline std::optional<IntelligenceDataChild>& inteES = state().inteES;
    static inline std::optional<IntelligenceDataChild>& inteEN = state().inteEN;
    static inline std::optional<IntelligenceDataChild>& inteAR = state().inteAR;
    static inline std::optional<IntelligenceDataChild>& intePT = state().intePT;
    static inline LANGUAGE& inteCurrentLanguage = state().inteCurrentLanguage;

    // Called once when the component exists: the first copy becomes instance and survives
    // scene loads; a later one destroys its object.
    void Awake() override;
    // Called before the first update: restores the selection unless API::disconnect.
    void Start() override;
    // Called when the game closes / when the object goes: the coins not yet sent wait in the
    // offline queue.
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The current child of a family account, inside the account's children; null without.
    static ZukaChild* currentZukaChild();
    // The current student, its course and its level, inside the stored school; null without.
    static Student* currentStudent();
    static Course* currentStudentCourse();
    static Level* currentStudentLevel();
    // The child being played: the current student in school mode, else the current child.
    static ZukaChild* CurrentChild();
    // The current child's progress in the current language; null when that language has none.
    static const IntelligenceDataChild* inteCurrentZukaChild();

    // Sets the current child or student from the stored selection, with the fall-backs.
    static void RefreshCurrentChild();
    // Makes the account's first child current and stores its id.
    static void SetFirstZukaChildUser();
    // Makes the school's first student current and stores its id, level and course.
    static void SetFirstStudent();
    // The child whose id text is `id`; an empty id makes the first child current.
    static ZukaChild* GetZukaChildById(const std::string& id);
    // The student found through level, course and student ids, or null.
    static Student* GetStudentInSchool(const std::string& levelId, const std::string& courseId,
                                       const std::string& studentId);
    // Current child from the stored id, else the first child.
    static void GetCurrentZukaChild();
    // Current student from the stored ids, else the first student.
    static void GetCurrentStudent();
    // The current student's id in school mode, else the current child's; 0 without one.
    static int GetCurrentIDChild();
    // Index of the child in the account's children; none when absent (logged).
    static std::optional<int> GetPositionZukaChildById(const std::string& id);
    // The current child's (student's) name up to its first blank.
    static std::string GetFirstName();
    // Replaces the stored current student by `studentUpdated` and saves the school file.
    static void SetStudentInSchool(const Student& studentUpdated);
    // Replaces the current child of the account by `childUpdated` (same id expected) inside
    // the account's children, so list and current child stay one record. False without one.
    static bool SetZukaChildInAccount(const ZukaChild& childUpdated);
    // A pet reply: the account's child with the reply's childId takes the reply's pets, and
    // nothing else of it changes (the current child may have changed while the request
    // travelled). False, logged, when the account has no such child.
    static bool SetPetsOfChild(const ZukaChild& reply);
    // The same for the stored school's student with the reply's childId; saves the school file.
    static bool SetPetsOfStudent(const Student& reply);

    // inteCurrentZukaChild follows DataManager::lang.
    static void RefreshIntelligenceDataByLanguage();
    // The record of a language (ES, EN, AR, PT); null for any other value.
    static std::optional<IntelligenceDataChild>* IntelligenceSlot(LANGUAGE language);
    // Entries of the current progress whose intelligence slug is `inte`, in order.
    static std::vector<LearningActivityData> GetLearningActivitiesByLanguage(const std::string& inte,
                                                                             const std::string& lang);
    // Downloads the current child's (student's) back-end progress in the parent's primary
    // language, then the secondary one, one request at a time, on the service, saving each
    // answer in the child's progress file; then `done`. A failed language keeps its file and
    // the download goes on; no network, 41 or another unexpected code stop it without `done`,
    // 503 too after the maintenance window. False (logged) without a service, without a child,
    // or while a download runs.
    static bool DownloadIntelligencesChild(DataManager::childrenIntelligencesFrom from,
                                           std::function<void()> done = {});
    static bool DownloadingIntelligences() { return state().downloadingIntelligences; }

    // Rebuilds linealStudentInSchool; the number of students.
    static int GetTotalStudentInSchool();
    // schoolIntelligenceData as the sum of every student's progress in the current language.
    static void CalculateSchoolIntelligence();

private:
    static bool SchoolMode();
    engine::Routine DownloadIntelligences(int childId, std::function<void()> done);
    static void SelectStudent(const Level& level, const Course& course, const Student& student);
};

}  // namespace vandoria
