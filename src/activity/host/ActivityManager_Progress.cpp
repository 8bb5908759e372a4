// The host's view of the child's progress: the activity's entry in the intelligence file,
// play time and best time, the back-end refresh after an upload, and the percentage, star
// and completion look-ups of the finish screen, the passport and the pet scene.
#include <cmath>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/view/ViewManager.h"

namespace vandoria {

namespace {

// Matched as a substring, so a longer slug that contains this code counts as the runner too.
constexpr std::string_view RUNNER = "K5_LML_RMN";

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The first record of `slug` in a language's back-end progress; an empty one (completed 0)
// without.
LearningActivityData FindRecord(const std::optional<IntelligenceDataChild>& progress, const std::string& slug) {
    if (progress)
        for (const LearningActivityData& record : progress->learningActivities)
            if (record.slug == slug) return record;
    return LearningActivityData{};
}

}  // namespace

// Points activityData into the activities list of intelligenceData. Reloading the data or adding
// entries can invalidate that pointer, so this has to run after LoadIntelligenceData, and again
// after any later reload.
void ActivityManager::SetActivityData() {
    if (!intelligenceData) intelligenceData = IntelligenceData(activityIntelligence);
    if (ActivityData* entry = intelligenceData->GetActivityData()) {
        activityData = entry;
        return;
    }
    intelligenceData->activities.emplace_back(activityToPlay);
    // Taken after the append, because growing the list may move its elements.
    activityData = &intelligenceData->activities.back();
}

// Whole seconds with the fraction cut off: 2 minutes and 15.7 seconds give 135.
void ActivityManager::SaveTimePlayed() { timePlayed = static_cast<int>(minutes * 60.0f + seconds); }

// The first play only sets the time to beat and reports no record; later plays go through
// CompareTimes. activityData must already be set.
bool ActivityManager::HaveNewRecord() {
    if (!activityData->playedFirtsTime) {
        activityData->playedFirtsTime = true;
        SetTimeChallengeData();
        haveNewRecord = false;
        return false;
    }
    CompareTimes();
    return haveNewRecord;
}

void ActivityManager::CompareTimes() {
    const int bestMinutes = activityData->bestTimeMinutes;
    const int bestSeconds = activityData->bestTimeSeconds;
    // Minutes decide first and seconds only break a tie; an equal time is no record. Against a
    // best of 2:10, a time of 2:10 fails, while 2:09 and 1:59 both win.
    if (bestMinutes < timePlayingInMinutes ||
        (bestMinutes == timePlayingInMinutes && timePlayingInSeconds >= bestSeconds)) {
        haveNewRecord = false;
        return;
    }
    haveNewRecord = true;
    // The bonus is given only on a beaten time, so the first play, which skips this method, earns
    // none.
    if (coins) coins->SetBonusCoinsChallenge();
    SetTimeChallengeData();
}

void ActivityManager::SetTimeChallengeData() { activityData->SetNewRecord(timePlayingInMinutes, timePlayingInSeconds); }

// Without a general card the entry receives nullopt rather than 0, which keeps "no card" distinct
// from "no progress".
void ActivityManager::PrepareNewActivityData() {
    activityData->SetProgressActivityByCards(generalCard ? std::optional<float>(generalCard->achievementPercentage)
                                                         : std::nullopt);
}

void ActivityManager::SaveNewActivityData() {
    // Updates the entry inside intelligenceData first, so the file written below carries the new
    // progress. It dereferences activityData, so SetActivityData must have run even when nothing
    // gets saved.
    PrepareNewActivityData();
    if (!intelligenceData) return;
    intelligenceData->SetProgressIntelligence(GetNumberActivities());
    ChildProgressFiles::SaveIntelligenceData(activityIntelligence, CurrentChildId(), *intelligenceData);
}

void ActivityManager::LoadIntelligenceData(const std::string& name, const std::string& child_id) {
    // When nothing can be loaded, the data already held stays as it is.
    if (auto record = ChildProgressFiles::LoadIntelligenceData(name, child_id)) intelligenceData = std::move(*record);
}

// Delays the request by one second; the host has to stay alive until the routine resumes.
engine::Routine ActivityManager::RunRefreshIntelligencesPlataformChild(ATTEMPS_SENT_FOR purpose) {
    co_await engine::Wait::Seconds(1.0f);
    RefreshIntelligencesPlataformChild(purpose);
}

void ActivityManager::RefreshIntelligencesPlataformChild(ATTEMPS_SENT_FOR purpose) {
    engine::Debug::Log("<activity> - Refresh intelligences of the child");
    // The purpose is noted before the download starts, so a callback that completes at once still
    // finds it. The two flags add up: requests for both purposes can be served by one completed
    // download.
    if (purpose == ATTEMPS_SENT_FOR::TO_GET_PERCENTAGES) {
        refreshForPercentages_ = true;
    } else {
        refreshForPortals_ = true;
    }
    if (downloadIntelligencesChild) downloadIntelligencesChild();
}

void ActivityManager::DoneGetIntelligenceChild() {
    // Loaded first because the completeness look-up below reads the child's progress from memory.
    ChildProgressFiles::LoadIntelligencesCurrentChild();
    // A download nobody here asked for counts as a normal one.
    const bool portals = refreshForPortals_ || !refreshForPercentages_;
    // Portals are enabled only while the world scene is active. With neither flag set portals is
    // true; with only the percentage flag set it is false.
    if (portals && ViewManager::instance &&
        engine::SceneManager::GetActiveScene().name() == ViewManager::instance->GetWorldScene() && enablePortals) {
        enablePortals();
    }
    // The look-up gives a fraction, so 0.42 becomes 42 here.
    if (refreshForPercentages_) percentegeCompleteness = GetCompletenessActivityPercentage(activityToPlay) * 100.0f;
    // Cleared last, so the next download does not inherit these purposes.
    refreshForPercentages_ = false;
    refreshForPortals_ = false;
}

// Returns the first matching record's completeness unscaled; 0 stands both for no progress loaded
// and for an unknown slug.
float ActivityManager::GetCompletenessActivityPercentage(const std::string& slug) {
    if (const IntelligenceDataChild* progress = ChildrenManager::inteCurrentZukaChild())
        for (const LearningActivityData& record : progress->learningActivities)
            if (record.slug == slug) return record.completeness;
    return 0.0f;
}

int ActivityManager::GetStartsByPercentage(float p) {
    // NaN needs its own test: it fails every comparison and would otherwise fall through to 3
    // stars.
    if (std::isnan(p) || p <= 0.0f) return 0;
    // Upper bounds are inclusive: 33 gives 1 star, 33.5 and 66 give 2, and 66.1 gives 3.
    if (p <= 33.0f) return 1;
    if (p <= 66.0f) return 2;
    return 3;
}

// Returns the better of the back-end and local percentages for one activity in one language. Both
// values and the back-end list stay in members afterwards, overwritten by each call.
float ActivityManager::GetPercentageOfActivity(const std::string& slugActivity, const std::string& slugIntelligence,
                                               const std::string& slugLanguage) {
    percentageBackend = 0.0f;
    percentageNative = 0.0f;
    const std::string language = engine::Ascii::ToUpper(slugLanguage);
    // An unknown language leaves both the pointer and lang unset, so neither source is read and
    // the result is 0.
    std::optional<IntelligenceDataChild>* backend = nullptr;
    std::optional<LANGUAGE> lang;
    if (language == "EN") {
        backend = &ChildrenManager::inteEN;
        lang = LANGUAGE::EN;
    } else if (language == "ES") {
        backend = &ChildrenManager::inteES;
        lang = LANGUAGE::ES;
    } else if (language == "AR") {
        backend = &ChildrenManager::inteAR;
        lang = LANGUAGE::AR;
    } else if (language == "PT") {
        backend = &ChildrenManager::intePT;
        lang = LANGUAGE::PT;
    } else {
        engine::Debug::LogError("<activity> - LANG NOT FOUND " + language);
        if (language.empty()) engine::Debug::LogError("<activity> - LANG IsNullOrEmpty");
    }
    listFromBackendData = backend && *backend ? (*backend)->learningActivities : std::vector<LearningActivityData>{};

    // The runner's levels report under the runner's own codes: any of them stands for it.
    const bool runner = slugIntelligence == "MUS" && Contains(slugActivity, RUNNER);
    // There is no early exit, so the last matching record wins. For the runner this means the last
    // record carrying its code, whatever intelligence that record names.
    for (const LearningActivityData& record : listFromBackendData) {
        if (record.intelligence.slug == slugIntelligence && record.slug == slugActivity)
            percentageBackend = record.completeness * 100.0f;
        if (runner && Contains(record.slug, RUNNER)) percentageBackend = record.completeness * 100.0f;
    }

    if (lang) {
        // Read from the requested language's progress, which need not be the language now in use.
        const auto local = ChildProgressFiles::GetIntelligenceDataByLanguage(
            slugIntelligence, *lang, std::to_string(ChildrenManager::GetCurrentIDChild()));
        if (local) {
            for (const ActivityData& entry : local->activities) {
                // Taken without scaling, unlike the back-end fraction, so both sides are compared
                // as percentages.
                if (entry.name == slugActivity) percentageNative = entry.progressActivity;
                if (runner && Contains(entry.name, RUNNER)) percentageNative = entry.progressActivity;
            }
        }
    }
    // Back-end 60 against local 45 gives 60, and against local 80 gives 80. A back-end value of 0
    // yields the local one, so progress known only locally still shows.
    return percentageBackend != 0.0f && percentageBackend >= percentageNative ? percentageBackend : percentageNative;
}

// True when the activity is completed in at least one language. All four members are refilled
// before the test, so none keeps a record from an earlier slug.
bool ActivityManager::CompletedLearningActivity(const std::string& slug) {
    learningActivityDataES = FindRecord(ChildrenManager::inteES, slug);
    learningActivityDataEN = FindRecord(ChildrenManager::inteEN, slug);
    learningActivityDataPT = FindRecord(ChildrenManager::intePT, slug);
    learningActivityDataAR = FindRecord(ChildrenManager::inteAR, slug);
    for (const LearningActivityData* record :
         {&learningActivityDataES, &learningActivityDataEN, &learningActivityDataPT, &learningActivityDataAR})
        if (record->completed == 2) return true;
    return false;
}

// Collects names from the current language only, grouped in the order of keysInt. Names are not
// deduplicated.
std::vector<std::string> ActivityManager::GetListActivitiesPlayed() {
    // Filled on first use; a list that already has keys is kept and decides what is searched.
    if (keysInt.empty()) keysInt = {"LIN", "MAT", "KIN", "NAT", "MUS", "VIS", "INTRA", "INTER"};
    const std::string childId = CurrentChildId();
    std::vector<std::string> played;
    for (const std::string& key : keysInt) {
        const auto progress = ChildProgressFiles::GetIntelligenceDataByLanguage(key, DataManager::lang, childId);
        // An intelligence without stored progress adds nothing and does not stop the search.
        if (!progress) continue;
        for (const ActivityData& entry : progress->activities) played.push_back(entry.name);
    }
    return played;
}

}  // namespace vandoria
