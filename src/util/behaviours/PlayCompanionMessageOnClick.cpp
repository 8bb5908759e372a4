/*
 * Prepares a companion line at start and delivers it on a completed touch. The text and clip are
 * read once in Start, so a later language change does not reach them.
 */
#include "util/behaviours/PlayCompanionMessageOnClick.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/behaviours/BehaviourSources.h"
#include "util/behaviours/PointerOnCollider.h"

namespace vandoria {

ENGINE_COPYABLE(PlayCompanionMessageOnClick);

namespace {
constexpr float kBannerAfterClip = 3.0f;
}

void PlayCompanionMessageOnClick::Start() {
    message_ = BehaviourSources::Text(messageType, id);
    std::string path = clipPath;
    const std::string lang = "{LANG}";
    const std::string code = BehaviourSources::LanguageCode();
    // The search resumes after the inserted code, so inserted text is never scanned again; an
    // empty code just removes the token.
    for (size_t at = path.find(lang); at != std::string::npos; at = path.find(lang, at + code.size()))
        path.replace(at, lang.size(), code);
    clip_ = engine::LoadAudioClip(path);
}

void PlayCompanionMessageOnClick::OnMouseUp() {
    const bool touched = pressed_ && PointerOnCollider(gameObject());
    // Cleared on every release, so a press counts for one touch at most.
    pressed_ = false;
    if (!touched || !BehaviourSources::CompanionExists() || BehaviourSources::CompanionIsSpeaking()) return;
    // A 2 second clip keeps the banner up for 5 seconds; without a clip it stays 3.
    BehaviourSources::ShowBanner(message_, (clip_ ? clip_->length : 0.0f) + kBannerAfterClip);
    BehaviourSources::CompanionSay(clip_);
}

}  // namespace vandoria
