/*
 * Switches the layer of a crossing and its gathered tiles as the light changes and the companion
 * comes and goes. The light's event, a newly gathered tile and a confirmed exit all lead to
 * HandleTrafficLightsChange, which decides from the light and the citizenOverLines flag. Trigger
 * stays set that flag, and only the delayed check after an exit clears it. Taps take a separate
 * path that speaks the tip and leaves the layers alone.
 */
#include "world/traffic/PedestrianLines.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "companion/CompanionBehavior.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "world/manager/WorldManager.h"
#include "world/tiles/TileKinds.h"

namespace vandoria {

ENGINE_COPYABLE(PedestrianLines);

void PedestrianLines::Start() {
    if (trafficLightPost) {
        engine::Ref<PedestrianLines> self(this);
        trafficLightsChange = trafficLightPost->lightsChangeEvent.AddListener([self] {
            if (self) self->HandleTrafficLightsChange();
        });
    }
    trafficLightRedMessageClip = engine::LoadAudioClip(std::string(CLIP_FOLDER) +
                                                       std::string(LanguageName(DataManager::lang)) + "/" + CLIP_NAME);
    if (WorldManager::instance) {
        if (engine::GameObject* c = WorldManager::instance->GetCompanion())
            companion = c->GetComponentInChildren<CompanionBehavior>();
        // Fallback for when the manager gives no companion, or one without this behaviour among
        // its children.
        if (!companion && CompanionWorldCore::instance) companion = CompanionWorldCore::instance->m_companionBehavior;
    }
}

void PedestrianLines::OnDestroy() {
    // Zero means Start registered no listener, so there is nothing to remove.
    if (trafficLightPost && trafficLightsChange)
        trafficLightPost->lightsChangeEvent.RemoveListener(trafficLightsChange);
}

void PedestrianLines::OnTriggerEnter(engine::Collider& other) {
    if (static_cast<int>(tilesOnPedestrianLines.size()) >= MAX_TILES) return;
    auto* tile = other.gameObject()->GetComponent<TileBasic>();
    if (!tile) return;
    // A tile that enters again, or through a second collider, must not use up another of the four
    // places.
    if (std::any_of(tilesOnPedestrianLines.begin(), tilesOnPedestrianLines.end(),
                    [tile](const auto& t) { return t.get() == tile; }))
        return;
    tilesOnPedestrianLines.emplace_back(tile);
    tile->transform()->SetParent(transform(), true);
    // Gives the new tile the layer for the light's present state at once, without waiting for the
    // next change.
    HandleTrafficLightsChange();
    // Only the fourth tile resizes the box; after that the count test at the top turns away
    // further tiles.
    if (static_cast<int>(tilesOnPedestrianLines.size()) == MAX_TILES)
        if (auto* box = GetComponent<engine::BoxCollider>()) box->size = engine::Vector3(2, 1, 2);
}

void PedestrianLines::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("COMPANION")) return;
    citizenOverLines = true;
    timeOverPedestrianLines += engine::Time::fixedDeltaTime();
}

void PedestrianLines::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject()->CompareTag("COMPANION")) return;
    // Zero marks the exit. If the companion is still touching or steps back, OnTriggerStay adds to
    // it again, and ExitValidator then sees a value above zero and keeps the flag. Stopping the
    // earlier check makes the wait count from the latest exit.
    timeOverPedestrianLines = 0.0f;
    StopCoroutine(exitsValidator);
    exitsValidator = StartCoroutine(ExitValidator());
}

engine::Routine PedestrianLines::ExitValidator() {
    co_await engine::Wait::Seconds(EXIT_CHECK);
    if (timeOverPedestrianLines == 0.0f) {
        citizenOverLines = false;
        HandleTrafficLightsChange();
    }
}

void PedestrianLines::HandleTrafficLightsChange() {
    // Green always opens the crossing. On red, or with no light, it closes only when the companion
    // is off it; otherwise the layers stay as they are, and ExitValidator calls here again to
    // close it later.
    if (trafficLightPost && trafficLightPost->IsGreen())
        SetPedestrianLinesWalkable();
    else if (!citizenOverLines)
        SetPedestrianLinesNotWalkable();
}

void PedestrianLines::SetLayer(int layer) {
    gameObject()->layer = layer;
    for (auto& t : tilesOnPedestrianLines)
        if (t) t->gameObject()->layer = layer;
}

void PedestrianLines::SetPedestrianLinesWalkable() { SetLayer(TILE_WALK); }

void PedestrianLines::SetPedestrianLinesNotWalkable() { SetLayer(TILE_NOT_WALK); }

void PedestrianLines::OnMouseUp() {
    if (!trafficLightPost || trafficLightPost->IsGreen() || citizenOverLines || !trafficLightRedMessageClip) return;
    // The banner outlasts the voice by MESSAGE_EXTRA: a 4 s clip shows it for 7 s.
    ShowCompanionMessage(trafficLightRedMessageClip, DataManager::GetTextActivities(CLIP_NAME),
                         trafficLightRedMessageClip->length + MESSAGE_EXTRA);
}

void PedestrianLines::ShowCompanionMessage(const engine::AudioClipPtr& clip, const std::string& text, float duration) {
    // Repeated taps during speech are dropped here, before the banner or the voice starts again.
    if (!companion || companion->IsSpeaking()) return;
    if (ViewManager::instance)
        if (auto* banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())) {
            banner->SetDobleLineSize(text);
            banner->ShowMessage(duration);
        }
    companion->Say(clip);
}

}  // namespace vandoria
