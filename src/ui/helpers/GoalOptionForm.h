#pragma once
// What a learning-goal option asks of the child form it belongs to (the sign-up keeps the
// intelligences' ids, the parents' section their slugs); the forms live above this library.
#include <string>

namespace vandoria {

class UIGoalIntelligenceOption;

class GoalOptionForm {
public:
    virtual ~GoalOptionForm() = default;
    // The goal `slug` is among the chosen ones (or cannot be chosen).
    virtual bool HasGoal(const std::string& slug) const = 0;
    virtual void AddGoal(const std::string& slug) = 0;
    virtual void RemoveGoal(const std::string& slug) = 0;
    // goalSelected from the chosen list, then the continue button's check.
    virtual void ReviewGoalsChild() = 0;
    // After a goal is switched on: the form's own reaction (the sign-up's cloud and suit).
    virtual void GoalEnabled(UIGoalIntelligenceOption&) {}
};

}  // namespace vandoria
