/*
 * Builds a shuffled row of colour buttons with one right answer and relays their presses to the
 * game. GeneratePalette replaces the old row, stores the callbacks and publishes the right
 * colour's name for the buttons' scoring. Presses come back through the two handlers, which play a
 * sound and then call the game.
 */
#include "games/visual/K5_LVN_DCC/ColorPalette.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "games/visual/K5_LVN_DCC/ColorButton.h"
#include "games/visual/K5_LVN_DCC/K5_LVN_DCC.h"

namespace vandoria::K5_LVN_DCC_Scripts {

ENGINE_COPYABLE(ColorPalette);

using engine::Debug;

void ColorPalette::Start() { LoadNamesColorsPalette(); }

// Clips are looked up by lower-case name in the current language's folder. Buttons receive their
// clip when the row is generated, so a later load does not reach a row already on screen.
void ColorPalette::LoadNamesColorsPalette() {
    Debug::LogWarning(">> LoadNamesColorsPalette()");
    const std::string folder = "Companion/Sounds/Names Colours/" + std::string(LanguageName(DataManager::lang)) + "/";
    for (ColorDef& def : colors) {
        const std::string name = engine::Ascii::ToLower(def.color_name);
        if (auto clip = engine::LoadAudioClip(folder + name))
            def.SetAudioClip(clip);
        else
            Debug::Log("NULL " + folder + name);
    }
}

engine::Color ColorPalette::GetColor(int id) const {
    // An id outside the table gives white.
    return id >= 0 && id < static_cast<int>(colors.size()) ? colors[id].color : engine::Color::white();
}

void ColorPalette::GeneratePalette(int correct_color_index, int n, const std::vector<int>& cols, VoidCallback c,
                                   VoidCallback ic) {
    Debug::LogWarning(">> Generation Palette");
    if (correct_button) engine::Destroy(correct_button->gameObject());
    for (const auto& b : incorrect_buttons)
        if (b) engine::Destroy(b->gameObject());
    correct_button = nullptr;
    correct_callb = std::move(c);
    incorrect_callb = std::move(ic);
    // The row cannot be longer than the colours offered; with none, the old row is still removed
    // and the callbacks replaced.
    n = std::clamp(n, 0, static_cast<int>(cols.size()));
    // One slot per wrong button. A button that fails to build leaves its slot empty, hence the
    // null checks when the row is destroyed.
    incorrect_buttons.assign(static_cast<size_t>(std::max(n - 1, 0)), {});
    if (n == 0) return;

    std::vector<int> copy = cols;
    const int len = static_cast<int>(copy.size());
    for (int k = 0; k < len; ++k) std::swap(copy[engine::Random::Range(0, len)], copy[engine::Random::Range(0, len)]);
    int right = -1;
    for (int j = 0; j < n; ++j)
        if (copy[j] == correct_color_index) right = j;
    // The first n shuffled colours form the row. If the right one is not among them it replaces a
    // random entry: from 1, 0, 3, 2 with n = 2 and 3 correct, the row becomes 3, 0 or 1, 3.
    if (right < 0) {
        right = engine::Random::Range(0, n);
        copy[right] = correct_color_index;
    }

    const engine::Vector2 size = canvas ? canvas->rect().size() : engine::Vector2(1, 1);
    const bool narrow = size.x < size.y;
    // Sizes follow the canvas's shorter side, so the row scales with the screen.
    const float S = narrow ? size.x : size.y;
    size_t wrong = 0;
    for (int j = 0; j < n; ++j) {
        engine::GameObject* go = button ? engine::ObjectTemplates::Instantiate(*button, transform()) : nullptr;
        auto* b = go ? go->GetComponent<ColorButton>() : nullptr;
        if (!b) {
            Debug::LogError("<K5_LVN_DCC> the colour button template makes no button");
            if (go) engine::Destroy(go);
            continue;
        }
        auto* rt = go->GetComponent<engine::RectTransform>();
        const engine::Vector2 own = rt ? rt->rect().size() : engine::Vector2(1, 1);
        const float B = std::max(narrow ? own.x : own.y, 1e-3f);
        // Centred on the palette: three buttons on an 800 x 600 canvas, at the default 0.3, stand
        // at -180, 0 and 180.
        go->transform()->localPosition = engine::Vector3((j - (n - 1) / 2.0f) * button_sep * S, 0, 0);
        // Scales the button's matching side to button_size of S: a button 120 high on that canvas
        // gets 0.1 x 600 / 120 = 0.5.
        go->transform()->localScale = engine::Vector3::one() * (button_size * S / B);
        const int id = copy[j];
        const bool valid = id >= 0 && id < static_cast<int>(colors.size());
        // An unknown id still makes a button, white, nameless and silent.
        const ColorDef def = valid ? colors[id] : ColorDef{"", engine::Color::white(), nullptr};
        if (j == right) {
            b->correct = true;
            correct_button = b;
            ColorButton::nameCorrectOption = def.color_name;
            ColorButton::audioNameCorrectOption = def.audio_clip;
        } else if (wrong < incorrect_buttons.size()) {
            incorrect_buttons[wrong++] = b;
        }
        b->parent = this;
        b->SetColor(def.color);
        b->SetAudio(def.audio_clip);
    }
}

void ColorPalette::OnCorrectColorPressed() {
    if (mainScript && mainScript->handHint) mainScript->handHint->HideHand();
    for (const auto& b : incorrect_buttons)
        if (b) engine::Destroy(b->gameObject());
    incorrect_buttons.clear();
    if (correct_button) {
        correct_button->MoveTo(transform()->position());
        // The right button stays on screen while it moves to the centre, so it must stop taking
        // clicks.
        correct_button->enabledB = false;
    }
    if (good_audio) good_audio->Play();
    // Called last, when the wrong buttons are already gone from the list.
    if (correct_callb) correct_callb();
}

// The row is left as it is, so the player can try again.
void ColorPalette::OnIncorrectColorPressed() {
    if (mainScript && mainScript->handHint) mainScript->handHint->HideHand();
    if (bad_audio) bad_audio->Play();
    if (incorrect_callb) incorrect_callb();
}

}  // namespace vandoria::K5_LVN_DCC_Scripts
