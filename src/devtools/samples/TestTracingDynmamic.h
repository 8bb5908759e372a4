#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "widgets/background/TracingBackgroundAnimator.h"
#include "widgets/tracing/DynamicTracing.h"

namespace vandoria {

// Starts a tracing widget on a path file and a template picture; when the path is finished
// the background animator goes back.
class TestTracingDynmamic : public engine::Behaviour {
public:
    static constexpr int RESOLUTION = 10;

    engine::Ref<DynamicTracing> tracing;
    engine::Ref<TracingBackgroundAnimator> backgroundAnimator;
    std::string pathFile = "Patterns/Letters/a_upper_cursive";
    std::string templateImage = "AssetBundle/Letters/Images Tracing/Lower/activity_kin_template_letter_lowercase_a";

    // Called before the first frame: reads both (logged when missing) and starts the widget.
    void Start() override;
};

// Reads a path file at `resolution` and a built-in picture and starts `tracing` on them;
// false (logged with `tag`) when either is missing or the widget refuses them.
bool StartTracingSample(DynamicTracing& tracing, const std::string& pathFile, int resolution,
                        const std::string& templateImage, const std::string& tag);

}  // namespace vandoria
