/*
 * Plays a timed loading animation: Awake hides the message and the bar, Start shows them and
 * launches Run, which fills the bar by a fixed schedule, not by measured work.
 */
#include "core/navigation/Synchronization.h"

#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(Synchronization);

namespace Wait = engine::Wait;

namespace {
// Bar increments and the wait after each: 100 in all.
struct FillStep {
    float amount;
    float wait;
};
constexpr FillStep kFillSteps[] = {{10, 0.5f}, {5, 0.5f}, {20, 1.0f}, {40, 0.5f}, {25, 0.0f}};

void Show(engine::Component* c, bool show) {
    if (c) c->gameObject()->SetActive(show);
}
}  // namespace

void Synchronization::Awake() {
    Show(message.get(), false);
    Show(barProgress.get(), false);
}

void Synchronization::Start() {
    Show(message.get(), true);
    Show(barProgress.get(), true);
    StartCoroutine(Run());
}

engine::Routine Synchronization::Run() {
    // Without a pending synchronisation the widgets stay visible but the bar is not moved.
    if (!ViewManager::instance || !ViewManager::instance->needSynch) co_return;
    if (message) message->text = DataManager::GetTextUI("loading_content");
    co_await Wait::Seconds(1.0f);
    for (const FillStep& step : kFillSteps) {
        if (barProgress) barProgress->AddProgress(step.amount);
        if (step.wait > 0.0f) co_await Wait::Seconds(step.wait);
    }
}

}  // namespace vandoria
