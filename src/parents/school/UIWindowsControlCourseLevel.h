#pragma once
// The director's small form for a new or renamed level or course: one name field and one
// button; the change goes to the back end, then the whole school is downloaded again and the
// teacher's view rebuilt.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "backend/records/School.h"
#include "parents/school/SchoolRequests.h"

namespace vandoria {

class UIParentsSection;
class UIInputField;
class UIButtonContinue;
class API_School;

class UIWindowsControlCourseLevel : public engine::Behaviour {
public:
    enum class ModeCase { COURSE = 0, LEVEL = 1 };
    enum class ModeAction { EDIT = 0, ADD = 1 };

    ModeCase mode = ModeCase::COURSE;
    ModeAction action = ModeAction::ADD;
    // The level receiving a new course (its id and name).
    Level levelNewCourse;
    // The level of the course being renamed.
    int levelId = 0;
    engine::Ref<UIInputField> uiInputFieldName;
    engine::Ref<engine::Text> placeholderName;  // the name field's placeholder
    engine::Ref<UIButtonContinue> uIButtonContinue;
    engine::Ref<engine::Text> textTitle, textDescription, textButton;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectWindows;
    float wWindowsAP = 0.0f, hWindowsAP = 0.0f;
    float wInputField = 0.0f, hInputField = 0.0f;
    engine::Ref<UIParentsSection> uIParentsSection;
    // A change or the download after it is on its way: the button waits for its end.
    bool sending = false;

    // Called when the section lays itself out: the window 25% of the canvas wide, 90% of
    // that high.
    void SetSizeUI();
    void SetModeAddCourse(const Level& level);
    void SetModeEditCourse(const Course& course, int levelIdOfCourse);
    void SetModeAddLevel();
    void SetModeEditLevel(const Level& level);
    void CleanInputsFields();
    // The name field changed: the button follows whether it holds any text.
    void ReviewTextInputField();
    // The button: the change the mode names, with the field's text as typed.
    void TouchButtonAdd();
    void CallAddCourse(std::string name, int schoolLevelId);
    void CallAddLevel(std::string name);
    void CallEditCourse(std::string name);
    void CallEditLevel(std::string name);
    void CallGetSchool();
    // Fades out over 0.5 s and stops blocking and taking input at once.
    void HideWindow();

private:
    void SetTexts(const char* title, const std::string& description, const char* placeholder, const char* button);
    // One change: `send` puts the request out with the callbacks that fill the answer.
    engine::Routine SendChange(std::function<void(API_School&, schoolrequest::AnswerPtr)> send, std::string label);
    engine::Routine GetSchoolRoutine();
};

}  // namespace vandoria
