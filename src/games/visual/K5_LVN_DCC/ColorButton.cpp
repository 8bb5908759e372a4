/*
 * Scores a press on a colour button and moves the button with a damped spring. OnClick starts a
 * shake or reports to the palette, while FixedUpdate turns the shake time and target into motion.
 * The right colour's name is shared by the buttons, so a wrong press is recorded under it too.
 */
#include "games/visual/K5_LVN_DCC/ColorButton.h"

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/host/ActivityManager.h"
#include "games/visual/K5_LVN_DCC/ColorPalette.h"
#include "games/visual/K5_LVN_DCC/K5_LVN_DCC.h"

namespace vandoria::K5_LVN_DCC_Scripts {

ENGINE_COPYABLE(ColorButton);

using engine::Vector3;

void ColorButton::Start() {
    init_pos = target_pos = transform()->position();
    started_ = true;
}

void ColorButton::FixedUpdate() {
    if (!started_) return;  // its home is taken at its start
    const float dt = engine::Time::fixedDeltaTime();
    float k = spring_strength;
    if (shake > 0) {
        k = shake_strength;
        shake -= dt;
        if (shake <= 0) {
            target_pos = init_pos;
        } else {
            period -= dt;
            // During a shake a new random target, up to 10 units from home on each axis by
            // default, is drawn about every 0.2 s.
            if (period < 0) {
                const Vector3 r(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                engine::Random::Range(-1.0f, 1.0f));
                target_pos = init_pos + r * shake_amount;
                period = shake_wave_preiod;
            }
        }
    }
    V *= 1.0f - damping;
    const Vector3 now = transform()->position();
    Vector3 p = now + V * dt;
    p += (target_pos - p) * k;
    // Velocity is taken from the whole displacement, so the pull carries into the next step. With
    // default values, a button at rest 100 units away moves 5, then about 8.8: 4.25 from damped
    // speed and 4.54 from the spring.
    V = (p - now) / dt;
    transform()->SetPosition(p);
}

void ColorButton::OnClick() {
    // The palette clears this once the right button is pressed, so further clicks are not scored
    // again.
    if (!enabledB) return;
    K5_LVN_DCC* game = parent ? parent->mainScript.get() : nullptr;
    if (game) {
        game->StopMsgCompanion();
        if (game->handHindPaint && !game->handHindPaint->showed)
            game->handHindPaint->StartCoroutine(game->handHindPaint->ShowHandHint(0));
    }
    if (correct) {
        if (parent) parent->OnCorrectColorPressed();
        if (check_mark) check_mark->SetActive(true);
    } else {
        shake = shake_time;
        if (parent) parent->OnIncorrectColorPressed();
    }
    // The colour asked for, not the one pressed: "red" is logged as "UAC_IAC_RED" with the outcome
    // beside it.
    const std::string colour = engine::Ascii::ToUpper(nameCorrectOption);
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(correct, "UAC_IAC_", colour, true);
        host->AddAttempt("UAC_IAC_" + colour, colour, correct);
    }
    StartCoroutine(PlayNameLater(parent ? parent->color_sound_delay : 0.5f));
}

engine::Routine ColorButton::PlayNameLater(float delay) {
    co_await engine::Wait::Seconds(delay);
    if (audioSource && audioSource->clip) audioSource->Play();
}

void ColorButton::SetAudio(const engine::AudioClipPtr& clip) {
    engine::Debug::Log("- SetAudio " + (clip ? clip->name : std::string("null")));
    if (audioSource) audioSource->clip = clip;
}

void ColorButton::SetColor(engine::Color c) {
    if (image) image->color = c;
}

// Home moves as well as the target, or a finished shake would pull the button back to its old
// place. Start overwrites both, so a move has to come after it.
void ColorButton::MoveTo(Vector3 p) { init_pos = target_pos = p; }

}  // namespace vandoria::K5_LVN_DCC_Scripts
