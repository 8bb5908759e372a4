/*
 * Builds a ring of inactive particles from a model child, then sends them flying and fading. Start
 * takes the measures from the root rectangle, makes the copies and removes the model. Play resets
 * the particles, switches them on and starts their movement and tint, so it has particles to work
 * on only after Start has filled the list.
 */
#include "ui/particles/ParticleSystemUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

ENGINE_COPYABLE(ParticleSystemUI);

using engine::Mathf;

namespace {
// Each channel clamped, times 255, rounded half to even.
engine::Color32 Bytes(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
    return engine::Color32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}
}  // namespace

void ParticleSystemUI::Start() {
    if (auto* root = transform()->root()->GetComponent<engine::RectTransform>()) {
        // A root 1000 wide gives a speed of 2000, particles 100 wide and a fade of 10 seconds.
        // Without a rectangle on the root, the three values stay as they were.
        const float w = root->rect().width;
        speed = 2 * w;
        size = w / 10;
        lifeTime = w / 100;
    }
    if (transform()->childCount() == 0) return;
    m_particle = transform()->GetChild(0);
    particles.clear();
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(m_particle->gameObject(), transform());
        UIParticleFX* fx = copy->GetComponent<UIParticleFX>();
        if (!fx) fx = copy->AddComponent<UIParticleFX>();
        // Called by hand while the image reference is still empty, because the colour and sprite
        // below are set through it.
        if (!fx->m_image) fx->Awake();
        if (!colors.empty()) {
            fx->defaultColor = Bytes(colors[colorIndex]);
            // The index wraps at the end of the list, so two colours alternate around the ring.
            colorIndex = (colorIndex + 1) % static_cast<int>(colors.size());
        }
        if (fx->m_image) {
            fx->m_image->color = fx->defaultColor.ToColor();
            fx->m_image->sprite = particleSprite;
        }
        // Spreads the copies evenly: with 20 of them the step is 18 degrees, from 0 to 342.
        copy->transform()->localRotation = engine::Quaternion::Euler(0, 0, i * 360.0f / amount);
        if (fx->rect) fx->rect->SetSizeDelta(engine::Vector2(size, size));
        copy->SetActive(false);
        particles.emplace_back(fx);
    }
    // The model may go only after the loop, since each copy is made from it.
    engine::Destroy(m_particle->gameObject());
    m_particle = nullptr;
    if (startOnAwake) Play();
}

void ParticleSystemUI::Play() {
    for (auto& p : particles)
        if (p) p->Reset();
    for (auto& p : particles) {
        if (!p) continue;
        p->gameObject()->SetActive(true);
        p->Move(speed);
        if (p->m_image) {
            // On a replay the last fade may still be running on this image; ending it first leaves
            // a single tint at work.
            engine::Tween::Kill(p->m_image.get());
            engine::Tween::Tint(p->m_image.get(), engine::Color(1, 1, 1, 0), lifeTime);
        }
    }
    // The extra half second lets the fade finish before the group goes: 10.5 seconds for a fade of
    // 10.
    if (destroyOnComplete) engine::Destroy(gameObject(), lifeTime + 0.5f);
}

}  // namespace vandoria
