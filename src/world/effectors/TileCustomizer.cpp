/*
 * Runs a walk-through gate that changes the companion's look. A 0.1 s tick scrolls the door
 * texture and casts for the companion on both sides; a hit sends it walking to the gate. "Done"
 * hides it and starts a coroutine that plays the effect, cycles colours over the mesh, shows the
 * companion with random accessories and walks it out. isEntering holds off new detections from the
 * hit until 3 s after the walk out begins.
 */
#include "world/effectors/TileCustomizer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "companion/world/CompanionWorldCore.h"
#include "world/effectors/CustomizerAvatar.h"
#include "world/effectors/GateRays.h"
#include "world/effectors/RideZone.h"
#include "world/loading/HandlerResources.h"

namespace vandoria {

ENGINE_COPYABLE(TileCustomizer);

void TileCustomizer::Awake() {
    InvokeRepeating([this] { Tick(); }, 0.0f, RideZone::TICK);
}

void TileCustomizer::Tick() {
    // Runs ahead of the isEntering check, so the door keeps scrolling while someone is inside.
    if (meshDoor) meshDoor->material()->SetMainTextureOffset({0.0f, engine::Time::time() * doorTextureSpeed});
    if (isEntering) return;
    switch (GateRays::Look(transform(), distanceToCompanion)) {
        case GateRays::Side::Front: Enter(true); break;
        case GateRays::Side::Back: Enter(false); break;
        case GateRays::Side::None: break;
    }
}

void TileCustomizer::OnMessage(const std::string& name, const std::any&) {
    if (name == "Done" && isEntering) {
        // Arrival continues the visit, while a replaced destination means the companion was sent
        // elsewhere, so the gate opens again and hints return.
        Done();
    } else if (name == "DestinationReplaced" && isEntering) {
        isEntering = false;
        RideZone::Hints(true);
    }
}

void TileCustomizer::Enter(bool fromFront) {
    RideZone::Hints(false);
    RideZone::Report("tile_customizer");
    isFaceFront = fromFront;
    isEntering = true;
    RideZone::Walk(transform()->position() - engine::Vector3(0, 0.5f, 0), gameObject());
}

void TileCustomizer::Done() {
    RideZone::AgentOff();
    if (CompanionWorldCore* c = RideZone::Companion()) c->Hide();
    StartCoroutine(AnimateCustomizer());
}

engine::Routine TileCustomizer::AnimateCustomizer() {
    if (HandlerResources::instance) HandlerResources::instance->PlayEffect(HandlerResources::EFFECT::Customizer);
    co_await engine::Wait::Seconds(0.5f);
    if (!colorSprectrumAnimation.empty() && meshAnimationFrames) {
        size_t show = 0;
        // Seconds per colour step: 10 fps gives 0.1 s, and zero or less falls back to 1 s,
        // avoiding a division by zero. Two cycles over three materials at 10 fps take about 0.6 s.
        const float frame = animationFPS > 0 ? 1.0f / animationFPS : 1.0f;
        for (int round = 0; round < animationLoopCycles; ++round) {
            const size_t count = meshAnimationFrames ? meshAnimationFrames->materials().size() : 0;
            for (size_t m = 0; m < count; ++m) {
                // Checked again for each material, as the mesh may have gone during the wait.
                if (!meshAnimationFrames) break;
                engine::MaterialPtr mat = meshAnimationFrames->materials()[m];
                const engine::Color kept = mat->color();
                const Color32 c = colorSprectrumAnimation[show];
                // Bytes become 0..1 floats: (255, 128, 0, 255) turns into about (1, 0.5, 0, 1).
                mat->SetColor(engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f));
                co_await engine::Wait::Seconds(frame);
                // The old colour returns before the next material is tinted, so one material at a
                // time is lit and none stays changed.
                mat->SetColor(kept);
                // The colour index wraps and carries over between rounds: with two colours and
                // three materials the rounds use 0, 1, 0 and then 1, 0, 1.
                show = (show + 1) % colorSprectrumAnimation.size();
            }
        }
    }
    if (CompanionWorldCore* c = RideZone::Companion()) c->Show();
    SetRandomAccessoriesToCompanion();
    // Entering from the front leaves towards minus forward, from the back towards plus forward. A
    // gate at (10, 1, 10) facing +z and entered from the front gives the target (10, 0.5, 9).
    const engine::Vector3 side = transform()->forward() * (isFaceFront ? -1.0f : 1.0f);
    // No receiver is passed, so this walk does not send the gate a "Done" that would start the
    // sequence again.
    RideZone::Walk(transform()->position() - engine::Vector3(0, 0.5f, 0) + side, nullptr);
    co_await engine::Wait::Seconds(3.0f);
    isEntering = false;
    RideZone::Hints(true);
}

void TileCustomizer::SetRandomAccessoriesToCompanion() {
    CompanionWorldCore* c = RideZone::Companion();
    // Without a companion or an avatar source the look stays as it was, and the visit still
    // completes.
    if (c && CustomizerAvatar::source) CustomizerAvatar::source->RandomAvatar(c->gameObject());
}

}  // namespace vandoria
