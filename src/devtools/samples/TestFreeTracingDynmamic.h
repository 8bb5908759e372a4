#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "widgets/background/TracingBackgroundAnimator.h"
#include "widgets/tracing/DynamicFreeTracing.h"

namespace vandoria {

// TestTracingDynmamic with the free-tracing widget and the cursive upper-case F.
class TestFreeTracingDynmamic : public engine::Behaviour {
public:
    static constexpr int RESOLUTION = 10;

    engine::Ref<DynamicFreeTracing> tracing;
    engine::Ref<TracingBackgroundAnimator> backgroundAnimator;
    std::string pathFile = "Patterns/Letters/f_upper_cursive";
    // The landed cursive F template (its fill picture is this one).
    std::string templateImage = "Patterns/Templates/f_cursive";

    // Called before the first frame: reads both (logged when missing) and starts the widget.
    void Start() override;
};

}  // namespace vandoria
