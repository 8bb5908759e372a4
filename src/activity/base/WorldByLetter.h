#pragma once
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "ui/effects/AnimateScaleUpDown.h"

namespace vandoria {

// A word shown as a row of letter tiles with one letter painted yellow (in Arabic, one
// shaped text instead), on the word's container object.
class WorldByLetter : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> wordContainer;   // scene: holds the tiles
    engine::Ref<engine::Text> letter;                   // scene: the tile template, "Letter"
    engine::Ref<engine::AudioSource> source;            // scene: the word's sound
    engine::Ref<AnimateScaleUpDown> animWorlContainer;  // scene
    engine::Ref<engine::Text> uiArabText;               // scene, optional: "arab"
    engine::Ref<engine::RectTransform> canvas;          // the object named "Canvas"
    float toRestCaseI = 0.0f;
    std::string world;
    int numLetters = 0;
    float space = 0.0f;       // between tile centres
    float letterSize = 0.0f;  // tile side

    // Replaces the tiles with the word's letters; every letter equal to the first
    // character of letterToPaint turns yellow.
    void SetWorld(const std::string& word, const std::string& letterToPaint);
    void SetPosition(const engine::Vector2& v);
    // The word pulses and its sound plays.
    void PlayWorldSound();
};

}  // namespace vandoria
