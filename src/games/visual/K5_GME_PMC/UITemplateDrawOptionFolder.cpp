/*
 * Parses a colour string into a local first, and copies it to the field and the bar image after
 * success.
 */
#include "games/visual/K5_GME_PMC/UITemplateDrawOptionFolder.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria::K5_GME_PMC_Scripts {

ENGINE_COPYABLE(UITemplateDrawOptionFolder);

void UITemplateDrawOptionFolder::SetColorBar(const std::string& hex) {
    engine::Color c;
    if (!engine::Color::TryParseHtmlString(hex, c)) return;
    colorBarName = c;
    if (imgBarName) imgBarName->color = c;
}

}  // namespace vandoria::K5_GME_PMC_Scripts
