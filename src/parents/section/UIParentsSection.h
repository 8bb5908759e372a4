#pragma once
// The screen behind the parents' gate, on the houses menu's canvas: the progress, profiles
// and account sections, their switching, the responsive layout, the progress title and the
// deletion confirmation; the child profiles and the profile form are in
// UIParentsSectionProfiles.cpp.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "backend/records/Parent.h"
#include "backend/records/School.h"
#include "backend/records/Student.h"
#include "backend/records/ZukaChild.h"
#include "core/text/LanguageCode.h"
#include "parents/school/SchoolRequests.h"
#include "parents/school/StudentGroups.h"
#include "ui/helpers/AgeOptionForm.h"
#include "ui/helpers/ColorOptionForm.h"
#include "ui/helpers/GoalOptionForm.h"
#include "ui/houses/ParentsSectionLink.h"

namespace vandoria {

class UIMenuHouses;
class UIHouseBarProgress;
class UIChildProfileField;
class UIWindowsConfirmationDelete;
class UIAgeOption;
class UIButtonContinue;
class UIColorOption;
class UIGoalIntelligenceOption;
class UIInputField;
class UIAccountField;
class UIHeaderLevel;
class UIHeaderCourse;
class UIHeaderLineStudentsCardsProfiles;
class UIStudentCardProfile;
class UIProfileAvatarSelected;
class UIWindowsControlCourseLevel;
class API_School;

class UIParentsSection : public engine::Behaviour,
                         public ParentsSectionLink,
                         public AgeOptionForm,
                         public ColorOptionForm,
                         public GoalOptionForm {
public:
    enum class ModeInfoChild { ADD = 0, EDIT = 1, SHOW = 2 };
    enum class ModeDelete { CHILD = 0, STUDENT = 1, LEVEL = 2, COURSE = 3 };
    enum class ModeEdit { CHILD = 0, STUDENT = 1, LEVEL = 2, COURSE = 3 };

    // One value for the whole run, kept across scene loads.
    struct State {
        ModeDelete modeDelete = ModeDelete::CHILD;
        ModeEdit modeEdit = ModeEdit::CHILD;
        std::string levelOpened, courseOpened;
        bool buildCardsByName = true;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline ModeDelete& modeDelete = state().modeDelete;
    static inline ModeEdit& modeEdit = state().modeEdit;
    static inline std::string& levelOpened = state().levelOpened;
    static inline std::string& courseOpened = state().courseOpened;
    static inline bool& buildCardsByName = state().buildCardsByName;

    // ---- Scene references ------------------------------------------------------------------
    engine::Ref<UIMenuHouses> uIMenuHouses;
    engine::Ref<engine::CanvasGroup> canvasProgressSection, canvasProfilesSection, canvasAccountSection;
    engine::Ref<engine::CanvasGroup> canvasAccountHelpInfo;
    engine::Ref<engine::RectTransform> headerProgress, headerProfiles, headerAccount, headerAccountHelpInfo;
    std::vector<engine::Ref<engine::RectTransform>> buttonsHelps, bannersButtons, rectRows;
    std::vector<engine::Ref<UIHouseBarProgress>> housesBarProgress;
    engine::Ref<engine::Text> textTitleProgress;
    engine::Ref<engine::RectTransform> contentScrollProgress, contentScrollProfiles, contentScrollAccount;
    engine::Ref<engine::CanvasGroup> canvasGroupContainerDeleteChild;
    engine::Ref<engine::RectTransform> windowsDeleteChild;
    engine::Ref<engine::Text> textDeleteDesc;
    engine::Ref<UIWindowsConfirmationDelete> uiWindowsCD;
    engine::Ref<engine::RectTransform> windowsConfirmationLogout, windowsConfirmationEliminate;
    engine::Ref<engine::RectTransform> windowsAddChild, containerGoals, contentScrollGoals, contentScrollColors;
    engine::Ref<engine::GameObject> profilesViewParent, profilesViewSchool;

    // ---- Layout state ----------------------------------------------------------------------
    bool isTablet = false;
    float wHeader = 0.0f, hHeader = 0.0f, spaceHeaderTitle = 0.0f;
    float wBanner = 0.0f, hBanner = 0.0f;
    float wRow = 0.0f, hRow = 0.0f, space = 0.0f, initialPosYProgress = 0.0f;
    float wChildField = 0.0f, hChildField = 0.0f, spaceProfiles = 0.0f;
    float wWindowsAP = 0.0f, hWindowsAP = 0.0f, hInputField = 0.0f;
    float wWindows = 0.0f, hWindows = 0.0f;
    bool displayedWDC = false;
    int limitColumnAccount = 3;
    bool enableTouchEliminate = true;

    // ---- Profiles and the profile form (UIParentsSectionProfiles.cpp) -----------------------
    // A row of the profiles tab, made under contentScrollProfiles.
    std::function<UIChildProfileField*(engine::Transform* parent)> prefabChildProfileField;
    engine::Ref<engine::RectTransform> buttonAddProfiles;
    engine::Ref<engine::CanvasGroup> canvasGroupContainerAddChild;
    engine::Ref<engine::Text> textTitleInfoProfile, textButtonInfoProfile;
    engine::Ref<UIInputField> inputFieldName;
    std::vector<engine::Ref<UIAgeOption>> ageOptions;
    std::vector<engine::Ref<UIGoalIntelligenceOption>> goalsOptions;
    std::vector<engine::Ref<UIColorOption>> colorOptions;
    engine::Ref<UIButtonContinue> buttonContinueAddProfiles;
    engine::Ref<engine::GameObject> buttonWindowsInfoChildContinue, buttonWindowsInfoChildEdit,
        buttonWindowsInfoChildDeleted;
    int numChildren = 0;
    float initialPosYProfiles = 0.0f;
    std::vector<engine::Ref<UIChildProfileField>> profiles;
    int fieldProfileSelected = 0;
    int fieldButtonTouch = 0;
    ModeInfoChild modeInfoChild = ModeInfoChild::ADD;
    bool windowsInfoChildDisplay = false;
    ZukaChild childOld, childUpdated, childNew;
    Student studentOld, studentUpdated, studentNew;
    int ageChild = 0;
    bool ageChildSelected = false;
    engine::Color colorSelected = engine::Color::white();
    bool colorReady = false;
    std::vector<std::string> goalsSelected;
    bool goalSelected = false;
    // A change of the account is on its way to the back end: the form's continue and the
    // confirmation's yes are ignored until its result.
    bool requestRunning = false;
    // Covers the form's inputs while a student is only shown.
    engine::Ref<engine::Image> blockerWindowsUI;

    // ---- School mode (parents/school/UIParentsSectionSchool.cpp) ------------------------------
    engine::Ref<engine::RectTransform> containerParts, contentScrollStudentCardsProfiles;
    void OpenWindowsInfoProfileModeSHOW(Student st);
    void SetInfoProfileStudentModeEdit(const Student& st);
    void SetGoalsOptionsStudent(const Student& st);
    // The shown student's edit button.
    void AddStudent();
    // The shown student's delete button: the question for that student.
    void TouchDeleteStudentInForm();
    void SetSizeContainer();
    void CallAddStudent(Student st);
    void CallRefreshInfoStudent(Student st);
    void CallGetSchool();
    void CallDeleteStudent(Student st, bool fromCourse);

    // ---- The school view (parents/school/UIParentsSectionHierarchy.cpp) ---------------------
    engine::Ref<engine::RectTransform> contentScrollHierarchyLevelsCourses;
    // The templates: each makes its row, header or card under `parent`.
    std::function<UIHeaderLevel*(engine::Transform*parent)> headerLevel, headerAddLevel;
    std::function<UIHeaderCourse*(engine::Transform*parent)> headerCourse, headerAddCourse;
    std::function<UIHeaderLineStudentsCardsProfiles*(engine::Transform* parent)> headerLineStudentsCardsProfiles;
    std::function<engine::RectTransform*(engine::Transform* parent)> rowStudentsCardsProfiles;
    std::function<UIStudentCardProfile*(engine::Transform* parent)> studentCardProfile;
    engine::Ref<engine::Text> textEmptyAdvice, textByName, textByAge;
    engine::Color blueSelected = engine::Color::FromBytes(82, 151, 253);
    engine::Color blueUnselected = engine::Color::FromBytes(139, 139, 139);
    engine::Ref<engine::GameObject> buttonAddStudent;
    engine::Ref<UIProfileAvatarSelected> profileAvatarSelected;
    std::vector<engine::Ref<UIHeaderLevel>> headerLevels;
    std::vector<engine::Ref<UIHeaderCourse>> headerCourses;
    float hHeaderLevel = 0.0f, hHeaderCourse = 0.0f, wHeadersLevelCourse = 0.0f;
    bool levelSelected = false;
    float wHeaderLine = 0.0f, hHeaderLine = 0.0f;
    float wRowStudentsCards = 0.0f, hRowStudentsCards = 0.0f, spaceCards = 0.0f;
    float posY = 0.0f, sumPosCards = 0.0f;
    std::vector<HandlerStudents> handlerStudents;
    engine::Ref<UIHeaderLineStudentsCardsProfiles> uIHeaderSCP;

    void BuildSchoolView(bool withOpened);
    void BuildHierarchyLevelCourses();
    // After a touch on a row or a card: the open level selected, the others folded.
    void ResetStatusLevels();
    void ResetStatusCourses();
    void ResizeContentScrollHierarchyLevelsCourses();
    void BuildStudentCardsProfiles();
    void SetParametersStudentCardsProfiles();
    void ResizeContentScrollStudentCardsProfiles();
    void BuildByNames(std::string levelId, std::string courseId);
    void BuildByAges(std::string levelId, std::string courseId);
    void ReviewLettersInStudents(const std::string& levelId, const std::string& courseId);
    void ReviewAgesInStudents(const std::string& levelId, const std::string& courseId);
    // The two grouping buttons.
    void ShowCardsByName();
    void ShowCardsByAge();

    // ---- Levels and courses deleted (parents/school/UIParentsSectionWalks.cpp) ---------------
    // What a walk deletes, by id: it looks each step up in the stored school again.
    Student studentToDelete;
    Course courseToDelete;
    Level levelToDelete;
    int numRemainDelete = -1;
    int numCourseRemainDelete = -1;
    void BeginDeleteLevel();
    // An empty course id: the one whose delete icon was touched.
    void BeginDeleteCourse(Course cr);

    // ---- The course and level window (parents/school/UIWindowsControlCourseLevel) ----------
    engine::Ref<UIWindowsControlCourseLevel> uIWindowsControlCourseLevel;
    Level levelToEdit;
    Course courseToEdit;
    void ShowWindowsInfoCourseLevel();

    // ---- Shell -----------------------------------------------------------------------------
    // Called by the gate when it opens for the parents' area: builds the whole screen.
    void PrepareParentsSection();
    void ShowProgressSection(bool show) override;
    void ShowProfilesSection(bool show) override;
    void ShowAccountSection(bool show) override;
    void ShowAccountHelpInfo();
    void HideAccountHelpInfo() override;
    bool AccountHelpInfoShown() const override;
    // Rewrites the progress title for the current child (the school's text in school mode).
    void RefreshDataInProgressView();
    // A toggle: writes the question by modeDelete and fades the confirmation in or out.
    void ShowWindowsConfirmationDelete();
    void ReviewTextDeletedWindows();
    // The confirmation's yes button.
    void DeletedObject();
    void ShowWindows(engine::Ref<engine::CanvasGroup> cg, bool show, float seconds);
    static void EnableCanvasGroup(engine::CanvasGroup* cg, bool show);
    void ResetPositionContentScrolls();
    void ResetHousesProgressBars();
    // The title for a first name, the text t and the language (empty `current` keeps it).
    static std::string ProgressTitle(LANGUAGE lang, const std::string& firstName, const std::string& t,
                                     const std::string& current);

    void SetGeneralUIParameters();
    void SetHeaderSizes(engine::RectTransform* header);
    void SetButtonsHelpsSize();
    void SetBannerButtonsSizes();
    void SetSizeUIWindowsAddProfile();
    void SetSizeUIWindowsConfirmation();
    void SetSizeUIWindowsConfirmationEliminateAccount();
    void BuildProgressSection();
    void BuildProfilesSection(bool withOpened);
    // ---- Account (UIParentsSectionAccount.cpp) ---------------------------------------------
    engine::Ref<engine::RectTransform> emailAccount;
    engine::Ref<engine::Text> textEmailAccount, textVersionApp;
    engine::Ref<engine::RectTransform> nameCountry, contentAccountSection, contentAccountHelpInfo;
    engine::Ref<engine::Text> textNameCountry;  // the stored country's name on the country line
    // Each carries a UIAccountField, or is the orientation choice or another row of the form.
    std::vector<engine::Ref<engine::RectTransform>> accountFieldsParent, accountFieldsSchool;
    engine::Ref<engine::RectTransform> buttonResetPassword, buttonLogout, buttonSaveData;
    // An action item made under `parent`, carrying a UIItemAccountNormal or UIItemAccountExtended.
    std::function<engine::GameObject*(engine::Transform*parent)> prefabItemAccount, prefabItemAccountExtend;
    engine::Ref<engine::Text> textButtonSaveData;
    engine::Ref<engine::GameObject> loaderButtonSaveData;
    engine::Ref<engine::Image> backgroundButtoSaveData;
    engine::Color colorWhite = engine::Color::white();
    engine::Color colorGreen = engine::Color::FromBytes(22, 204, 144);
    engine::Color colorBlue = engine::Color::FromBytes(82, 151, 253);
    engine::Color colorBlueLight = engine::Color::FromBytes(219, 233, 255);
    engine::Ref<engine::CanvasGroup> canvasGroupContainerLogout, canvasGroupContainerEliminate;
    engine::Ref<engine::GameObject> textYesEliminate, loaderEliminate;
    std::vector<engine::Ref<engine::RectTransform>> accountFields;
    std::vector<engine::Ref<UIAccountField>> uIAccountFields;
    float wField = 0.0f, hField = 0.0f, initialPosYAccount = 0.0f, posYColumn = 0.0f, initialPosYBB = 0.0f;
    engine::Ref<engine::GameObject> ia;
    // The records a save sends: copies of the account's parent and of the stored school, so a
    // refusal leaves the live ones as they were.
    Parent parentAux;
    School schoolAux;
    bool usingButtonSaveData = false;
    bool displayedWCL = false, displayedWCE = false;

    void BuildAccountSection();
    void SetAccountFieldsSize();
    void SetSizeFieldsAccount(const std::vector<engine::Ref<engine::RectTransform>>& fields);
    void ProcessAcountFields(float spaceFactor);
    void CrearItemsAccout();
    // Ends the editing of every account field.
    void SetNormalStatusFields();
    void SaveEditInfoParent();
    void SetProcessingButtonSaveData();
    void SetNormalButtonSaveData();
    void SetDoneButtonSaveData();
    void CloseAllAccountInputFields();
    void PrepareDataInputFields();
    void CallUpdateInfoParent(Parent parent);
    void CallUpdateInfoSchool(School school);
    void SetOldInfoFields();
    // The country line: opens the country window.
    void OpenCountrySelector();
    void TouchMailTo();
    void TouchGoWebsite();
    void TouchReadTermsConditions();
    static std::string MyEscapeURL(const std::string& text);
    void ShowWindowsConfirmationLogout();
    void LogoutAccount();
    void ShowWindowsConfirmationEliminationAccount();
    void TouchYesEliminateAccount();
    void TouchNoEliminateAccount();
    // After a logout or an account deletion: the device's language, logged out, the login scene.
    static void EndOfSession();

    // ---- Profiles --------------------------------------------------------------------------
    void DestroyCurrentProfiles();
    void RefreshDataInProfileView();
    void RefreshBorderFieldsProfiles();
    void RefreshProfileEdited();
    void OpenWindowsInfoProfileModeADD();
    void OpenWindowsInfoProfileModeEDIT();
    void ShowWindowsInfoProfile();
    void ReviewTextsWindowsProfile();
    // Name, ages, goals, colours and the rows' scroll back to empty.
    void CleanWindowsInfoChild();
    void ResetNameWindowsAddChidl();
    void ResetAgeOptions();
    void ResetGoalsOptions();
    void ResetPositionContentScrollsAddChild();
    void SetInfoProfileModeEDIT(const ZukaChild& child);
    void SetAgeOption(int age);
    void SetGoalsOptions();
    void SetAvatarColor(const std::string& code);
    void ReadyNewInfoChild();
    void ReviewNameChild();
    void ReviewFieldTypeName(UIInputField& field);
    // "RRGGBB" in upper case, without "#".
    static std::string ColorHex(const engine::Color& c);
    void TouchButtonContinueInfoChild();
    void PrepareNewDataChild(ZukaChild& child, Student* student);
    void CallAddChild(ZukaChild child);
    void CallRefreshInfoChild(ZukaChild child);
    void CallDeletedChild(std::string id);
    void ProcessNewDataChildCreated();
    void ProcessNewDataChildUpdated();
    void ProcessChildProfileDeleted();

    // AgeOptionForm.
    std::vector<UIAgeOption*> AgeOptions() override;
    void SetAgeChildSelected(bool selected) override { ageChildSelected = selected; }
    void SetAgeChild(int age) override { ageChild = age; }
    void ReviewAgeChild() override { ReadyNewInfoChild(); }
    // ColorOptionForm: every checkmark off and no colour chosen (the argument is not used).
    void ResetColorOptions(bool initial) override;
    void SetColorSelected(const engine::Color& color) override {
        colorSelected = color;
        colorReady = true;
    }
    void ReviewColorChild() override { ReadyNewInfoChild(); }
    // GoalOptionForm, by the intelligences' slugs in the order chosen.
    bool HasGoal(const std::string& slug) const override;
    void AddGoal(const std::string& slug) override { goalsSelected.push_back(slug); }
    void RemoveGoal(const std::string& slug) override;
    void ReviewGoalsChild() override;

private:
    void EnableOne(engine::CanvasGroup* shown, bool show);
    void SizeProfileFields(bool school);
    engine::Routine SendChildForm(ZukaChild child, bool add, int* code, bool* online);
    engine::Routine AddChildRoutine(ZukaChild child);
    engine::Routine EditChildRoutine(ZukaChild child);
    engine::Routine DeleteChildRoutine(std::string id);
    void CloseForm() { ShowWindowsInfoProfile(); }
    engine::Routine SetButtonSaveDataNormal();
    engine::Routine StudentRoutine(Student st, bool add);
    engine::Routine GetSchoolRoutine();
    engine::Routine DeleteStudentRoutine(Student st, bool fromCourse);
    void BuildCards(const std::string& levelId, const std::string& courseId, bool byName);
    engine::Routine DeleteCourseWalk(std::string courseId, bool alone);
    // The course's students, last first, then the course; `done` only when all went.
    engine::Routine DeleteCourse(const std::string* courseId, bool* done);
    engine::Routine DeleteLevelWalk(std::string levelId);
    // One deletion request; its error already handled (loader, windows, the question).
    engine::Routine DeleteRequest(std::function<void(API_School&, schoolrequest::AnswerPtr)> send, bool* ok);
    engine::Routine UpdateInfoParentRoutine(Parent parent);
    engine::Routine UpdateInfoSchoolRoutine(School school);
    engine::Routine LogoutRoutine();
    engine::Routine EliminateRoutine();
    void SaveFailed(bool restoreTexts);
};

}  // namespace vandoria
