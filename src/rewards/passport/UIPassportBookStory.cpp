/*
 * Switches a story book between its empty and played covers and turns a touch into a journey to
 * the story. The touch works from infoHandler, which the grid fills for played books.
 */
#include "rewards/passport/UIPassportBookStory.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "core/Links.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIPassportBookStory);

void UIPassportBookStory::EnableBookUnplayed() {
    if (coverEmpty) coverEmpty->SetActive(true);
    if (coverPlayed) coverPlayed->SetActive(false);
}

void UIPassportBookStory::EnableBookPlayed() {
    if (coverEmpty) coverEmpty->SetActive(false);
    if (coverPlayed) coverPlayed->SetActive(true);
}

void UIPassportBookStory::SetIconIntelligence(const std::string& key) {
    if (!iconIntelligence) return;
    iconIntelligence->sprite = ViewManager::GetIconIntelligencesBySlug(key);
}

void UIPassportBookStory::TouchBook() {
    // The grid sets this flag only on books with progress, so a touch on an unplayed book ends
    // here, before the log line and the event.
    if (!generateInGrid) return;
    engine::Debug::Log("<passport> >> TouchBook()");
    if (!DataManager::OnboardingCompleted()) return;
    if (DataManager::instance) DataManager::instance->LogEvent("child", "open_passport", infoHandler.slugAct);
    if (auto* world = engine::FindObjectOfType<WorldManagerLink>()) world->OpenPassportPortal(infoHandler, false);
}

}  // namespace vandoria
