/*
 * Looks up an avatar colour by name in ViewManager's palette, keeps the entry and paints the
 * background image with it.
 */
#include "ui/hud/UIAvatarProfileField.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Image.h"

#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIAvatarProfileField);

void UIAvatarProfileField::SetAvatarColorBackground(const std::string& name) {
    ViewManager::SetColorsAvatars();  // builds the palette once
    std::shared_ptr<NuvixColor> found = ViewManager::GetNuvixColorAvatar(name);
    if (!found) return;
    // The entry is kept even when there is no image to tint.
    color = found;
    if (backgroundColor)
        if (auto* image = backgroundColor->GetComponent<engine::Image>()) image->color = found->color;
}

}  // namespace vandoria
