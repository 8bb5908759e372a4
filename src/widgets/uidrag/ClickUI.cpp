/*
 * Plays a button's sounds on press and release and reports clicks through a callback. Start must
 * run first, or the pick and drop clips stay silent.
 */
#include "widgets/uidrag/ClickUI.h"

#include "engine/scene/ObjectCopy.h"

#include "activity/host/AudioManager.h"

namespace vandoria {

ENGINE_COPYABLE(ClickUI);

void ClickUI::Start() { audioSource = GetComponent<engine::AudioSource>(); }

void ClickUI::OnPointerDown(engine::PointerEventData&) {
    if (pickClip && audioSource) {
        audioSource->clip = pickClip;
        audioSource->Play();
    }
    // Goes through the shared AudioManager, so it does not replace the pick clip.
    if (playButtonNameOnClick && audioClip && AudioManager::instance) AudioManager::instance->PlayClip(audioClip);
}

void ClickUI::OnPointerUp(engine::PointerEventData&) {
    if (dropClip && audioSource) {
        audioSource->clip = dropClip;
        audioSource->Play();
    }
}

void ClickUI::OnPointerClick(engine::PointerEventData&) {
    if (actionOnClick) actionOnClick(this);
}

}  // namespace vandoria
