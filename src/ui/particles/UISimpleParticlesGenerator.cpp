/*
 * Makes and moves a burst of sprites. Each particle is a pair: a turned parent that drifts and a
 * child image that spins. Emit fills four lists in step, so one index means the same particle in
 * each, and Update walks them every frame. Nothing here ends a burst by time; the next Emit
 * destroys it.
 */
#include "ui/particles/UISimpleParticlesGenerator.h"

#include <string>

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace vandoria {

ENGINE_COPYABLE(UISimpleParticlesGenerator);

using engine::Vector2;
using engine::Vector3;

void UISimpleParticlesGenerator::Emit() {
    // Destroying the parent takes its child image with it, so the children's list needs no loop of
    // its own.
    for (auto& p : particleInstances)
        if (p) engine::Destroy(p.get());
    particleInstances.clear();
    particleChildrenInstances.clear();
    particleTransforms.clear();
    particleChildrenTransforms.clear();
    for (int i = 0; i < emission; ++i) {
        engine::RectTransform* p = engine::RectTransform::Create("Particle_" + std::to_string(i), transform());
        p->localPosition = Vector3::zero();
        // The turn on the parent sets its drift direction; spinning the child later leaves that
        // direction alone.
        p->localRotation = engine::Quaternion::Euler(0, 0, static_cast<float>(engine::Random::Range(0, 360)));
        engine::RectTransform* c = engine::RectTransform::Create("Particle_Child_" + std::to_string(i), p);
        auto* image = c->gameObject()->AddComponent<engine::Image>();
        image->sprite = particleSprite;
        image->raycastTarget = false;
        if (!colors.empty()) image->color = colors[engine::Random::Range(0, static_cast<int>(colors.size()))];
        c->SetSizeDelta(Vector2(startingScale, startingScale));
        particleInstances.emplace_back(p->gameObject());
        particleChildrenInstances.emplace_back(c->gameObject());
        particleTransforms.emplace_back(p);
        particleChildrenTransforms.emplace_back(c);
    }
}

void UISimpleParticlesGenerator::Update() {
    const float dt = engine::Time::deltaTime();
    for (size_t i = 0; i < particleTransforms.size(); ++i) {
        // The speed applies to x and y alike: at 100 and a 0.02 s frame the step is (2, 2), about
        // 2.83 units along the diagonal.
        if (particleTransforms[i]) particleTransforms[i]->Translate(Vector3(1, 1, 0) * (dt * startingSpeed));
        if (i < particleChildrenTransforms.size() && particleChildrenTransforms[i])
            particleChildrenTransforms[i]->Rotate(Vector3(0, 0, startingRotationSpeed * dt));
    }
}

}  // namespace vandoria
