/*
 * Stateless helpers that question screens call to reach the companion banner, size their layout,
 * prepare text and play clips. Each looks up the managers it needs at call time and copes with a
 * missing banner, view manager, data manager or audio source, by a fallback or by doing nothing.
 */
#include "rewards/stories/questions/StoryQuestionSupport.h"

#include "core/data/DataManager.h"
#include "core/text/ArabicShaper.h"
#include "core/view/DeviceMetrics.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

UICompanionMessage* StoryQuestionSupport::Banner() {
    if (!ViewManager::instance) return nullptr;
    // The cast also yields null when the banner is of another type, so callers must check the
    // result.
    return dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
}

void StoryQuestionSupport::AskOnBanner(const std::string& text, bool byLength) {
    UICompanionMessage* banner = Banner();
    if (!banner) return;
    banner->PutInTop();
    if (byLength)
        banner->SetLinesByLeght(text);
    else
        banner->SetDobleLineSize(text);
    banner->ShowMessage(0.0f);
}

engine::Vector2 StoryQuestionSupport::CanvasSize() {
    if (DataManager::instance && DataManager::instance->width > 0.0f)
        return {DataManager::instance->width, DataManager::instance->height};
    return {1280.0f, 800.0f};
}

bool StoryQuestionSupport::Landscape() {
    // The view manager's orientation wins; the canvas proportions decide only when there is none.
    if (ViewManager::instance) return ViewManager::instance->GetOrientation() == ORIENTATION_SCREEN::landscape;
    const engine::Vector2 s = CanvasSize();
    return DeviceMetrics::OrientationOf(s.x, s.y) == ORIENTATION_SCREEN::landscape;
}

bool StoryQuestionSupport::Arabic() { return DataManager::lang == LANGUAGE::AR; }

std::string StoryQuestionSupport::Reverse(const std::string& text) {
    // Reversing whole code points keeps multi-byte UTF-8 characters intact.
    std::u32string u = UnicodeText::ToUtf32(text);
    return UnicodeText::FromUtf32(std::u32string(u.rbegin(), u.rend()));
}

std::string StoryQuestionSupport::Shape(const std::string& text, bool reversed) {
    // Other languages get their text back untouched, even when reversed is true.
    if (!Arabic()) return text;
    std::string shaped = ArabicShaper::Shape(text, ArabicShaper::Options{.showDiacritics = true, .hinduDigits = false});
    return reversed ? Reverse(shaped) : shaped;
}

void StoryQuestionSupport::Play(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (!source) return;
    // Assigned even when null, so a later Play without a clip can't repeat the previous sound.
    source->clip = clip;
    if (clip) source->Play();
}

void StoryQuestionSupport::Play(engine::AudioSource* source) {
    if (source && source->clip) source->Play();
}

}  // namespace vandoria
