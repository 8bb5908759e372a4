#pragma once
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include "activity/cards/ACComposed.h"
#include "activity/cards/ACUnique.h"
#include "activity/cards/AchievementCard.h"
#include "core/navigation/PendingActivity.h"
#include "core/progress/IntelligenceData.h"

namespace vandoria {

struct BundleObject;  // a content set of the asset-bundle manager
class Coins;

// The host of every activity: one instance for the whole run, on an object that survives
// scene loads. It holds the code and intelligence of the activity being played, its
// achievement cards, its play timer and the coin component, and offers the shuffles the
// mini-games use for their options.
class ActivityManager : public engine::PersistentSingleton<ActivityManager> {
public:
    enum class CLOSE_ACTIVITY { IN_ACTIVITY = 0, IN_FINISH_VIEW = 1 };
    enum class ATTEMPS_SENT_FOR { TO_GET_PERCENTAGES = 0, TO_NORMAL = 1 };
    enum class CHANGE_IN_AC { ONLY_SUCCESS = 0, BOTH = 1 };
    enum class keyIntelligences { LIN = 0, MAT = 1, MUS = 2, KIN = 3, NAT = 4, VIS = 5, INTRA = 6, INTER = 7 };

    // The host's process-wide fields, reset together (engine::StaticReset); the activity
    // code itself is PendingActivity's.
    struct State {
        std::vector<std::string> optionsID;
        std::vector<std::shared_ptr<BundleObject>> activitiesToPlay;
        std::string activityIntelligence;
        bool activityFinished = false;
        bool isGame = false;
        bool addCoinsDirectly = false;
        bool needRefreshInteValues = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // A shared option list that games fill and shuffle with DisorderOptionsID.
    static inline std::vector<std::string>& optionsID = state().optionsID;
    // Code of the activity to open or being played ("Story" for a story); "" after a close.
    static inline std::string& activityToPlay = PendingActivity::state().activityToPlay;
    // Filled and read only by the developer tools.
    static inline std::vector<std::shared_ptr<BundleObject>>& activitiesToPlay = state().activitiesToPlay;
    // Intelligence key of the current activity (LIN, MAT, KIN, MUS, NAT, VIS, INTER, INTRA).
    static inline std::string& activityIntelligence = state().activityIntelligence;
    // The finish view was requested for the current activity.
    static inline bool& activityFinished = state().activityFinished;
    // The activity is a free game that pays its own score.
    static inline bool& isGame = state().isGame;
    static inline bool& addCoinsDirectly = state().addCoinsDirectly;
    // The child's back-end progress must be fetched again once the world is active.
    static inline bool& needRefreshInteValues = state().needRefreshInteValues;

    // The intelligence keys in the order the progress views walk them.
    std::vector<std::string> keyInteString{"LIN", "MAT", "MUS", "KIN", "NAT", "VIS", "INTRA", "INTER"};
    // At least one answer was reported in this activity.
    bool playQuestionInActivity = false;

    // The achievement cards of the activity being played, filled by the data store when
    // the activity is set up. generalCard is one of those cards (its percentage becomes
    // the activity's progress), uniqueCard the unique card last resolved; both may be null.
    std::vector<std::shared_ptr<ACComposed>> cardsComposed;
    std::vector<std::shared_ptr<ACUnique>> cardsUnique;
    bool haveComposed = false;
    std::shared_ptr<AchievementCard> generalCard;
    std::shared_ptr<ACUnique> uniqueCard = std::make_shared<ACUnique>();
    // The device progress of the current activity's intelligence (LoadIntelligenceData).
    std::optional<IntelligenceData> intelligenceData;
    // Scene setting: the next question touched by an answer is recorded but not counted.
    bool questionDataNotConsider = false;

    // The coin component (scene).
    engine::Ref<Coins> coins;

    // Congratulations and effects. The companion's voice in activities and the effect
    // source are scene data, as are the two effect clips.
    engine::Ref<engine::AudioSource> audioCompanion;
    std::vector<engine::AudioClipPtr> companionCongrats;         // shuffled everyday clips
    int currentCongrat = 0;                                      // index of the next one
    std::vector<engine::AudioClipPtr> companionSpecialCongrats;  // record, activity, game
    engine::AudioClipPtr effectLevelCompleted;
    engine::AudioClipPtr effectActivityCompleted;
    engine::Ref<engine::AudioSource> audioEffect;

    // The activity catalogue: activity codes by intelligence key, the last of each list
    // being that intelligence's story, and the story of each key. Keys in insertion order.
    nlohmann::ordered_map<std::string, std::vector<std::string>> pkActivities;
    nlohmann::ordered_map<std::string, std::vector<std::string>> storiesIndex;

    // Play timer: whole minutes, whole seconds of the current minute (0 to 60), total
    // seconds fixed at the end, and the running counters.
    int timePlayingInMinutes = 0;
    int timePlayingInSeconds = 0;
    int timePlayed = 0;
    float seconds = 0.0f;
    float minutes = 0.0f;
    // The timer does not count while true; a game clears it when its play starts.
    bool stopTimer = true;

    // Called when the host is created: the first copy becomes instance and survives scene
    // loads, a later one destroys its object; both build the catalogue.
    void Awake() override;
    // Called when enabled: starts the timer routine.
    void OnEnable() override;
    // Called when disabled: stops the timer routine.
    void OnDisable() override;
    void OnDestroy() override;

    // Builds the two catalogue dictionaries anew.
    void PrepareActivitiesDictionaries();
    void PrepareStoriesDictionaries();
    // Number of activity codes of the current intelligence (activityIntelligence), of a
    // key, and of stories of a key; 0 for a key that is not in the catalogue.
    int GetNumberActivities() const;
    // Puts the stored progress of intelligence `name` for `child_id` (empty: the current
    // child) in intelligenceData, or a new record when there is none.
    void LoadIntelligenceData(const std::string& name, const std::string& child_id);
    int GetNumberActivitiesBySlug(const std::string& inte) const;
    int GetNumberStoryBySlug(const std::string& slug) const;

    // The intelligence key of activityToPlay, read from the letters of its middle part
    // ("PK3_LLV_DVU" LIN, "PK3_MLN_SN5" MAT, "K5_LML_XMN" MUS, "S1G7_LIE_ANV" INTER); ""
    // when the letters name none. Free games ("GME") read as MUS, and story codes as none,
    // so those set activityIntelligence themselves.
    static std::string GetIntelligencePlayed();

    void PlayTimer() { stopTimer = false; }
    void StopTimer() { stopTimer = true; }
    // All five counters to 0; the timer stopped.
    void ResetTimer();
    // Whole seconds from the running seconds; above 60 the minute turns and the seconds
    // restart at 0 (exactly 60 does not turn it).
    void CheckSeconds();

    // Shuffles in place, each order equally likely (Fisher-Yates on engine::Random).
    // Any random-access container: vectors, std::array, built-in arrays.
    template <std::ranges::random_access_range R>
    static void DisorderOptions(R&& options) {
        auto first = std::ranges::begin(options);
        const auto n = static_cast<int>(std::ranges::distance(options));
        for (int i = n - 1; i > 0; --i) {
            const int j = engine::Random::Range(0, i + 1);
            if (j != i) std::ranges::iter_swap(first + i, first + j);
        }
    }
    // Option ids, texts and characters (UTF-16 code units, as the games index text).
    static void DisorderOptionsID(std::vector<std::string>& options) { DisorderOptions(options); }
    static void DisorderStringOptions(std::vector<std::string>& options) { DisorderOptions(options); }
    static void DisorderCharOptions(std::vector<char16_t>& options) { DisorderOptions(options); }
    static void DisorderAudioClips(std::vector<engine::AudioClipPtr>& clips) { DisorderOptions(clips); }

    // Every clip of "Companion/Sounds/Congrats/<LANG>/", shuffled; the next is the first.
    void PrepareCongratsCompanion();
    // Puts the next congratulation on audioCompanion; the order wraps without a new shuffle.
    void NextCongrat();
    // The next congratulation, played.
    void PlayCongratsSound();
    // When empty, fills the specials from "Companion/Sounds/Congrats Specials/<LANG>/" in
    // listing order (record, activity completed, game completed).
    void PrepareSpecialCongratsCompanion();
    // Put the first, second or third special on audioCompanion; a missing one leaves it.
    void SetAudioNewRecord() { SetSpecial(0); }
    void SetAudioActivityCompleted() { SetSpecial(1); }
    void SetAudioGameCompleted() { SetSpecial(2); }
    // Play an effect clip on audioEffect.
    void PlayEffectLevelCompleted() { PlayEffect(effectLevelCompleted); }
    void PlayEffectActivityCompleted() { PlayEffect(effectActivityCompleted); }

private:
    void SetSpecial(size_t index);
    void PlayEffect(const engine::AudioClipPtr& clip);
    // Every 0.1 s while enabled: adds the wait and the last frame to the running seconds
    // unless the timer is stopped.
    engine::Routine UpdateCR();

    engine::Coroutine timerRoutine_;
};

}  // namespace vandoria
