#pragma once
// One colour button of the palette: its press is scored, a wrong one shakes for a second,
// the right one shows its check mark and springs to the row's centre.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

namespace vandoria::K5_LVN_DCC_Scripts {

class ColorPalette;

class ColorButton : public engine::Behaviour {
public:
    engine::Ref<ColorPalette> parent;
    engine::Ref<engine::GameObject> check_mark;
    engine::Ref<engine::Image> image;
    bool correct = false;
    bool enabledB = true;
    engine::Ref<engine::AudioSource> audioSource;
    float shake = 0.0f;
    float shake_time = 1.0f;
    float shake_amount = 10.0f;
    float shake_wave_preiod = 0.2f;
    float period = 0.0f;
    float spring_strength = 0.05f;
    float shake_strength = 0.5f;
    float damping = 0.15f;
    engine::Vector3 V;
    engine::Vector3 init_pos, target_pos;

    // The right colour of the row on screen, shared by every button.
    struct State {
        std::string nameCorrectOption;
        engine::AudioClipPtr audioNameCorrectOption;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::string& nameCorrectOption = state().nameCorrectOption;
    static inline engine::AudioClipPtr& audioNameCorrectOption = state().audioNameCorrectOption;

    // Before the first frame: home and target where it stands.
    void Start() override;
    // Each physics step: the shake and the spring toward the target.
    void FixedUpdate() override;
    // Bound to the button's click.
    void OnClick();
    void SetAudio(const engine::AudioClipPtr& clip);
    void SetColor(engine::Color c);
    void MoveTo(engine::Vector3 p);

private:
    engine::Routine PlayNameLater(float delay);
    bool started_ = false;
};

}  // namespace vandoria::K5_LVN_DCC_Scripts
