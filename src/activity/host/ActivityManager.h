#pragma once
#include <functional>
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
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"

#include "activity/cards/ACComposed.h"
#include "activity/cards/ACUnique.h"
#include "activity/cards/AchievementCard.h"
#include "backend/records/LearningActivityData.h"
#include "backend/records/ZukaConceptAttempt.h"
#include "core/navigation/PendingActivity.h"
#include "core/progress/ActivityData.h"
#include "core/progress/IntelligenceData.h"

namespace vandoria {

struct BundleObject;  // a content set of the asset-bundle manager
class ActivityBar;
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
        std::function<void()> downloadIntelligencesChild;
        std::function<void()> enablePortals;
        std::function<void(const ZukaConceptAttemptDTO&)> queueAttempt;
        std::vector<ZukaConceptAttemptDTO> unqueuedAttempts;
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
    // Downloads the current child's back-end progress in both languages (the data store's
    // DownloadIntelligencesChild(AttemptPlayed)); empty: the refresh only logs.
    static inline std::function<void()>& downloadIntelligencesChild = state().downloadIntelligencesChild;
    // Redraws the world's portals as played or not played (the world manager's
    // EnablePortals); empty: nothing to redraw.
    static inline std::function<void()>& enablePortals = state().enablePortals;
    // Appends a record to the offline attempt queue and writes the queue (the data store's
    // logsAttemps and SaveLogsAttemps); empty: the record waits in unqueuedAttempts, which
    // the queue takes over once it is set.
    static inline std::function<void(const ZukaConceptAttemptDTO&)>& queueAttempt = state().queueAttempt;
    static inline std::vector<ZukaConceptAttemptDTO>& unqueuedAttempts = state().unqueuedAttempts;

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
    // The card last resolved by GetPercentageOfAchievementCard.
    std::shared_ptr<ACUnique> uac;

    // The coin component and the round bar (scene).
    engine::Ref<Coins> coins;
    engine::Ref<ActivityBar> bar;
    // The general canvas (bar and controls) and the exit button (scene).
    engine::Ref<engine::CanvasGroup> canvasGeneralElements;
    engine::Ref<engine::CanvasGroup> canvasGroupButtonExit;

    // The entry of the current activity inside intelligenceData (SetActivityData), or a
    // detached record named "" between activities; never null.
    ActivityData* activityData = &detachedActivityData_;
    // The attempts of the current activity (InitAttemps, AddAttempt).
    std::vector<ZukaConceptAttempt> attempts;
    std::string activitySlug;
    // Purpose of the latest upload, the latest record built, and whether the latest
    // EndAttempts built none.
    ATTEMPS_SENT_FOR attempsSentFor = ATTEMPS_SENT_FOR::TO_NORMAL;
    std::optional<ZukaConceptAttemptDTO> attemptDTO;
    bool attemptEmpty = false;
    // The activity counts as completed in its attempt record.
    bool activityEnded = false;
    // The last finish beat the stored best time.
    bool haveNewRecord = false;
    // Completeness of the activity from the back end, 0 to 100, fetched after the finish;
    // 0 from each set-up on.
    float percentegeCompleteness = 0.0f;
    // Intelligence keys walked by GetListActivitiesPlayed, built on first use.
    std::vector<std::string> keysInt;
    // The last GetPercentageOfActivity: back-end and device values (0 to 100) and the
    // back-end list it read.
    float percentageBackend = 0.0f;
    float percentageNative = 0.0f;
    std::vector<LearningActivityData> listFromBackendData;
    // The records found by the last CompletedLearningActivity, per language.
    LearningActivityData learningActivityDataES, learningActivityDataEN, learningActivityDataAR, learningActivityDataPT;
    // The activity has reached its own end screen: an exit from inside it skips the
    // mid-activity saving.
    bool needShowFinishViewInExit = false;
    // Portal icon of the current activity (set by the world portal); cleared on close.
    std::shared_ptr<engine::Sprite> spriteIconActivity;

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
    // The pet challenges, launched like activities but kept out of the catalogue's counts,
    // progress and passport rows.
    std::vector<std::string> petChallenges;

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
    // The portal icon of an activity or story ("World/Images/Portal Icons/Sprites/<code>"
    // in the built-in resources), or null when there is none.
    static std::shared_ptr<engine::Sprite> GetIconInActivityManager(const std::string& activity);

    // The intelligence key of activityToPlay, read from the letters of its middle part
    // ("PK3_LLV_DVU" LIN, "PK3_MLN_SN5" MAT, "K5_LML_XMN" MUS, "S1G7_LIE_ANV" INTER); ""
    // when the letters name none. Free games ("GME") read as MUS, and story codes as none,
    // so those set activityIntelligence themselves.
    static std::string GetIntelligencePlayed();

    // ---- The host interface, in the order a game uses it ------------------------------
    // Sets up the activity `name`: its intelligence (unless setInte: the game has put it in
    // activityIntelligence), the child's progress record, its cards and its entry.
    void LoadInfoIntelligenceSimulate(const std::string& name, bool setInte);
    // A new empty attempt list for the activity `slug`.
    void InitAttemps(const std::string& slug, bool forceEnded);
    // One answer; requires InitAttemps in this activity.
    void AddAttempt(const std::string& archievementCardSlug, const std::string& conceptSlug, bool success);
    // The attempt list becomes one record (attemptDTO); the list is dropped.
    void EndAttempts();
    // Delivers attemptDTO: the record goes to the offline queue first; when online PUT
    // /attempt follows and takes it out of the queue on success (a replay meanwhile leaves it
    // to this send); a failed or refused upload leaves it there.
    engine::Routine SendAttemps();
    // EndAttempts and SendAttemps for a normal upload or one whose success fetches the
    // child's percentages at once.
    engine::Routine ProcessInfoActivity();
    engine::Routine ProcessInfoActivityForPercentages();

    // Called when the game is over: pays the coins, fixes the play time and the record,
    // saves the cards, opens the finish scene and saves the progress file. Runs once per
    // activity; a second call is logged and ignored.
    void DisplayFinishView();

    // The exit button: CloseActivity(IN_ACTIVITY).
    void CloseCurrentActivity() { CloseActivity(CLOSE_ACTIVITY::IN_ACTIVITY); }
    // Leaves the activity (from inside it or from the finish screen) and returns to the
    // world; saves what the activity reached. The play timer starts again from 0.
    void CloseActivity(CLOSE_ACTIVITY closeActivity);
    // After every close: cards, codes and the activity's entry emptied.
    void CleanDataLastActivity();
    // Play again from the finish screen: the same activity is loaded again.
    void CleanDataForResetActivity();

    // The exit-button and general canvas groups shown or hidden at once.
    void ShowButtonExit(bool show);
    void ShowCanvasActivityManager(bool show);
    void DisplayButtonExitFirst();

    // ---- Progress and best time ----------------------------------------------------------
    // activityData = the entry of activityToPlay in intelligenceData, appended when missing.
    void SetActivityData();
    // timePlayed = minutes * 60 + seconds, truncated.
    void SaveTimePlayed();
    // False on the first finish (the time becomes the best); else whether this time is
    // strictly faster, which pays the record bonus.
    bool HaveNewRecord();
    void CompareTimes();
    void SetTimeChallengeData();
    // The activity's progress from its general card, the intelligence's progress, and the
    // progress file written.
    void SaveNewActivityData();
    // Only the activity's progress from its general card.
    void PrepareNewActivityData();
    // Saves the activity's cards to the child's card file (the current student's in school
    // mode, else the current child's).
    void SaveAchievementsCardsActivity();

    // ---- Achievement cards ---------------------------------------------------------------
    // One answer on card `idCard` (with `join`, idCard + question): an attempt, and a
    // success when correct. Only unique ids ("U...") are recorded; every report sets
    // playQuestionInActivity. A question met for the first time is added with one attempt
    // (and one success when correct). Then the card's and the composed cards' percentages.
    void SetOptionInCard(bool correct, const std::string& idCard, const std::string& question, bool join);
    // A success without an attempt on a known question (a new one: attempt and success).
    void SetOptionInCardOnlySuccess(const std::string& idCard, const std::string& question, bool join);
    // An attempt without a success.
    void SetOptionInCardOnlyAttempt(const std::string& idCard, const std::string& question, bool join);
    // The unique card `id` of the activity: the card resolved last when it is that one, else
    // the first of cardsUnique; null (logged) when the activity has none.
    std::shared_ptr<ACUnique> GetUniqueAchievementCard(const std::string& id);
    // Appends a new question to uniqueCard: one attempt, and with BOTH a success when
    // correct. An empty question adds nothing.
    void AddUniqueCard(const std::string& question, bool correct, CHANGE_IN_AC change);
    // The percentage of unique card `slugAC` of the activity (resolved into uac); 0 for
    // any other id or a card the activity lacks.
    float GetPercentageOfAchievementCard(const std::string& slugAC);
    // Logs the counters of this play; more successes than attempts are logged and the
    // attempts raised to the successes.
    static void ReviewQuestionData(QuestionData& qd);

    void PlayTimer() { stopTimer = false; }
    void StopTimer() { stopTimer = true; }
    // All five counters to 0; the timer stopped.
    void ResetTimer();
    // Whole seconds from the running seconds; above 60 every whole minute turns and the rest
    // stays in the new minute (exactly 60 does not turn it).
    void CheckSeconds();

    // Waits 1 s, then RefreshIntelligencesPlataformChild.
    engine::Routine RunRefreshIntelligencesPlataformChild(ATTEMPS_SENT_FOR purpose = ATTEMPS_SENT_FOR::TO_NORMAL);
    // Downloads the child's back-end progress again (downloadIntelligencesChild), for the
    // purpose of the upload whose reply asked for it.
    void RefreshIntelligencesPlataformChild(ATTEMPS_SENT_FOR purpose = ATTEMPS_SENT_FOR::TO_NORMAL);
    // Both languages downloaded: the stored back-end progress is read again; a refresh for
    // the percentages fills percentegeCompleteness, a normal one redraws the portals when
    // the world is shown.
    void DoneGetIntelligenceChild();

    // ---- Progress look-ups -----------------------------------------------------------
    // Completeness (0 to 1) of `slug` in the current language's back-end progress; 0 without.
    static float GetCompletenessActivityPercentage(const std::string& slug);
    // Stars of a percentage: 0 up to 0 (and for a value that is not a number), 1 up to 33,
    // 2 up to 66, else 3.
    static int GetStartsByPercentage(float p);
    // The activity's percentage (0 to 100) in a language: the back-end value when it is not
    // 0 and at least the device one, else the device one. The music runner's codes (any
    // code holding "K5_LML_RMN") read the runner's records and entries.
    float GetPercentageOfActivity(const std::string& slugActivity, const std::string& slugIntelligence,
                                  const std::string& slugLanguage);
    // The activity is completed (completed 2) in the back-end progress of any language.
    bool CompletedLearningActivity(const std::string& slug);
    // The names of the activities in the current child's progress files of the current
    // language, key by key (keysInt), in file order; duplicates kept.
    std::vector<std::string> GetListActivitiesPlayed();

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
    enum class OptionKind { Both, OnlySuccess, OnlyAttempt };
    void RecordOption(OptionKind kind, bool correct, const std::string& idCard, const std::string& question, bool join);

    void SetSpecial(size_t index);
    void PlayEffect(const engine::AudioClipPtr& clip);
    // Every 0.1 s while enabled: adds the time elapsed since the last round to the running
    // seconds unless the timer is stopped, and starts the progress refresh once the world
    // scene is active again after an accepted attempt.
    engine::Routine UpdateCR();

    engine::Routine ProcessInfo(ATTEMPS_SENT_FOR purpose);
    // The reply to the upload of `record`, sent for `purpose`.
    void OnAttemptReply(int code, ATTEMPS_SENT_FOR purpose, const ZukaConceptAttemptDTO& record);
    static void QueueAttempt(const ZukaConceptAttemptDTO& record);
    // The back end took `record`: out of the offline queue (or of unqueuedAttempts).
    static void TakeDeliveredAttempt(const ZukaConceptAttemptDTO& record);

    // Decimal id of the current child (the current student in school mode).
    static std::string CurrentChildId();

    ActivityData detachedActivityData_{""};
    // Purposes of the progress downloads asked for and not done yet.
    bool refreshForPercentages_ = false;
    bool refreshForPortals_ = false;
    // DisplayFinishView has run for the current activity.
    bool finishShown_ = false;
    engine::Coroutine timerRoutine_;
};

}  // namespace vandoria
