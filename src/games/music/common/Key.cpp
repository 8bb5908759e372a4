/*
 * Turns a press on a bar into sound and movement. OnMouseDown filters the press, Play sounds the
 * clip and starts the dip, and only then does the owner hear of it; Update counts the dip down and
 * restores the resting position.
 */
#include "games/music/common/Key.h"

#include "engine/input/Input.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"

namespace vandoria {

ENGINE_COPYABLE(Key);

void Key::Start() {
    if (started_) return;
    started_ = true;
    startp = transform()->localPosition;
}

void Key::Update() {
    if (downt <= 0.0f) return;
    downt -= engine::Time::deltaTime();
    if (downt <= 0.0f) {
        downt = 0.0f;
        transform()->localPosition = startp;
    }
}

void Key::OnMouseDown() {
    if (!parent || !parent->KeysEnabled()) return;
    // A press on a screen control (the bar, the exit) is not a press on the xylophone.
    const engine::Vector3 at = engine::Input::touchCount() > 0
                                   ? engine::Vector3(engine::Input::GetTouch(0).position, 0.0f)
                                   : engine::Input::mousePosition();
    if (!engine::EventSystem::current().RaycastAll(engine::Vector2(at.x, at.y)).empty()) return;
    Play();
    parent->OnKey(*this);
}

void Key::Play() {
    // Play can come before the first update, so the resting position is taken here; the guard in
    // Start keeps later calls from taking a dipped one.
    Start();
    if (audio && audio->clip) {
        audio->Stop();
        audio->Play();
    }
    transform()->localPosition = startp - engine::Vector3(0.0f, DOWN, 0.0f);
    downt = DOWN_SECONDS;
}

}  // namespace vandoria
