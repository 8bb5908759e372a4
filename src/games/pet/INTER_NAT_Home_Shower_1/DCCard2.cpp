/*
 * Fills one answer card and turns its taps into calls on the bath singleton, which holds the voice
 * and the block on interaction. The touched flag splits the first tap from the answering ones, and
 * a coroutine takes the cross away again.
 */
#include "games/pet/INTER_NAT_Home_Shower_1/DCCard2.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ObjectCopy.h"

#include "games/pet/INTER_NAT_Home_Shower_1/Challenge_INTER_NAT_Home_Shower_1.h"

namespace vandoria {

ENGINE_COPYABLE(DCCard2);

using Bath = Challenge_INTER_NAT_Home_Shower_1;

void DCCard2::Set(const std::string& i, const std::string& t, const engine::SpritePtr& s, bool c, const std::string& ac) {
    id = i;
    if (tx) tx->text = t;
    if (icon) icon->sprite = s;
    correct = c;
    AC = ac;
    RestoreMarks();
}

void DCCard2::RestoreMarks() {
    if (checkmark) checkmark->SetActive(false);
    if (wrongmark) wrongmark->SetActive(false);
}

void DCCard2::OnClick() {
    Bath* bath = Bath::instance;
    // A visible check mark closes the card, so a right answer is reported once; a wrong card stays
    // open to further taps.
    if (!bath || bath->blockInteraction || (checkmark && checkmark->activeSelf())) return;
    if (!touched) {
        bath->PlayVoice(id);
        touched = true;
        return;
    }
    engine::AudioSource* voice = bath->sounds.empty() ? nullptr : bath->sounds[0].get();
    if (voice && voice->isPlaying()) return;
    // Stored before either handler runs, so both find this card's AC in the bath.
    bath->currentAC = AC;
    if (correct) {
        if (checkmark) checkmark->SetActive(true);
        bath->OnTouchCorrectCard(id);
    } else {
        if (wrongmark) wrongmark->SetActive(true);
        bath->OnTouchIncorrectCard();
        StartCoroutine(RestoreLater());
    }
}

engine::Routine DCCard2::RestoreLater() {
    co_await engine::Wait::Seconds(1.0f);
    RestoreMarks();
}

void DCCard2::FixedUpdate() {
    if (m_button && Bath::instance) m_button->interactable = !Bath::instance->blockInteraction;
}

}  // namespace vandoria
