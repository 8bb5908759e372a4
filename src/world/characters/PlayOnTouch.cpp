/*
 * Plays sounds on touch, for scene objects and interface elements. Start in playOnTouch remembers
 * the camera's clip, and each tap runs Touched, which silences the other sounds before playing its
 * own. The interface version needs no such routine and plays directly.
 */
#include "world/characters/PlayOnTouch.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(playOnTouch);
ENGINE_COPYABLE(playOnTouchUI);

void playOnTouch::Start() {
    audioSource = GetComponent<engine::AudioSource>();
    sceneCamera = engine::Camera::main();
    if (sceneCamera) CameraAudiosource = sceneCamera->GetComponent<engine::AudioSource>();
    if (CameraAudiosource) bgClip = CameraAudiosource->clip;
}

void playOnTouch::OnMouseDown() { StartCoroutine(Touched()); }

engine::Routine playOnTouch::Touched() {
    allAudioSources.clear();
    for (engine::AudioSource* s : engine::FindObjectsOfType<engine::AudioSource>()) {
        allAudioSources.emplace_back(s);
        // Compares clips, not sources, so another source holding the camera's clip also keeps
        // playing.
        if (s->clip != bgClip) s->Stop();
    }
    if (!audioSource || !startClip) co_return;
    audioSource->clip = startClip;
    audioSource->Play();
    co_await engine::Wait::Seconds(startClip->length);
    // The source is tested again because other code can run during the wait.
    if (endClip && audioSource) audioSource->clip = endClip;
}

void playOnTouchUI::Start() {
    gameObject()->AddComponent<engine::AudioSource>();
    if (auto* first = GetComponent<engine::AudioSource>()) {
        first->playOnAwake = false;
        first->clip = sound;
    }
}

void playOnTouchUI::OnPointerDown(engine::PointerEventData&) {
    if (auto* first = GetComponent<engine::AudioSource>(); first && sound) first->PlayOneShot(sound);
}

}  // namespace vandoria
