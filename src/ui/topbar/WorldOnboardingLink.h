#pragma once
// What the top bar asks of the world onboarding (the companion's), which implements it.
namespace vandoria {

class WorldOnboardingLink {
public:
    virtual ~WorldOnboardingLink() = default;
    // The onboarding waits for the child to touch the passport button.
    virtual bool canTouchPassportWinned() const = 0;
    virtual void SetStepOnboarding(int n) = 0;
};

}  // namespace vandoria
