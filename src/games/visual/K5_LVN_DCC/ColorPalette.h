#pragma once
// The row of colour buttons of the right-colour game: exactly one is right; each says its
// colour's name, a wrong one shakes, and the game is called back for right and wrong.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {
class K5_LVN_DCC;
}

namespace vandoria::K5_LVN_DCC_Scripts {

class ColorButton;

class ColorPalette : public engine::Behaviour {
public:
    using VoidCallback = std::function<void()>;
    struct ColorDef {
        std::string color_name;
        engine::Color color;
        engine::AudioClipPtr audio_clip;
        void SetAudioClip(engine::AudioClipPtr c) { audio_clip = std::move(c); }
    };

    engine::Ref<K5_LVN_DCC> mainScript;
    engine::Ref<engine::RectTransform> canvas;  // its size scales the row
    engine::Ref<engine::AudioSource> bad_audio, good_audio;
    float color_sound_delay = 0.5f;
    VoidCallback correct_callb, incorrect_callb;
    std::vector<ColorDef> colors;
    std::vector<engine::Ref<ColorButton>> incorrect_buttons;
    engine::Ref<ColorButton> correct_button;
    engine::ObjectTemplatePtr button;  // the button template
    float button_sep = 0.3f;
    float button_size = 0.1f;

    // Before the first frame: the colour names' clips.
    void Start() override;
    void LoadNamesColorsPalette();
    void GeneratePalette(int correct_color_index, int n, const std::vector<int>& cols, VoidCallback c, VoidCallback ic);
    void OnCorrectColorPressed();
    void OnIncorrectColorPressed();
    engine::Color GetColor(int id) const;
};

}  // namespace vandoria::K5_LVN_DCC_Scripts
