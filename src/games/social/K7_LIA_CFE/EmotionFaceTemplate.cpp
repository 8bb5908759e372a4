/*
 * Builds one emotion's face from template data: a root picture, an "Eyes" layer stretched over it,
 * and one child picture per valid eye entry. Register ties Build to the template name, so faces
 * are made whenever such a template is instantiated. The eye objects gathered while building are
 * handed to an EyeBlinker, which then scales them by itself.
 */
#include "games/social/K7_LIA_CFE/EmotionFaceTemplate.h"

#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "core/bundles/ABManager.h"
#include "games/social/K7_LIA_CFE/EyeBlinker.h"
#include "util/assets/VFS.h"

namespace vandoria {

namespace {

engine::SpritePtr Picture(const std::string& name) {
    // An empty or overlong name gives no picture, and Build then keeps the object but disables its
    // Image.
    if (name.empty() || name.size() > 128) return nullptr;
    VFS vfs;
    if (ABManager::instance) {
        vfs.AddLocation("/");
        vfs.useAB = true;
    } else {
        vfs.AddLocation("AssetBundle/K7_LIA_CFE/");
    }
    return vfs.Get<engine::Sprite>("Sprites/" + name);
}

// Three finite numbers, the centre inside the face and the size from 0.02 to 1; else none.
bool EyeOf(const nlohmann::json& v, float out[3]) {
    if (!v.is_array() || v.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return out[0] >= 0 && out[0] <= 1 && out[1] >= 0 && out[1] <= 1 && out[2] >= 0.02f && out[2] <= 1;
}

}  // namespace

void EmotionFaceTemplate::Register() {
    // The Has check makes repeated calls harmless, as the builder is added once.
    if (!engine::ObjectTemplates::Has(BUILDER))
        engine::ObjectTemplates::Register(BUILDER,
                                          [](const engine::ObjectTemplate& t) { return Build(t.name, t.data); });
}

engine::GameObject* EmotionFaceTemplate::Build(const std::string& name, const nlohmann::json& data) {
    // Anything but an object becomes an empty one, because value() throws on other JSON types; the
    // result is then a bare root with an empty "Eyes" child.
    const nlohmann::json d = data.is_object() ? data : nlohmann::json::object();
    engine::RectTransform* root = engine::RectTransform::Create(name);
    root->SetSizeDelta(engine::Vector2(150.0f, 150.0f));
    auto* face = root->gameObject()->AddComponent<engine::Image>();
    face->sprite = Picture(d.value("face", std::string()));
    face->raycastTarget = false;
    if (!face->sprite) face->SetEnabled(false);

    engine::RectTransform* eyes =
        engine::RectTransform::CreateFilling("Eyes", root, engine::Vector2(0, 0), engine::Vector2(1, 1));
    const engine::SpritePtr eyeSprite = Picture(d.value("eye", std::string()));
    std::vector<engine::Ref<engine::Transform>> made;
    if (d.contains("eyes") && d["eyes"].is_array())
        for (const auto& e : d["eyes"]) {
            float v[3];
            // A malformed entry is skipped without using up one of the MAX_EYES places. The
            // short-circuit matters too: v is read only after EyeOf has filled it.
            if (made.size() >= MAX_EYES || !EyeOf(e, v)) continue;
            // Centre and size become anchors, so eyes scale with the face: [0.3, 0.6, 0.2] gives h
            // = 0.1 and anchors from (0.2, 0.5) to (0.4, 0.7).
            const float h = v[2] / 2;
            engine::RectTransform* eye = engine::RectTransform::CreateFilling(
                "Eye", eyes, engine::Vector2(v[0] - h, v[1] - h), engine::Vector2(v[0] + h, v[1] + h));
            auto* picture = eye->gameObject()->AddComponent<engine::Image>();
            picture->sprite = eyeSprite;
            picture->raycastTarget = false;
            if (!eyeSprite) picture->SetEnabled(false);
            made.emplace_back(eye);
        }
    if (d.value("blink", false) && !made.empty()) {
        auto* blinker = root->gameObject()->AddComponent<EyeBlinker>();
        blinker->eyes = made;
    }
    return root->gameObject();
}

}  // namespace vandoria
