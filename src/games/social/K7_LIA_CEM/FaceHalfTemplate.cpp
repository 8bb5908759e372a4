/*
 * Builds one draggable half of a face from JSON data and offers that builder to the engine's
 * template registry. Register ties the builder name to Build, and Build reads each field through a
 * helper that falls back to a default when the value has the wrong shape. The game later
 * instantiates these halves inside its drag items and moves the correct ones onto the face.
 */
#include "games/social/K7_LIA_CEM/FaceHalfTemplate.h"

#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

#include "core/bundles/ABManager.h"
#include "ui/effects/FadingUI.h"
#include "ui/images/RoundedImageResponsiveBorder.h"
#include "util/assets/VFS.h"

namespace vandoria {

namespace {

// Four finite numbers from 0 to 1000, else the fallback.
engine::Vector4 Radii(const nlohmann::json& v, engine::Vector4 fallback) {
    // All or nothing: one bad entry drops the whole array, so good and default corners are never
    // mixed.
    if (!v.is_array() || v.size() != 4) return fallback;
    engine::Vector4 out;
    for (int i = 0; i < 4; ++i) {
        if (!v[i].is_number()) return fallback;
        const float f = v[i].get<float>();
        if (!std::isfinite(f) || f < 0 || f > 1000) return fallback;
        out[i] = f;
    }
    return out;
}

engine::Color Skin(const nlohmann::json& v) {
    // The default skin colour, returned whole when the array has the wrong length or holds a bad
    // entry.
    engine::Color c(1.0f, 0.835f, 0.31f, 1.0f);
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return c;
    float f[4] = {c.r, c.g, c.b, 1.0f};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return c;
        const float x = v[i].get<float>();
        if (!std::isfinite(x)) return c;
        // Unlike radii, out-of-range channels are clamped: [1.2, 0.5, -1] becomes 1, 0.5, 0, and
        // the alpha stays at 1 because no fourth number was given.
        f[i] = x < 0 ? 0.0f : (x > 1 ? 1.0f : x);
    }
    return engine::Color(f[0], f[1], f[2], f[3]);
}

engine::SpritePtr Features(const std::string& name) {
    if (name.empty() || name.size() > 128) return nullptr;
    VFS vfs;
    if (ABManager::instance) {
        vfs.AddLocation("/");
        vfs.useAB = true;
    } else {
        vfs.AddLocation("AssetBundle/K7_LIA_CEM/");
    }
    return vfs.Get<engine::Sprite>("Sprites/" + name);
}

}  // namespace

void FaceHalfTemplate::Register() {
    // The check makes a repeated call harmless, so each scene build can call this.
    if (!engine::ObjectTemplates::Has(BUILDER))
        engine::ObjectTemplates::Register(BUILDER,
                                          [](const engine::ObjectTemplate& t) { return Build(t.name, t.data); });
}

engine::GameObject* FaceHalfTemplate::Build(const std::string& name, const nlohmann::json& data) {
    // Data that is not an object becomes an empty one, because value() throws on other JSON types;
    // the half is then built from defaults alone.
    const nlohmann::json d = data.is_object() ? data : nlohmann::json::object();
    const bool top = d.value("half", std::string("top")) != "bottom";
    engine::RectTransform* root = engine::RectTransform::Create(name);
    root->SetSizeDelta(engine::Vector2(320.0f, 160.0f));
    auto* skin = root->gameObject()->AddComponent<engine::RoundedImage>();
    skin->color = Skin(d.contains("skin") ? d["skin"] : nlohmann::json());
    // The shape and its picture take no rays, so a press reaches the drag item's own handle image
    // underneath.
    skin->raycastTarget = false;
    skin->round = false;
    skin->perCorner = true;
    skin->cornerRadii = Radii(d.contains("radii") ? d["radii"] : nlohmann::json(),
                              top ? engine::Vector4(80, 80, 10, 10) : engine::Vector4(10, 10, 80, 80));
    root->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    root->gameObject()->AddComponent<FadingUI>()->milliseconds = 500.0f;
    if (d.contains("angryRadii")) {
        auto* border = root->gameObject()->AddComponent<RoundedImageResponsiveBorder>();
        // Needs cornerRadii already set, as they are the fallback here. All three device radii get
        // the same value, and the border stays off until the game places an angry half.
        const engine::Vector4 angry = Radii(d["angryRadii"], skin->cornerRadii);
        border->standardPhoneBorderRadius = border->tabletPhoneBorderRadius = border->iphoneXPhoneBorderRadius = angry;
        border->SetEnabled(false);
    }
    engine::RectTransform* features =
        engine::RectTransform::CreateFilling("Features", root, engine::Vector2(0, 0), engine::Vector2(1, 1));
    auto* picture = features->gameObject()->AddComponent<engine::Image>();
    picture->sprite = Features(d.value("features", std::string()));
    picture->raycastTarget = false;
    // With no sprite found the picture is switched off and the bare skin shape is still returned.
    if (!picture->sprite) picture->SetEnabled(false);
    return root->gameObject();
}

}  // namespace vandoria
