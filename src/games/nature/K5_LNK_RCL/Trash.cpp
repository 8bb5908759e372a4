/*
 * Pulses a residue's highlight with two countdowns, emr for the running pulse and emt for the
 * pause before the next, and on a touch may play a message before handing the residue to the game.
 */
#include "games/nature/K5_LNK_RCL/Trash.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

#include "core/data/DataManager.h"

namespace vandoria {

void K5_LNK_RCL::Trash::Start() {
    if (hl_mat) hl_mat->renderQueue = 3299;
}

void K5_LNK_RCL::Trash::Update() {
    const float dt = engine::Time::deltaTime();
    if (emr > 0.0f) {
        emr = std::max(emr - dt, 0.0f);
        if (hl_mat) {
            engine::Color c = em_color;
            // Half a sine wave: with em_time 0.5 the alpha starts at zero, peaks at emr = 0.25 and
            // returns to zero.
            c.a = em_color.a * em_amount * std::sin(emr / em_time * engine::Mathf::PI);
            hl_mat->SetColor("_Color", c);
        }
        if (emr == 0.0f) emt = 1.0f / em_freq;
    } else if (par && par->hl_active) {
        emt -= dt;
        if (emt <= 0.0f) emr = em_time;
    }
}

void K5_LNK_RCL::Trash::OnMouseDown() {
    if (!par) return;
    // The counter is shared by all pieces: touches one and two speak, the third is silent and sets
    // it back to 1, so from then on every other touch speaks.
    if (numAudio == 2) {
        numAudio = 1;
    } else {
        const std::string& key = par->idSoundsProEnvironment[engine::Random::Range(0, 2)];
        const engine::AudioClipPtr clip = par->vfs.Get<engine::AudioClip>(key);
        engine::Debug::Log(" - AssetBundle/Companion/Instructions/Sounds/" + par->LangName() + "/" + key);
        Banner(DataManager::GetTextActivities(key), 0, Length(clip) + 1.0f);
        if (CompanionVoice* voice = par->Voice()) voice->Say(clip);
        ++numAudio;
    }
    par->OnTrashTouched(this);
}

}  // namespace vandoria
