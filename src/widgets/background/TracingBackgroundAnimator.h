#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class TracingBackgroundAnimatorElement;

// A cloud of copies of the traced thing drifting round a centre behind a tracing
// exercise; `GoBack` pulls them in and shows a burst. Elements move at physics steps,
// the pull-in counts down once per frame.
class TracingBackgroundAnimator : public engine::Behaviour {
public:
    enum class TYPE { Numbers = 0, Shapes = 1, Letters = 2 };
    // Makes a copy of a template under `parent`.
    using Template = std::function<engine::GameObject*(engine::Transform* parent)>;
    using Callback = std::function<void()>;

    Template circleTemplate, imageTemplate, letterTemplate;
    // Font names of the letter elements, by element index (wrapping round).
    std::vector<std::string> fonts;
    TYPE typeObject = TYPE::Numbers;
    std::vector<engine::Ref<TracingBackgroundAnimatorElement>> instances;
    float initRadius = 2.0f;
    float initVar = 0.5f;
    float range = 3.0f;
    float velocityFactor = 0.1f;
    float dampingFactor = 0.1f;
    float scaleVelocity = 0.1f;
    bool goBack = false;
    float scaleIncrease = 2.0f;
    float minDistance = 1.0f;
    float gt = 0.0f;
    float goBackDuration = 1.0f;
    engine::Ref<engine::GameObject> explosion;
    engine::Ref<engine::AudioSource> audioExplosion;
    std::string currentLetter;
    engine::Texture2DPtr currentShape;
    Callback onGoBackFinishCallback, onExplosionFinishCallback;
    float explosionTime = 3.0f;

    // Called when created: a source with the burst sound ("Sounds/Widgets/explosion") when the
    // scene set none.
    void Awake() override;
    // Replaces the elements with `count` new ones on a ring round the animator.
    void Init(int count);
    // Pulls every element in over `goBackDuration`, then the burst for `explosionTime`.
    void GoBack();
    void SetImageShape(engine::Texture2DPtr texture) { currentShape = std::move(texture); }
    void SetLetter(const std::string& letter) { currentLetter = letter; }
    void SetTimeout(float seconds, Callback callback);

    // Each frame: the pull-in countdown.
    void Update() override;

private:
    engine::Routine Timeout(float seconds, Callback callback);
};

}  // namespace vandoria
