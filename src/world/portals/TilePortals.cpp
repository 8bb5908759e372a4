/*
 * Shows a tile's siteToGo as a text label for debugging, created on demand and moved to the tile
 * at each physics step while showSlugDebug is on.
 */
#include "world/portals/TilePortals.h"

#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(TilePortals);

void TilePortals::FixedUpdate() {
    if (!showSlugDebug) return;
    // The first step only builds the label; placing starts with the next one. The text is taken
    // once, so a later siteToGo doesn't change it.
    if (!tm) {
        engine::GameObject* label = engine::GameObject::Create("SlugDebug " + siteToGo);
        auto* text = label->AddComponent<engine::TextMesh>();
        text->anchor = engine::TextMesh::Anchor::MiddleCenter;
        text->alignment = engine::TextMesh::Alignment::Center;
        text->fontSize = 500;
        text->text = siteToGo;
        label->transform()->localScale = engine::Vector3(0.01f, 0.01f, 0.01f);
        tm = text;
        return;
    }
    engine::Transform* t = tm->transform();
    const engine::Vector3 at = transform()->position();
    t->SetPosition(at);
    if (engine::Camera* cam = engine::Camera::main()) t->LookAt(at - cam->transform()->position());
}

}  // namespace vandoria
