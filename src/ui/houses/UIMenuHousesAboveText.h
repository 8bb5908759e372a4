#pragma once
// A text panel of the houses menu that fades out and back in while the ring turns.
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace vandoria {

class UIMenuHousesAboveText : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Show();
    void Hide(bool onlyHide);
    engine::Routine FadeInCanvasGroup(engine::Ref<engine::CanvasGroup> group, float time);
    engine::Routine FadeOutCanvasGroup(engine::Ref<engine::CanvasGroup> cG, float time);
    engine::Routine RunHide();
    engine::Routine RunOnlyHide();

private:
    void Run(engine::Routine routine);
    engine::Coroutine running_;
};

}  // namespace vandoria
