#pragma once
// The folder part of a selector option: which folder it opens, how many pictures it holds,
// and its coloured name bar.
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "games/visual/K5_GME_PMC/TemplateTypes.h"

namespace vandoria::K5_GME_PMC_Scripts {

class UITemplateDrawOptionFolder : public engine::Behaviour {
public:
    engine::Color colorBarName{1, 1, 1, 1};
    engine::Ref<engine::Text> textBarName;
    engine::Ref<engine::Image> imgBarName;
    int numOptions = 0;
    FolderDrawOption folder = FolderDrawOption::NA;

    // An HTML colour ("#EB6E69") into colorBarName and the bar; an unreadable one changes
    // nothing.
    void SetColorBar(const std::string& hex);
};

}  // namespace vandoria::K5_GME_PMC_Scripts
