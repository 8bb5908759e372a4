#pragma once
// The sign-up views (0 the shared entry view, 1 account, 2 parent, 3 languages, 4 child,
// 5 learning goals, 6 avatar colour, 7 confirmation, 8 let's start), their view handler, the
// shared continue button, the field rules of each view and the pending child. The
// credentials a later sign-up step needs are kept here in memory only, never in the stored
// account or the log.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "ui/helpers/AgeOptionForm.h"
#include "ui/helpers/ColorOptionForm.h"
#include "ui/helpers/GoalOptionForm.h"

namespace vandoria {

class UIAgeOption;
class UIColorOption;
class UIGoalIntelligenceOption;
class UIInputField;
class UIInputFieldPassword;

class LsuRegister : public engine::Behaviour, public AgeOptionForm, public ColorOptionForm, public GoalOptionForm {
public:
    std::vector<engine::Ref<engine::CanvasGroup>> viewsSignUpParent;  // 0 entry .. 8
    // The logged parent has no year of birth: the parent-data view takes the credentials.
    bool needSetData = false;

    // View 1.
    engine::Ref<UIInputField> inputEmail, inputEmailConfirm;
    engine::Ref<UIInputFieldPassword> inputPassword;
    // View 2.
    engine::Ref<UIInputField> inputFirstNameParent, inputLastNameParent, inputDateParent;
    engine::Ref<engine::GameObject> textBarsDate;
    bool lauchNiceName = false;
    int currentYear = 0;
    // View 4.
    engine::Ref<UIInputField> inputNameChild;
    std::vector<engine::Ref<UIAgeOption>> ageOptions;
    int ageChild = 0;
    bool ageChildSelected = false;
    // View 5.
    std::vector<engine::Ref<UIGoalIntelligenceOption>> goalOptions;
    std::vector<int> goalsSelected;
    bool goalSelected = false;
    // View 6.
    std::vector<engine::Ref<UIColorOption>> colorOptions;
    engine::Color colorSelected = engine::Color::white();
    // View 7.
    engine::Ref<engine::Image> colorBannerChildProfile;
    engine::Ref<engine::Text> textBannerChildNameProfile;
    // View 8.
    engine::Ref<engine::CanvasGroup> viewLestStart;
    engine::Ref<engine::GameObject> logoFinalView;
    // Layout.
    engine::Ref<engine::RectTransform> rectAgeOptions, rectContainetGoal1, rectContainetGoal2;
    std::vector<engine::Ref<engine::RectTransform>> linesInitView;
    engine::Ref<engine::RectTransform> firtsLineColor, secondLineColor;

    struct Credentials {
        std::string email;
        std::string password;
    };

    // Keeps the login's e-mail and password for the parent-data step; the previous ones are wiped.
    void KeepCredentials(std::string email, std::string password);
    // Wipes them (also when the scene ends).
    void ForgetCredentials();
    const Credentials& credentials() const { return credentials_; }

    // Sizes, the first colour chosen, the current year.
    void Init();
    // The sign-up mode's view handler.
    void SetViewSingUpParent();
    // The logged parent's data: the language and the children step, or the parent-data view.
    void ReviewParentDownloaded();
    // After the first sign-up step's catalogues: the data-saved message, then view 2.
    void RunDataNoSave();
    // The entry view's create-account button.
    void TouchButtonUnderstood();
    // The shared continue button, by view.
    void TouchButtonContinue();
    void TouchButtonAdultMode();

    // Field rules and the continue button of each view.
    void ReviewEmail();
    void ReviewEmailConfirm();
    void ReviewPassword();
    void ContinueSignUpView1();
    void ReviewFirstNameParent();
    void ReviewLastNameParent();
    void ReadyNameParent();
    void ReviewDateParent();
    void ContinueSignUpView2();
    void ReviewNameChild();
    void ContinueSignUpView4();
    void ReviewGoalsChild() override;
    void ContinueSignUpView5();
    void ResetColorOptions(bool initial) override;
    void SetColorSelectedInBanner();
    void SetNameChildInBanner();

    // "RRGGBB", upper case.
    static std::string ColorToHex(const engine::Color& c);

    // AgeOptionForm.
    std::vector<UIAgeOption*> AgeOptions() override;
    void SetAgeChildSelected(bool selected) override { ageChildSelected = selected; }
    void SetAgeChild(int age) override { ageChild = age; }
    void ReviewAgeChild() override { ContinueSignUpView4(); }

    // ColorOptionForm: the colour alone; the companion's cloud names it.
    void SetColorSelected(const engine::Color& color) override { colorSelected = color; }
    void ReviewColorChild() override {}
    void ColorChosen(const std::string& name) override;

    // GoalOptionForm, by the intelligences' ids of the base list (an unknown slug counts as
    // chosen, so it is never sent); the cloud shows the goal and the companion its suit.
    bool HasGoal(const std::string& slug) const override;
    void AddGoal(const std::string& slug) override;
    void RemoveGoal(const std::string& slug) override;
    void GoalEnabled(UIGoalIntelligenceOption& option) override;

    void OnDestroy() override { ForgetCredentials(); }

private:
    engine::Routine DataNoSave();
    void Report(const std::string& partner, const std::string& screen);
    void EnableContinue(bool enable);
    // Spaces the colour swatches along their lines and sizes them `size` square.
    void PlaceColorOptions(float size);
    // The chosen languages are known to the data store; else the error cloud.
    bool LanguagesKnown();
    Credentials credentials_;
    bool continueBound_ = false;
};

}  // namespace vandoria
