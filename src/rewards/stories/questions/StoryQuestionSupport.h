#pragma once
// What the three question screens share: the banner, the canvas size, the shaping of texts
// for the current language and clip lengths.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"

namespace vandoria {

class UICompanionMessage;

struct StoryQuestionSupport {
    static UICompanionMessage* Banner();
    // The banner at the top, showing `text` on two lines (or by its length) with no time-out.
    static void AskOnBanner(const std::string& text, bool byLength = false);
    // The canvas size in UI units.
    static engine::Vector2 CanvasSize();
    static bool Landscape();
    static bool Arabic();
    // Shaped with its diacritics and western digits in Arabic; `reversed` also reverses it.
    static std::string Shape(const std::string& text, bool reversed);
    // UTF-8 text reversed by character.
    static std::string Reverse(const std::string& text);
    static float Length(const engine::AudioClipPtr& clip) { return clip ? clip->length : 0.0f; }
    static void Play(engine::AudioSource* source, const engine::AudioClipPtr& clip);
    static void Play(engine::AudioSource* source);
};

}  // namespace vandoria
