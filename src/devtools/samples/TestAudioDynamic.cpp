/*
 * Ties the clap and whistle callbacks of a sound widget to steps of its own object's position and
 * angle.
 */
#include "devtools/samples/TestAudioDynamic.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(TestAudioDynamic);

void TestAudioDynamic::Start() {
    if (!dynamicAudio) return;
    // The callbacks are handed to the widget, so they hold a Ref and do nothing once this
    // component is gone.
    engine::Ref<TestAudioDynamic> self(this);
    if (detectClap)
        dynamicAudio->onClap([self] {
            if (!self) return;
            engine::Debug::Log("clap detected!");
            // One full step a clap, not scaled by time: 4 units along y by default.
            self->transform()->Translate(self->locVel);
        });
    if (detectWhistle)
        dynamicAudio->onWhistle([self] {
            if (!self) return;
            engine::Debug::Log("whistle detected!");
            self->transform()->Rotate(engine::Vector3(0, 0, self->rotVel));
        });
}

void TestAudioDynamic::ToggleInput() {
    if (!dynamicAudio) return;
    const bool on = !dynamicAudio->listening.load();
    dynamicAudio->listening.store(on);
    engine::Debug::Log(std::string("[TestAudioDynamic] listening ") + (on ? "on" : "off"));
}

}  // namespace vandoria
