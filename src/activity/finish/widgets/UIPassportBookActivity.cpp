/*
 * Drives one passport book: its cover, its icon, its star slots and what a touch on it does. The
 * star images are looked up once into lists that run parallel to the slots, and the methods that
 * colour stars do that lookup themselves if Start has not run yet. Stars can be shown at once or
 * faded in by a coroutine, which first sets every present slot to its opening state. A touch takes
 * one of two paths, depending on whether the book sits in the grid or belongs to the tutorial.
 */
#include "activity/finish/widgets/UIPassportBookActivity.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "core/Links.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/topbar/WorldOnboardingLink.h"

namespace vandoria {

ENGINE_COPYABLE(UIPassportBookActivity);

using namespace engine;

namespace {

// Gives null for an empty slot, a missing child or a child without an Image, so callers need only
// one test.
Image* ImageAt(const Ref<GameObject>& star, const char* path) {
    if (!star) return nullptr;
    Transform* t = star->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<Image>() : nullptr;
}

}  // namespace

void PassportStars::Find(const std::vector<Ref<GameObject>>& stars, std::vector<Ref<Image>>& shapes,
                         std::vector<Ref<Image>>& fillings) {
    shapes.clear();
    fillings.clear();
    for (const Ref<GameObject>& star : stars) {
        // Null results are stored too, which keeps index k of both lists on the same star as
        // stars[k].
        shapes.emplace_back(ImageAt(star, "Shape"));
        fillings.emplace_back(ImageAt(star, "Shape/Filling"));
    }
}

void PassportStars::ShowUnlocked(const std::vector<Ref<GameObject>>& stars, const std::vector<Ref<Image>>& fillings,
                                 int count, const Color& gold) {
    for (int k = 0; k < static_cast<int>(stars.size()); ++k) {
        if (!stars[k]) continue;
        // With a count of 2, slots 0 and 1 show and slot 2 hides; a count of 0 hides them all.
        const bool on = k < count;
        stars[k]->SetActive(on);
        if (on && k < static_cast<int>(fillings.size()) && fillings[k]) fillings[k]->color = gold;
    }
}

void UIPassportBookActivity::Start() {
    // Find clears both lists before filling them, so running Start a second time, after an early
    // call from another method, does not double the entries.
    PassportStars::Find(stars, starsShape, starsFilling);
    inititialized = true;
}

void UIPassportBookActivity::ShowUnlockedStars(int count, const std::string&) {
    if (!inititialized) Start();
    PassportStars::ShowUnlocked(stars, starsFilling, count, activeStarColor[1]);
}

void UIPassportBookActivity::TouchBook() {
    if (generateInGrid) {
        Debug::Log("<passport> - TouchBook()");
        // Until the onboarding is completed, a touch on a grid book ends here, with no event
        // logged and no portal opened.
        if (!DataManager::OnboardingCompleted()) return;
        if (DataManager::instance) DataManager::instance->LogEvent("child", "open_passport", infoHandler.slugAct);
        if (auto* world = FindObjectOfType<WorldManagerLink>()) world->OpenPassportPortal(infoHandler, true);
        return;
    }
    Debug::Log("<onboarding><passport> >> TouchBook() not in grid");
    // Outside the grid only a book marked fromOnboarding reacts, and only while the scene has a
    // world manager.
    if (!fromOnboarding || !FindObjectOfType<WorldManagerLink>()) return;
    auto* onboarding = FindObjectOfType<WorldOnboardingLink>();
    if (!onboarding || !onboarding->canTouchPassportWinned()) return;
    Debug::Log("<onboarding><passport> - in onboarding");
    Debug::Log("<onboarding><passport> - go");
    onboarding->SetStepOnboarding(3);
}

void UIPassportBookActivity::SetColorCoverByIntelligence(const std::string& key) {
    Debug::Log("<passport> >> SetColorCoverByIntelligence: " + key);
    if (coverBackground) coverBackground->color = ViewManager::GetColorIntelligences(key);
}

void UIPassportBookActivity::SetIconActivity(const std::shared_ptr<Sprite>& sprite) {
    if (!icon) return;
    // Hides the whole object instead of clearing the sprite; the next call with a sprite shows it
    // again.
    if (!sprite) {
        icon->gameObject()->SetActive(false);
        return;
    }
    icon->sprite = sprite;
    icon->gameObject()->SetActive(true);
}

void UIPassportBookActivity::EnableInteraction() {
    // Both flags are set together: the group has to catch raycasts and be interactable before its
    // controls react to a touch.
    if (!canvasGroup) return;
    canvasGroup->blocksRaycasts = true;
    canvasGroup->interactable = true;
}

void UIPassportBookActivity::EnableBookUnplayed() {
    if (coverEmpty) coverEmpty->SetActive(true);
    if (coverPlayed) coverPlayed->SetActive(false);
    EnableInteraction();
}

void UIPassportBookActivity::EnableBookPlayed() {
    if (coverEmpty) coverEmpty->SetActive(false);
    if (coverPlayed) coverPlayed->SetActive(true);
}

void UIPassportBookActivity::ResetAllStartsEmpty() {
    for (const Ref<GameObject>& star : stars) {
        if (star) star->SetActive(false);
    }
}

void UIPassportBookActivity::AnimateStars(int currentStars, int newStars) {
    Debug::Log("<passport> >> AnimateStars");
    StartCoroutine(ShowStars(currentStars, newStars));
}

// Runs in three stages: make the sound sources, set the opening look of the slots, then fade in
// the new stars one after another. Stars from c up to n are the new ones, so when c is not below n
// the last stage does nothing.
Routine UIPassportBookActivity::ShowStars(int c, int n) {
    Debug::Log("<passport> >> ShowStars() " + std::to_string(c) + " " + std::to_string(n));
    if (!inititialized) Start();
    if (!starsSound) Debug::LogError("<passport> - Clip start sound NULL");
    std::vector<Ref<AudioSource>> sources;
    // One source is made per index from 0, also for stars already owned, so that sources[i]
    // belongs to star i. The pitch rises by half a step of 1.0 each time: 1.0, 1.5, 2.0.
    for (int j = 0; j < n; ++j) {
        auto* s = gameObject()->AddComponent<AudioSource>();
        s->clip = starsSound;
        s->playOnAwake = false;
        s->volume = 0.5f;
        s->pitch = 1.0f + 0.5f * static_cast<float>(j);
        sources.emplace_back(s);
    }
    const int count = static_cast<int>(stars.size());
    auto filling = [&](int i) -> Image* {
        return i < static_cast<int>(starsFilling.size()) ? starsFilling[i].get() : nullptr;
    };
    auto shape = [&](int i) -> Image* {
        return i < static_cast<int>(starsShape.size()) ? starsShape[i].get() : nullptr;
    };
    for (int i = 0; i < count; ++i) {
        if (!stars[i]) continue;
        // From 1 to 3 stars, slots 0 to 2 are all active from the start, the last two with a
        // transparent filling.
        stars[i]->SetActive(i < std::max(c, n));
        if (i < c) {
            if (Image* f = filling(i)) {
                f->color = activeStarColor[1];
            } else {
                Debug::LogWarning("<passport> - no filling for star " + std::to_string(i));
            }
        } else if (i < n) {
            // Waiting stars start from the transparent end of their fade.
            if (Image* f = filling(i)) f->color = activeStarColor[0];
            if (Image* s = shape(i)) s->color = inactiveStarColor[1];
        }
    }
    co_await Wait::Seconds(delay);
    // Bounded by the slots as well as by n, so asking for more stars than there are slots stops at
    // the last slot.
    for (int i = c; i < n && i < count; ++i) {
        if (i < static_cast<int>(sources.size()) && sources[i] && starsSound) sources[i]->Play();
        float t = 0.0f;
        while (t < 1.0f) {
            // The floor on the duration prevents a division by zero when durationShowingStar is 0.
            t += Time::deltaTime() / std::max(durationShowingStar, 1e-4f);
            // The last step usually takes t past 1, and the clamp makes both colours land exactly
            // on their end values.
            const float k = Mathf::Clamp01(t);
            // The outline fades out while the filling fades in.
            if (Image* s = shape(i)) s->color = Color::Lerp(inactiveStarColor[1], inactiveStarColor[0], k);
            if (Image* f = filling(i)) f->color = Color::Lerp(activeStarColor[0], activeStarColor[1], k);
            // No wait after the final step, so the next star starts its sound and fade in the same
            // frame.
            if (t < 1.0f) co_await Wait::Frame();
        }
    }
}

}  // namespace vandoria
