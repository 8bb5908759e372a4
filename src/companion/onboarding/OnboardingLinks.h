#pragma once
// What the world onboarding asks of the world and of the passport book, both built above
// the companion. The world's manager sets `world` when it wakes and clears it when it goes;
// the top bar's passport book sets `passportBook` likewise. Every call does nothing while
// its pointer is empty.
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/render/Sprite.h"

namespace vandoria {

class CompanionWorldOnBoarding;

// The world manager (WorldManager) and the loaded world file (World).
class OnboardingWorldLink {
public:
    virtual ~OnboardingWorldLink() = default;
    // The intelligence key of the world to show (WorldManager.slugIntelligenceWorld).
    virtual std::string slugIntelligenceWorld() const = 0;
    // The intelligence of the loaded world file (World.instance.worldData.intelligence).
    virtual std::string worldDataIntelligence() const { return {}; }
    // Keeps the running tutorial (WorldManager.companionWorldOnBoarding); null clears it.
    virtual void SetCompanionWorldOnBoarding(CompanionWorldOnBoarding* /*tutorial*/) {}
    // Citizens may speak (WorldManager.enableVoices).
    virtual void SetEnableVoices(bool /*enable*/) {}
};

// The passport book of the top bar's tutorial overlay (UIPassportBookActivity).
class PassportBookLink {
public:
    virtual ~PassportBookLink() = default;
    virtual void ResetAllStartsEmpty() = 0;
    virtual void SetIconActivity(const engine::SpritePtr& sprite) = 0;
    virtual void SetColorCoverByIntelligence(const std::string& slug) = 0;
    virtual void AnimateStars(int currentStars, int newStars) = 0;
};

struct OnboardingLinks {
    struct State {
        OnboardingWorldLink* world = nullptr;
        PassportBookLink* passportBook = nullptr;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline OnboardingWorldLink*& world = state().world;
    static inline PassportBookLink*& passportBook = state().passportBook;
};

}  // namespace vandoria
