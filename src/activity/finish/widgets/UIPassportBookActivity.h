#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include "core/PassportHandlerInfo.h"

namespace vandoria {

// What every passport book does with its three star slots (each "Shape" with a "Filling").
namespace PassportStars {
// The "Shape" and "Shape/Filling" images of each slot (null where missing).
void Find(const std::vector<engine::Ref<engine::GameObject>>& stars, std::vector<engine::Ref<engine::Image>>& shapes,
          std::vector<engine::Ref<engine::Image>>& fillings);
// Slots 1..count shown with their filling in `gold`, the others hidden.
void ShowUnlocked(const std::vector<engine::Ref<engine::GameObject>>& stars,
                  const std::vector<engine::Ref<engine::Image>>& fillings, int count, const engine::Color& gold);
}  // namespace PassportStars

// A passport book of one activity: a cover tinted by the intelligence, the activity's
// icon and three stars (each "Shape" with a "Filling") that can fill in one by one.
class UIPassportBookActivity : public engine::Behaviour {
public:
    engine::Ref<engine::Image> coverBackground;
    engine::Ref<engine::Image> icon;
    std::vector<engine::Ref<engine::GameObject>> stars;  // three slots, left to right
    std::vector<engine::Ref<engine::Image>> starsShape;
    std::vector<engine::Ref<engine::Image>> starsFilling;
    // Gold from transparent to opaque, and the outline from faint to clear.
    std::array<engine::Color, 2> activeStarColor{engine::Color(1, 0.8823529f, 0.3921569f, 0),
                                                 engine::Color(1, 0.8823529f, 0.3921569f, 1)};
    std::array<engine::Color, 2> inactiveStarColor{engine::Color(0, 0, 0, 0), engine::Color(0, 0, 0, 0.03125f)};
    bool inititialized = false;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> coverPlayed, coverEmpty;
    engine::AudioClipPtr starsSound;
    float delay = 0.5f;
    float durationShowingStar = 1.0f;
    bool fromOnboarding = false;
    bool generateInGrid = false;
    PassportHandlerInfo infoHandler;  // set by the passport grid for a played book

    // Finds the "Shape" and "Shape/Filling" images of the stars.
    void Start() override;
    // Slots 1..count shown in opaque gold, the others hidden.
    void ShowUnlockedStars(int count, const std::string& code = "");
    void SetColorCoverByIntelligence(const std::string& key);
    // The sprite as the icon; none hides the icon.
    void SetIconActivity(const std::shared_ptr<engine::Sprite>& sprite);
    void EnableInteraction();
    void EnableBookUnplayed();
    void EnableBookPlayed();
    void ResetAllStartsEmpty();
    // Shows max(current, next) stars, the first `current` gold at once, then after `delay`
    // fades in each further star up to `next` with a rising tone.
    void AnimateStars(int currentStars, int newStars);
    engine::Routine ShowStars(int currentStars, int newStars);
    // The book's button: a played grid book (after the world tutorial) reports the event
    // and sends the world to its portal; the tutorial's book moves the tutorial to step 3
    // while it waits for that touch.
    void TouchBook();
};

}  // namespace vandoria
