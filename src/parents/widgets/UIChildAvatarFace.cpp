/*
 * Colours the face background by one of two routes, chosen by API::disconnect: the code is read as
 * hexadecimal or looked up by name in the avatar palette.
 */
#include "parents/widgets/UIChildAvatarFace.h"

#include "engine/scene/ObjectCopy.h"

#include "backend/API.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIChildAvatarFace);

void UIChildAvatarFace::SetAvatarColorBackground(const std::string& code) {
    if (!backgroundColor) return;
    if (!API::disconnect) {
        backgroundColor->color = ViewManager::GetColorByHexadecimal(code);
        return;
    }
    ViewManager::SetColorsAvatars();
    color = ViewManager::GetNuvixColorAvatar(code);
    // Without a palette entry the image keeps its previous colour.
    if (color) backgroundColor->color = color->color;
}

}  // namespace vandoria
