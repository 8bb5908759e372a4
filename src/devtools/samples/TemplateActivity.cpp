/*
 * Runs a small activity round: Start sets the bar's length, picks the spoken instruction, shuffles
 * the options and then asks NewOption for the first one. The bar decides when the round is over,
 * while the index walks the shuffled list.
 */
#include "devtools/samples/TemplateActivity.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/GUI.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"

namespace vandoria {

ENGINE_COPYABLE(TemplateActivity);

namespace {
ActivityBar* Bar() { return ActivityManager::instance ? ActivityManager::instance->bar.get() : nullptr; }
}  // namespace

void TemplateActivity::Start() {
    if (ActivityBar* bar = Bar()) bar->SetInfo(static_cast<int>(options.size()), false);
    // With no language set, the clip is looked up in the "ES" folder.
    const std::string lang = DataManager::lang == LANGUAGE::_null ? "ES" : std::string(LanguageName(DataManager::lang));
    const std::string clip = "AssetBundle/Companion/Instructions/Sounds/" + lang + "/" + INSTRUCTION;
    instructionsCompanion.clear();
    if (engine::AudioClipPtr c = engine::LoadAudioClip(clip))
        instructionsCompanion.push_back(c);
    else
        engine::Debug::LogWarning("[TemplateActivity] no clip " + clip);
    LearningActivity::Start();  // the congratulations
    // Shuffled before NewOption reads the first entry; later calls walk the same order.
    ActivityManager::DisorderCharOptions(options);
    if (ActivityManager::instance) ActivityManager::instance->PlayTimer();
    NewOption();
}

void TemplateActivity::NewOption() {
    ActivityBar* bar = Bar();
    // Without a bar this stays false, so the options go on repeating.
    const bool finished = bar && bar->Finish();
    if (!finished) {
        // The index is one past the last option taken: after the sixth it is 6 and wraps to 0
        // here.
        if (indexOpt >= static_cast<int>(options.size())) indexOpt = 0;
        currentOption = options[static_cast<size_t>(indexOpt)];
    }
    if (finished) {
        engine::Debug::Log("FINISH ACTIVITY");
    } else {
        engine::Debug::Log("CONTINUE");
        ++indexOpt;
    }
}

void TemplateActivity::OnGUI() {
    engine::GUI::Button(engine::Rect(50, 200, 150, 30), "Void 1");
    engine::GUI::Button(engine::Rect(50, 250, 150, 30), "Void 2");
}

}  // namespace vandoria
