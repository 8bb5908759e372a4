#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include "widgets/scratch/DynamicScrapping.h"

namespace vandoria {

// Starts the scratching widget in blue on the filled and outline pictures of upper-case B;
// when that is complete it starts again on upper-case D.
class TestScrappingDynamic : public engine::Behaviour {
public:
    // The landed templates "<letter>_filled" and "<letter>_outline".
    static constexpr const char* FOLDER = "Patterns/Templates/";

    engine::Ref<DynamicScrapping> scrapping;
    std::string letter = "b";

    // Called before the first frame: the blue B.
    void Start() override;
    // Starts the widget on `letter` (logged when a picture is missing).
    void StartLetter(const std::string& letter);
};

}  // namespace vandoria
