#pragma once
// What the reusable behaviours need from above util: the text tables and the language, the
// world companion's voice, the companion banner and the audio manager's discrete source. The
// application sets them (src/app/Wiring.cpp); unset, there is no text, no companion and no
// banner, and nothing is said or played.
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/StaticReset.h"

#include "util/behaviours/NuvixMessageType.h"

namespace vandoria {

class BehaviourSources {
public:
    struct State {
        // The text of `key` in the table of `type`.
        std::function<std::string(NuvixMessageType type, const std::string& key)> text;
        // The current language's code: "ES", "EN", "AR" or "PT".
        std::function<std::string()> languageCode;
        // The world has a companion to speak.
        std::function<bool()> companionExists;
        std::function<bool()> companionIsSpeaking;
        std::function<void(const engine::AudioClipPtr& clip)> companionSay;
        // The companion banner: its text set on two lines, then shown for `seconds`.
        std::function<void(const std::string& text)> bannerSetDobleLineSize;
        std::function<void(float seconds)> bannerShowMessage;
        std::function<void(const engine::AudioClipPtr& clip)> playDiscreteClip;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline auto& text = state().text;
    static inline auto& languageCode = state().languageCode;
    static inline auto& companionExists = state().companionExists;
    static inline auto& companionIsSpeaking = state().companionIsSpeaking;
    static inline auto& companionSay = state().companionSay;
    static inline auto& bannerSetDobleLineSize = state().bannerSetDobleLineSize;
    static inline auto& bannerShowMessage = state().bannerShowMessage;
    static inline auto& playDiscreteClip = state().playDiscreteClip;

    // The text, "" without a source.
    static std::string Text(NuvixMessageType type, const std::string& key) { return text ? text(type, key) : ""; }
    // The language code, "" without a source.
    static std::string LanguageCode() { return languageCode ? languageCode() : ""; }
    static bool CompanionExists() { return companionExists && companionExists(); }
    static bool CompanionIsSpeaking() { return companionIsSpeaking && companionIsSpeaking(); }
    static void CompanionSay(const engine::AudioClipPtr& clip) {
        if (companionSay) companionSay(clip);
    }
    static void ShowBanner(const std::string& message, float seconds) {
        if (bannerSetDobleLineSize) bannerSetDobleLineSize(message);
        if (bannerShowMessage) bannerShowMessage(seconds);
    }
    static void PlayDiscreteClip(const engine::AudioClipPtr& clip) {
        if (playDiscreteClip) playDiscreteClip(clip);
    }
};

}  // namespace vandoria
