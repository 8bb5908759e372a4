#include "core/offline/LogsRunnerWorld.h"

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/data/DataManager.h"
#include "core/offline/InternetCheck.h"
#include "core/offline/LogsReplay.h"
#include "core/offline/OfflineLogs.h"

namespace vandoria {

ENGINE_COPYABLE(LogsRunnerWorld);

void LogsRunnerWorld::Start() { ResetCounterReviewLogsInternet(); }

void LogsRunnerWorld::ResetCounterReviewLogsInternet() {
    stopTimer = false;
    timeLeft = TIME_LAPSE;
}

void LogsRunnerWorld::Update() {
    if (stopTimer) return;
    timeLeft -= engine::Time::deltaTime();
    if (timeLeft > 0.0f) return;
    stopTimer = true;
    if (OfflineLogs::HaveLogs() && InternetCheck::CheckInternetFast() && !LogsReplay::Running()) {
        // The pass runs on the data store, which outlives the scene, when there is one.
        engine::Behaviour& owner = DataManager::instance ? static_cast<engine::Behaviour&>(*DataManager::instance)
                                                         : static_cast<engine::Behaviour&>(*this);
        // A pass stopped part-way (the network went, the back end did not answer) keeps its
        // logs: the countdown starts again so they are tried while the child plays on.
        engine::Ref<LogsRunnerWorld> self(this);
        LogsReplay::ProcessLogs(owner, [self](LogsReplay::End end) {
            if (self && end == LogsReplay::End::Stopped) ResetCounterReviewLogsInternet();
        });
        return;
    }
    ResetCounterReviewLogsInternet();
}

}  // namespace vandoria
