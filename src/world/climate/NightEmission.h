#pragma once
// A model's night glow: at night its materials switch to the emission keyword with their
// glow colours; by day they get back the keywords and emission colours they had. Listens to
// the day part of the world manager's climate controller.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class NightEmission : public engine::Behaviour {
public:
    enum class RendererType { MeshRenderer = 0, SkinnedMeshRenderer = 1 };

    engine::Ref<engine::MeshRenderer> meshRdr;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedRdr;
    std::vector<engine::Color> materialsEmissionColor;  // the glow of each material, in order
    RendererType rendererType = RendererType::MeshRenderer;
    int onTimeChangeHandler = 0;  // the listener id on timeOfTheDayChanged, 0 for none
    std::vector<std::optional<std::vector<std::string>>> initialShaderKeywords;
    std::vector<engine::Color> initialEmissionColor;
    static inline const std::vector<std::string> blacklist = {"dog_eyes", "cat_eyes", "eye_right_body",
                                                              "eye_left_body"};

    // Called before the first frame: runs the start routine.
    void Start() override { StartCoroutine(StartRoutine()); }
    // Leaves the event; a plain glow puts its recorded material values back.
    void OnDestroy() override;

    // Outside the day-and-night scenes, or on a blacklisted object, the component goes;
    // otherwise it records the materials, glows at a night hour, and a frame later listens.
    virtual engine::Routine StartRoutine();

    void TimeChangeHandler();
    void SetNightValues();
    void UnsetNightValues();
    void GetInitialMaterialsValues(const std::vector<engine::MaterialPtr>& materials);
    void SetMaterialsEmissions(const std::vector<engine::MaterialPtr>& materials);
    void UnsetMaterialsEmissions(const std::vector<engine::MaterialPtr>& materials);
    void Init();

    // The glow of a base colour: saturation × 1.75 and value ÷ 1.5 in HSV, back to RGB by the
    // hexcone formula without clamping; alpha 1.
    static engine::Color GlowColor(const engine::Color& base);

protected:
    // The materials of the renderer `rendererType` names; none for another type.
    const std::vector<engine::MaterialPtr>* Materials();
    // Whether the base step put its values back when the component goes.
    bool restoreOnDestroy_ = true;
    bool recorded_ = false;
};

}  // namespace vandoria
