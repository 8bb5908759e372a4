#pragma once
// A game of three rounds that uses the activity host as the activities do.
#include <string>

#include "engine/scene/Component.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"

namespace activitytest {

class TestGame : public engine::Behaviour {
public:
    std::string code = "K5_LML_DJG2";  // MUS

    void Start() override {
        vandoria::ActivityManager* host = vandoria::ActivityManager::instance;
        host->bar->SetInfo(3, false);
        host->LoadInfoIntelligenceSimulate(code, false);
        host->InitAttemps(code, false);
        host->PlayTimer();
    }
    void Answer(bool success) {
        vandoria::ActivityManager* host = vandoria::ActivityManager::instance;
        host->AddAttempt("UAC_RSGRA", "concept", success);
        if (success) host->bar->Increase();
        if (host->bar->Finish()) host->DisplayFinishView();
    }
};

}  // namespace activitytest
