/*
 * Switches a renderer's materials between their recorded look and a glowing one as the part of the
 * day changes. The start routine records keywords and emission colours before the first switch,
 * then subscribes to the controller's event, and each event reads the controller's state afresh.
 * The glow colours come from outside in materialsEmissionColor; while that list is empty, night
 * changes nothing.
 */
#include "world/climate/NightEmission.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "world/climate/ClimateController.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

ENGINE_COPYABLE(NightEmission);

namespace {
// Looked up at each use, so a missing world manager or controller shows as null and the callers
// skip their work.
ClimateController* Controller() {
    return WorldManager::instance ? WorldManager::instance->climateController.get() : nullptr;
}
}  // namespace

// Pure red shows the effect of not clamping: s becomes 1.75 and v 0.667, so p and t are 0.667 × (1
// - 1.75) = -0.5 and the result is (0.667, -0.5, -0.5, 1). The paler (1, 0.5, 0.5) gives (0.667,
// 0.083, 0.083, 1).
engine::Color NightEmission::GlowColor(const engine::Color& base) {
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(base, h, s, v);
    s *= 1.75f;
    v /= 1.5f;
    // The hue is wrapped into one turn and cut into six sectors: i picks the sector, f is the
    // place inside it.
    h = (h - std::floor(h)) * 6.0f;
    const int i = static_cast<int>(h) % 6;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

engine::Routine NightEmission::StartRoutine() {
    if (!ClimateController::InValidScene()) {
        // Cleared before the component goes, because OnDestroy reads it; no material has been
        // touched yet.
        restoreOnDestroy_ = false;
        engine::Destroy(this);
        co_return;
    }
    if (std::find(blacklist.begin(), blacklist.end(), name()) != blacklist.end()) {
        restoreOnDestroy_ = false;
        engine::Destroy(this);
        co_return;
    }
    Init();
    co_await engine::Wait::Frame();
    // Looked up again after the wait, since the controller may have gone during that frame.
    if (ClimateController* climate = Controller())
        onTimeChangeHandler = climate->timeOfTheDayChanged.AddListener([this] { TimeChangeHandler(); });
}

void NightEmission::Init() {
    ClimateController* climate = Controller();
    if (!climate) return;
    meshRdr = GetComponent<engine::MeshRenderer>();
    skinnedRdr = GetComponent<engine::SkinnedMeshRenderer>();
    // Recording must come before SetNightValues, which overwrites the same keywords and colour;
    // the other way round, the glow would be saved as the day look.
    if (const auto* materials = Materials()) {
        GetInitialMaterialsValues(*materials);
        recorded_ = true;
    }
    if (ClimateController::IsNightHour(climate->hour)) SetNightValues();
}

const std::vector<engine::MaterialPtr>* NightEmission::Materials() {
    switch (rendererType) {
        case RendererType::MeshRenderer: return meshRdr ? &meshRdr->materials() : nullptr;
        case RendererType::SkinnedMeshRenderer: return skinnedRdr ? &skinnedRdr->materials() : nullptr;
    }
    return nullptr;
}

void NightEmission::TimeChangeHandler() {
    const ClimateController* climate = Controller();
    if (climate && climate->timeOfTheDay == TimeOfTheDay::NIGHT)
        SetNightValues();
    else
        UnsetNightValues();
}

void NightEmission::SetNightValues() {
    if (const auto* materials = Materials()) SetMaterialsEmissions(*materials);
}

void NightEmission::UnsetNightValues() {
    if (const auto* materials = Materials()) UnsetMaterialsEmissions(*materials);
}

void NightEmission::GetInitialMaterialsValues(const std::vector<engine::MaterialPtr>& materials) {
    initialShaderKeywords.assign(materials.size(), std::nullopt);
    initialEmissionColor.assign(materials.size(), engine::Color(0, 0, 0, 0));
    for (size_t i = 0; i < materials.size(); ++i) {
        if (!materials[i]) continue;
        auto keywords = materials[i]->shaderKeywords();
        // A material without keywords keeps nullopt and transparent black, so the day switch gives
        // it an empty keyword list and that colour.
        if (keywords.empty()) continue;
        initialShaderKeywords[i] = std::move(keywords);
        initialEmissionColor[i] = materials[i]->GetColor("_EmissionColor");
    }
}

void NightEmission::SetMaterialsEmissions(const std::vector<engine::MaterialPtr>& materials) {
    for (size_t i = 0; i < materialsEmissionColor.size() && i < materials.size(); ++i) {
        if (!materials[i]) continue;
        materials[i]->SetShaderKeywords({"_EMISSION"});
        materials[i]->SetColor("_EmissionColor", materialsEmissionColor[i]);
    }
}

void NightEmission::UnsetMaterialsEmissions(const std::vector<engine::MaterialPtr>& materials) {
    // Before anything is recorded initialEmissionColor is empty, so the loop does not run.
    for (size_t i = 0; i < materials.size() && i < initialEmissionColor.size(); ++i) {
        if (!materials[i]) continue;
        materials[i]->SetShaderKeywords(initialShaderKeywords[i].value_or(std::vector<std::string>{}));
        materials[i]->SetColor("_EmissionColor", initialEmissionColor[i]);
    }
}

void NightEmission::OnDestroy() {
    // The listener captures this, so it has to be off the event before the object is gone.
    if (onTimeChangeHandler && Controller()) Controller()->timeOfTheDayChanged.RemoveListener(onTimeChangeHandler);
    onTimeChangeHandler = 0;
    if (restoreOnDestroy_ && recorded_) UnsetNightValues();
}

}  // namespace vandoria
