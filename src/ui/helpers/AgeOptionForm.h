#pragma once
// What an age option asks of the child form it belongs to (the sign-up form, the parents'
// section); the forms live above this library and implement it.
#include <vector>

namespace vandoria {

class UIAgeOption;

class AgeOptionForm {
public:
    virtual ~AgeOptionForm() = default;
    // Every age option of the form.
    virtual std::vector<UIAgeOption*> AgeOptions() = 0;
    // ageChildSelected, and ageChild when one is chosen.
    virtual void SetAgeChildSelected(bool selected) = 0;
    virtual void SetAgeChild(int age) = 0;
    // Re-checks the form's continue button.
    virtual void ReviewAgeChild() = 0;
};

}  // namespace vandoria
