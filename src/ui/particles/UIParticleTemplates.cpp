/*
 * Builds the star model that UIStarParticlesGenerator clones. StarModel makes sure the builder is
 * registered, loads the template record and has the engine instantiate it, with BuildStar reading
 * the size and trail width from the record. The child names set here are a contract: the generator
 * finds the parts by the paths "Image Container/Image" and "Trail".
 */
#include "ui/particles/UIParticleTemplates.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "util/assets/VFS.h"
#include "util/images/BuiltInSprite.h"
#include "util/json/JsonFields.h"

namespace vandoria {

using engine::RectTransform;
using engine::Vector2;

namespace {

engine::GameObject* BuildStar(const engine::ObjectTemplate& t) {
    const float size = JsonFields::Number(t.data, "size", 48);
    const float trailWidth = JsonFields::Number(t.data, "trailWidth", 0.3f);  // of the star's width
    RectTransform* root = RectTransform::Create(t.name);
    root->SetSizeDelta(Vector2(size, size));
    // The trail first, so the star draws over it.
    RectTransform* trail = RectTransform::Create("Trail", root);
    // Both anchors sit at half height, so with zero offsets the trail starts with no height. With
    // size 48 and trailWidth 0.3 they span 0.35 to 0.65 of the width, 14.4 units.
    trail->SetAnchors(Vector2(0.5f - trailWidth / 2, 0.5f), Vector2(0.5f + trailWidth / 2, 0.5f));
    trail->SetPivot(Vector2(0.5f, 0));
    trail->SetOffsetMin(Vector2(0, 0));
    trail->SetOffsetMax(Vector2(0, 0));
    auto* trailImage = trail->gameObject()->AddComponent<engine::Image>();
    trailImage->color = engine::Color(1, 1, 1, 0.5f);
    trailImage->raycastTarget = false;
    RectTransform* container = RectTransform::CreateFilling("Image Container", root, Vector2(0, 0), Vector2(1, 1));
    RectTransform* image = RectTransform::CreateFilling("Image", container, Vector2(0, 0), Vector2(1, 1));
    auto* star = image->gameObject()->AddComponent<engine::Image>();
    star->preserveAspect = true;
    star->raycastTarget = false;
    BuiltInSprite::Apply(star, UIParticleTemplates::STAR_SPRITE);
    return root->gameObject();
}

}  // namespace

void UIParticleTemplates::Register() {
    if (!engine::ObjectTemplates::Has(STAR_BUILDER)) engine::ObjectTemplates::Register(STAR_BUILDER, BuildStar);
}

// Returns null when the template is not found or nothing is built from it.
engine::GameObject* UIParticleTemplates::StarModel(engine::Transform* parent) {
    Register();
    VFS templates("");
    engine::ObjectTemplatePtr t = templates.Get<engine::ObjectTemplate>(STAR_TEMPLATE);
    engine::GameObject* model = t ? engine::ObjectTemplates::Instantiate(*t, parent) : nullptr;
    // The model is only a source for copies; the generator's Emit activates each copy.
    if (model) model->SetActive(false);
    return model;
}

}  // namespace vandoria
