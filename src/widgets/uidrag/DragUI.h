#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

// A UI element the child drags and drops on a target known by its tag (and, with
// `validateObjectName`, its name), with pick and drop sounds and its name said after the press.
class DragUI : public engine::Behaviour {
public:
    using Action = std::function<void(DragUI*)>;

    std::string id;
    engine::Ref<engine::RectTransform> _t;
    bool returnToInitialPosOnDrop = false;
    engine::Vector3 initialPosition;
    bool dropOnTarget = false;
    std::string targetTag;
    Action actionOnPointerDown, actionOnDrag;
    engine::PointerEventData dragEventData;
    Action actionDroppedOnTarget, actionDroppedOnWrongTarget, actionOnPointerUp;
    bool validateObjectName = false;
    std::string targetObjectName;
    bool haveAnIndex = false;
    int index = 0;
    engine::AudioClipPtr pickClip, dropClip;
    float delayToPlayOptionNameClip = 0.25f;
    engine::AudioClipPtr audioClip;
    engine::Ref<engine::GraphicRaycaster> m_Raycaster;
    engine::Ref<engine::EventSystem> m_EventSystem;  // set by the game; not read
    engine::Ref<engine::AudioSource> audioSource;
    bool forcedInitialPosition = false;
    engine::Vector2 lastPosition;
    engine::Ref<engine::GameObject> targetDropped;

    // The object name of the target of the latest drop on a target, for every element.
    struct State {
        std::string optionDragUsed;
    };
    static State& state();
    static inline std::string& optionDragUsed = state().optionDragUsed;

    // Called before the first frame: its rectangle, home, source and the two water clips.
    void Start() override;

    void ResetPosition();
    void SetInitialPosition(float x, float y);
    // The UI objects under the last drag position, topmost first.
    std::vector<engine::GameObject*> GetRaycastResults() const;
    engine::Routine PlayOptionNameClip();

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    std::vector<engine::RaycastResult> Hits(const engine::Vector2& at) const;
};

}  // namespace vandoria
