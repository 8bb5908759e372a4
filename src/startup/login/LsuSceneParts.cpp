/*
 * Builds the bare UI objects that the login and sign-up scene is put together from. Each helper
 * creates a rect under the given parent and hands back a raw pointer, so the caller can go on
 * setting it up.
 */
#include "startup/login/LsuSceneParts.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace vandoria::lsuparts {

engine::Text* AddText(const std::string& name, engine::Transform* parent, engine::Vector2 min, engine::Vector2 max,
                      const std::string& text) {
    engine::Text* t =
        engine::RectTransform::CreateFilling(name, parent, min, max)->gameObject()->AddComponent<engine::Text>();
    t->alignment = engine::TextAnchor::MiddleCenter;
    t->fontSize = 20;
    t->raycastTarget = false;
    t->text = text;
    return t;
}

engine::RectTransform* Placed(const std::string& name, engine::Transform* parent, engine::Vector2 min,
                              engine::Vector2 max) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    // Both anchors sit on the midpoint, so the parent's size moves the control but never stretches
    // it: min {0, 0} and max {1, 0.5} give the anchor {0.5, 0.25}, with a rect of 200 by 40.
    const engine::Vector2 centre = (min + max) * 0.5f;
    rect->SetAnchors(centre, centre);
    rect->SetSizeDelta({200.0f, 40.0f});
    return rect;
}

engine::CanvasGroup* AddView(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::CreateFilling(name, parent, {0, 0}, {1, 1});
    engine::CanvasGroup* cg = rect->gameObject()->AddComponent<engine::CanvasGroup>();
    cg->alpha = 0.0f;
    cg->interactable = cg->blocksRaycasts = false;
    return cg;
}

}  // namespace vandoria::lsuparts
