#pragma once
// The two review tools' scenes, built in code and registered by their names:
// "ArabTestScene" (a section drop-down, the entry with its English pair, previous and next,
// the key and the page) and "StoryAudioTest" (story and language drop-downs, the item's
// number and text, previous, play and next, mark, copy and clear, and the report).
#include "engine/core/StaticReset.h"
#include "engine/scene/Scene.h"

#include "devtools/review/ArabTestScene.h"

namespace vandoria {

struct ReviewScenes {
    static constexpr const char* ARAB = "ArabTestScene";
    static constexpr const char* STORY_AUDIO = "StoryAudioTest";
    struct State {
        // The report the Arabic review writes when its scene opens.
        ArabTestScene::REPORT_TYPE arabReport = ArabTestScene::REPORT_TYPE::None;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline ArabTestScene::REPORT_TYPE& arabReport = state().arabReport;

    static void BuildArab(engine::Scene scene);
    static void BuildStoryAudio(engine::Scene scene);
    static void Register();
};

}  // namespace vandoria
