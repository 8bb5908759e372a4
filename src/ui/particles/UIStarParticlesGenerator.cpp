/*
 * Drops stars from the centre of the object, each turned its own way, with a trail stretching
 * behind. Start puts the bundle's star on the model, so that clones made by a later Emit carry it.
 * Emit rebuilds the burst, filling five lists in step, and restarts the fall curve and the trail
 * timer. Update advances both once a frame and applies them to each star.
 */
#include "ui/particles/UIStarParticlesGenerator.h"

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "core/bundles/ABManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIStarParticlesGenerator);

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {
template <class T>
T* Part(engine::Transform* root, const std::string& path) {
    // Gives null for a missing root, child or component, so callers must test the result before
    // using it.
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->GetComponent<T>() : nullptr;
}
}  // namespace

void UIStarParticlesGenerator::Start() {
    if (!particleModel) return;
    starImage = Part<engine::Image>(particleModel->transform(), "Image Container/Image");
    if (starImage && ABManager::instance)
        if (engine::SpritePtr star = ABManager::instance->GetSprite(STAR_BUNDLE, STAR_SPRITE)) starImage->sprite = star;
}

void UIStarParticlesGenerator::Emit() {
    for (auto& p : particleInstances)
        if (p) engine::Destroy(p.get());
    particleInstances.clear();
    imageContainerTransforms.clear();
    imageTransforms.clear();
    trailImageTransforms.clear();
    trailImages.clear();
    // With no model the lists stay empty, and Update returns at once.
    if (!particleModel) return;
    for (int i = 0; i < emission; ++i) {
        engine::GameObject* star = engine::Object::Instantiate(particleModel.get(), transform());
        star->transform()->localRotation =
            engine::Quaternion::Euler(0, 0, static_cast<float>(engine::Random::Range(0, 360)));
        star->SetActive(true);
        auto* container = Part<engine::RectTransform>(star->transform(), "Image Container");
        auto* image = Part<engine::Image>(star->transform(), "Image Container/Image");
        auto* trail = Part<engine::Image>(star->transform(), "Trail");
        if (container) container->localPosition = Vector3::zero();
        if (image && !colors.empty()) image->color = colors[engine::Random::Range(0, static_cast<int>(colors.size()))];
        particleInstances.emplace_back(star);
        imageContainerTransforms.emplace_back(container);
        // A missing part is stored as null rather than skipped, because Update uses one index for
        // all the lists.
        imageTransforms.emplace_back(image ? image->rectTransform() : nullptr);
        trailImageTransforms.emplace_back(trail ? trail->rectTransform() : nullptr);
        trailImages.emplace_back(trail);
    }
    interpolator = curve = startingInterpolation;
    trailRemaining = trailDuration;
}

void UIStarParticlesGenerator::Update() {
    if (particleInstances.empty()) return;
    const float dt = engine::Time::deltaTime();
    if (interpolator < 1.0f) {
        interpolator += dt * 0.5f;
        // Closes a growing share of the gap to 1: with curve 0.2 and interpolator 0.5 the new
        // curve is 0.2 + 0.8 x 0.5 = 0.6. Starting from 0, interpolator takes about two seconds to
        // reach 1.
        curve += (1.0f - curve) * Mathf::Clamp01(interpolator);
    } else {
        curve = 1.0f;
    }
    trailRemaining -= dt;
    // A linear fade: with 1 s of 2 left and a maximum of 0.5, alpha is 0.25. A zero duration gives
    // 0 instead of a division by zero.
    const float alpha = trailDuration != 0.0f ? trailMaxAlpha * trailRemaining / trailDuration : 0.0f;
    for (size_t i = 0; i < particleInstances.size(); ++i) {
        engine::RectTransform* container = imageContainerTransforms[i].get();
        if (container) {
            // Per frame, not scaled by the frame time.
            Vector3 at = container->localPosition;
            at.y -= curve * speed;
            container->localPosition = at;
            // The trail's lower edge sits trailFix above the container's y: with the container at
            // -100 and trailFix 10, it is at -90.
            if (engine::RectTransform* trail = trailImageTransforms[i].get())
                trail->SetOffsetMin(Vector2(0, container->localPosition.y + trailFix));
        }
        if (engine::RectTransform* image = imageTransforms[i].get())
            image->Rotate(Vector3(0, 0, startingRotationSpeed * dt));
        if (engine::Image* trail = trailImages[i].get()) trail->color = engine::Color(1, 1, 1, alpha);
    }
}

}  // namespace vandoria
