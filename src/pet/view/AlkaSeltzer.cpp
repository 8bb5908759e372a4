/*
 * Plays a burst of dots from a fixed pool. Awake creates the dots hidden, Play puts them all back
 * to a start position, and Spawn then releases one every spawnTime seconds. Each dot rises and
 * fades in its own routine and hides itself at the end, ready for the next burst.
 */
#include "pet/view/AlkaSeltzer.h"

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(AlkaSeltzerDot);
ENGINE_COPYABLE(AlkaSeltzer);

void AlkaSeltzerDot::Init() {
    // Stops an unfinished rise first; otherwise the old routine would go on moving and fading the
    // dot after its reset.
    StopAllCoroutines();
    gameObject()->SetActive(false);
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    rt->SetAnchoredPosition(
        Vector2(static_cast<float>(Random::Range(-25, 25)), static_cast<float>(Random::Range(-25, -14))));
    const float s = Random::Range(4.5f, 10.5f);
    rt->SetSizeDelta(Vector2(s, s));
}

void AlkaSeltzerDot::Move() {
    gameObject()->SetActive(true);
    StartCoroutine(Rise());
}

void AlkaSeltzerDot::Hide() {
    StopAllCoroutines();
    gameObject()->SetActive(false);
}

// Ends at height 35 or when the fade runs out, whichever comes first. The alpha falls by 2 a step
// from 155: the 73rd step draws 11, then 9 is below 10 and the dot hides.
Routine AlkaSeltzerDot::Rise() {
    int a = 155;
    const float w = Random::Range(0.01f, 0.03f);
    auto* rt = dynamic_cast<RectTransform*>(transform());
    while (rt) {
        Vector2 at = rt->anchoredPosition();
        if (at.y >= 35.0f) {
            Hide();
            co_return;
        }
        at.y += 20.0f * Time::deltaTime();
        rt->SetAnchoredPosition(at);
        if (image) image->color = Color(1, 1, 1, static_cast<float>(a) / 255.0f);
        a -= 2;
        if (a < 10) {
            Hide();
            co_return;
        }
        co_await Wait::Seconds(w);
    }
}

void AlkaSeltzer::Awake() {
    for (int i = 0; i < particles; ++i) {
        RectTransform* rt = RectTransform::Create("Dot", transform());
        rt->SetAnchoredPosition(Vector2());
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->raycastTarget = false;
        BuiltInSprite::Apply(image, "UI/alkadot");
        auto* dot = rt->gameObject()->AddComponent<AlkaSeltzerDot>();
        dot->image = image;
        dot->Init();
        dotPool.emplace_back(dot);
    }
}

void AlkaSeltzer::Play() {
    for (auto& dot : dotPool)
        if (dot) dot->Init();
    StartCoroutine(Spawn());
}

Routine AlkaSeltzer::Spawn() {
    for (std::size_t i = 0; i < dotPool.size(); ++i) {
        if (dotPool[i]) dotPool[i]->Move();
        co_await Wait::Seconds(spawnTime);
    }
}

}  // namespace vandoria
