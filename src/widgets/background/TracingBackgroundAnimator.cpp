/*
 * Fills a ring with copies of a template and later draws them into the centre for a burst. Init
 * makes the copies and gives each an element component, which then drifts by itself at physics
 * steps. GoBack sets the shared goBack flag, which stops that drift, and starts the countdown gt,
 * which Update turns into shrinking positions and sizes. A coroutine started at the same time
 * hides the burst at the end.
 */
#include "widgets/background/TracingBackgroundAnimator.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "widgets/background/TracingBackgroundAnimatorElement.h"

namespace vandoria {

ENGINE_COPYABLE(TracingBackgroundAnimator);

namespace {
constexpr float TWO_PI = 6.28318530718f;
}

void TracingBackgroundAnimator::Awake() {
    // A source already set is kept with its own clip.
    if (audioExplosion) return;
    audioExplosion = gameObject()->AddComponent<engine::AudioSource>();
    audioExplosion->playOnAwake = false;
    audioExplosion->clip = engine::LoadAudioClip("Sounds/Widgets/explosion");
}

void TracingBackgroundAnimator::Init(int count) {
    // Lets the new elements drift again after an earlier GoBack.
    goBack = false;
    for (auto& e : instances)
        if (e) engine::Destroy(e->gameObject());
    // A negative count gives an empty list.
    instances.assign(static_cast<size_t>(count > 0 ? count : 0), nullptr);
    if (typeObject == TYPE::Letters) engine::Debug::Log(std::to_string(fonts.size()));
    int a = 0;
    for (int k = 0; k < count; ++k) {
        const Template& make = typeObject == TYPE::Numbers  ? circleTemplate
                               : typeObject == TYPE::Shapes ? imageTemplate
                                                            : letterTemplate;
        engine::GameObject* copy = make ? make(transform()) : nullptr;
        if (!copy) {
            engine::Debug::LogError("<widgets> - background animator has no template for its type");
            // Drops the unfilled places, leaving only the elements already made.
            instances.resize(static_cast<size_t>(k));
            return;
        }
        if (typeObject == TYPE::Shapes) {
            if (auto* r = copy->GetComponent<engine::MeshRenderer>())
                if (auto m = r->material()) m->SetMainTexture(currentShape);
        } else if (typeObject == TYPE::Letters) {
            engine::Transform* first = copy->transform()->childCount() > 0 ? copy->transform()->GetChild(0) : nullptr;
            if (auto* text = first ? first->gameObject()->GetComponent<engine::TextMesh>() : nullptr) {
                // Fewer fonts than elements: they take the fonts round again.
                if (!fonts.empty()) text->fontName = fonts[static_cast<size_t>(k) % fonts.size()];
                if (currentLetter.empty()) engine::Debug::Log("null");
                text->text = currentLetter;
            }
        }
        copy->transform()->SetParent(transform(), true);
        // Each unit of a is a tenth of a turn: a = 5 gives half a turn, and values from 10 on go
        // round again. The random step below makes the gaps uneven. The element's Start later
        // picks a position of its own.
        const float theta = static_cast<float>(a) * TWO_PI / 10.0f;
        const float radius = initRadius + engine::Random::Range(0.0f, initVar);
        copy->transform()->SetPosition(transform()->position() +
                                       engine::Vector3(std::cos(theta), std::sin(theta), 0.0f) * radius);
        a += engine::Random::Range(1, 3);
        instances[static_cast<size_t>(k)] = copy->AddComponent<TracingBackgroundAnimatorElement>();
    }
}

void TracingBackgroundAnimator::GoBack() {
    goBack = true;
    gt = goBackDuration;
    for (auto& e : instances) {
        if (!e) continue;
        // Update scales these starting values by the remaining fraction. Scaling the current ones
        // instead would compound the shrinking every frame.
        e->initGoBackPos = e->undampedPosition;
        e->initScale = e->transform()->localScale;
    }
    // Counted from now, not from the burst: with the defaults the burst appears after about 1 s
    // and is hidden at about 4 s.
    StartCoroutine(Timeout(goBackDuration + explosionTime, [this] {
        if (explosion) explosion->SetActive(false);
        if (onExplosionFinishCallback) onExplosionFinishCallback();
    }));
}

void TracingBackgroundAnimator::SetTimeout(float seconds, Callback callback) {
    StartCoroutine(Timeout(seconds, std::move(callback)));
}

// The parameters are taken by value because the coroutine resumes after the caller has returned,
// when references could dangle.
engine::Routine TracingBackgroundAnimator::Timeout(float seconds, Callback callback) {
    co_await engine::Wait::Seconds(seconds);
    if (callback) callback();
}

void TracingBackgroundAnimator::Update() {
    if (gt <= 0.0f) return;
    gt -= engine::Time::deltaTime();
    if (gt <= 0.0f) {
        // Clamped so that f ends at exactly 0; a negative value would flip the elements to the
        // other side. This last frame still runs the loop below, after the finish callback.
        gt = 0.0f;
        if (explosion) explosion->SetActive(true);
        if (audioExplosion) audioExplosion->Play();
        if (onGoBackFinishCallback) onGoBackFinishCallback();
    }
    // The fraction left: with 0.25 s of 1 s to go, elements are aimed at a quarter of their
    // starting offset and have a quarter of their size.
    const float f = goBackDuration > 0.0f ? gt / goBackDuration : 0.0f;
    for (auto& e : instances) {
        if (!e) continue;
        // Only the target moves here, and the element eases towards it at physics steps. The scale
        // is written directly.
        e->undampedPosition = e->initGoBackPos * f;
        e->transform()->localScale = e->initScale * f;
    }
}

}  // namespace vandoria
