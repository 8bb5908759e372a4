// The world manager's portal looks: played or unplayed, and the Arabic hiding.
#include <array>

#include "engine/core/Debug.h"

#include "core/children/ChildrenManager.h"
#include "core/progress/ChildProgressFiles.h"
#include "world/loading/World.h"
#include "world/manager/WorldManager.h"
#include "world/portals/PortalPlayed.h"
#include "world/portals/TilePortal.h"

namespace vandoria {

namespace {
// The array size is written out, so removing a code without lowering the 3 would leave a null
// entry for ReviewArabicPortals to compare with.
constexpr std::array<const char*, 3> kHiddenInArabic = {"K5_LKL_UCL", "K5_LKL_LCL", "PK3_LKV_TVL"};
}

void WorldManager::EnablePortals() {
    // Forgetting the last language makes the next ReviewArabicPortals call go through the portals
    // again, even when the language has not changed.
    lastLang = DataManager::LANGUAGE::_null;
    engine::Debug::Log("<worldmanager> = EnablePortals()");
    const std::string child = CurrentChildId();
    // Without a world the intelligence is empty, which skips the device lookup below; the backend
    // progress is still filled in.
    const std::string inte = World::_instance ? World::_instance->worldData.intelligence : std::string();

    // Runs parallel to langs: entry i of both belongs to the same language, so their sizes must
    // stay equal.
    std::array<LanguageProgress, 4> progress;
    const std::array<std::pair<LANGUAGE, std::optional<IntelligenceDataChild>*>, 4> langs = {
        {{LANGUAGE::ES, &ChildrenManager::inteES},
         {LANGUAGE::EN, &ChildrenManager::inteEN},
         {LANGUAGE::AR, &ChildrenManager::inteAR},
         {LANGUAGE::PT, &ChildrenManager::intePT}}};
    for (size_t i = 0; i < langs.size(); ++i) {
        progress[i].lang = std::string(LanguageName(langs[i].first));
        progress[i].backend = *langs[i].second;
        if (!child.empty() && !inte.empty())
            progress[i].device = ChildProgressFiles::GetIntelligenceDataByLanguage(inte, langs[i].first, child);
    }

    for (const auto& ref : portals) {
        TilePortal* p = ref.get();
        if (!p) continue;
        // The progress of all four languages goes in, not just that of the current one.
        if (IsPortalPlayed(p->code(), inte, progress)) {
            p->DisplayIcon();
            p->HideQuestion();
            p->played = true;
        } else {
            p->DisplayQuestion();
            p->HideIcon();
            p->played = false;
        }
        p->ReviewIDAssigned();
    }
}

void WorldManager::ReviewArabicPortals() {
    if (DataManager::lang == lastLang) return;
    lastLang = DataManager::lang;
    const bool arabic = DataManager::lang == LANGUAGE::AR;
    for (const auto& ref : portals) {
        TilePortal* p = ref.get();
        if (!p) continue;
        // Works in both directions: Arabic switches a listed portal off, and the next change to
        // another language switches it on again.
        for (const char* code : kHiddenInArabic)
            if (p->code() == code) p->gameObject()->SetActive(!arabic);
    }
}

}  // namespace vandoria
