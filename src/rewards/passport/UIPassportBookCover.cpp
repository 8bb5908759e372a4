/*
 * Tints a book cover, shows its earned stars and requests a story's cover picture. The star lists
 * filled by Start feed ShowUnlockedStars, which can run before the engine has called Start.
 */
#include "rewards/passport/UIPassportBookCover.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/finish/widgets/UIPassportBookActivity.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/images/UIImageDownload.h"

namespace vandoria {

ENGINE_COPYABLE(UIPassportBookCover);

void UIPassportBookCover::Start() {
    PassportStars::Find(stars, starsShape, starsFilling);
    inititialized = true;
}

void UIPassportBookCover::ShowUnlockedStars(int count, const std::string& code) {
    // A freshly copied book gets its stars in the same frame, ahead of its own Start, so the star
    // images are looked up here first.
    if (!inititialized) Start();
    engine::Debug::Log("<passport> >> ShowUnlockedStars: " + std::to_string(count) + (code.empty() ? "" : " " + code));
    PassportStars::ShowUnlocked(stars, starsFilling, count, activeStarColor[1]);
}

void UIPassportBookCover::SetColorCoverByIntelligence(const std::string& key) {
    if (coverBackground) coverBackground->color = ViewManager::GetColorIntelligences(key);
}

std::string UIPassportBookCover::StoryCoverFile(const std::string& idStory) {
    return idStory + "_" + LanguageLowerName(DataManager::lang) + "_cover" + ".png";
}

// The language is part of the file name, so one story's covers in two languages do not share a
// cache entry.
void UIPassportBookCover::LoadStoryCover(const std::string& idStory) {
    if (!icon) return;
    auto* download = icon->gameObject()->GetComponent<UIImageDownload>();
    if (!download) return;
    const std::string file = StoryCoverFile(idStory);
    download->LoadImgByUrl(DataManager::URL_PASSPORT_COVERS_STORIES() + file, file);
}

}  // namespace vandoria
