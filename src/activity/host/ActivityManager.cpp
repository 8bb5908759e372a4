/*
 * Runs the life of one activity: it loads the activity's data, times the play, collects the
 * answers, pays the coins, stores the results and leads on to the finish scene or back to the
 * world. Answers gather in a list that becomes one attempt record, which is sent or, without a
 * connection, queued. DisplayFinishView and CloseActivity are the two ways out, and both depend on
 * order: coins and time must be settled before the record is built, and saving comes before the
 * data is cleared. A coroutine ticks the timer and holds back a progress refresh until the world
 * scene is active.
 */
#include "activity/host/ActivityManager.h"

#include <chrono>
#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/FileIO.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture2D.h"

#include "activity/bar/ActivityBar.h"
#include "activity/cards/AchievementCardsFile.h"
#include "activity/coins/Coins.h"
#include "backend/endpoints/API_Concept.h"
#include "core/Links.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/offline/OfflineLogs.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/hud/NuvixCameraDevice.h"
#include "util/text/Utf16.h"

namespace vandoria {

// The instance pointer is process state as well.
[[maybe_unused]] const bool instanceReset = engine::StaticReset::NullOnReset(ActivityManager::instance);

// The lists are filled here once, so the counting methods give 0 for every key before Awake has
// run.
void ActivityManager::Awake() {
    ClaimInstance();
    PrepareActivitiesDictionaries();
    PrepareStoriesDictionaries();
}

// Each enable starts a fresh routine that takes its own starting time, so time spent disabled is
// not added to the play time.
void ActivityManager::OnEnable() { timerRoutine_ = StartCoroutine(UpdateCR()); }

void ActivityManager::OnDisable() { StopCoroutine(timerRoutine_); }

void ActivityManager::OnDestroy() { ReleaseInstance(); }

// Maps each intelligence key to its activity slugs. The last slug of each list is the story that
// PrepareStoriesDictionaries also lists, so a count of activities includes the story: LIN gives 8,
// one of them a story. A slug added to one list for a story must be added to the other too.
void ActivityManager::PrepareActivitiesDictionaries() {
    // Emptied first, so calling this again rebuilds the same lists.
    pkActivities = {};
    pkActivities["LIN"] = {"PK3_LLV_DVU",  "K_LLV_SPC",   "PK3_LLK_DRP", "PK4_LLI_SCC",
                           "PK4_LLK_DFLU", "PK3_LLV_MAC", "PK3_GME_SPI", "PK_LIN_First_Day_School"};
    pkActivities["MAT"] = {"PK3_MLN_SN5", "PK3_MLN_SN10", "PK3_MLV_ROS",  "PK4_MLN_DFK",  "K6_MLV_CNB",
                           "K6_MLV_MFG",  "PK3_GME_RIN",  "S1G7_MLV_PR1", "S1G7_MLV_PR2", "PK_MAT_Numbers_Cookies"};
    pkActivities["KIN"] = {"PK3_LKV_TVU", "PK3_LKV_TVL", "PK3_LKV_TGF", "PK3_MKV_TN5",          "PK3_GME_RKT",
                           "K6_GME_LBR",  "K5_LKL_UCL",  "K5_LKL_LCL",  "PK_KIN_First_Olympics"};
    pkActivities["MUS"] = {"K5_LML_XMN", "K5_LML_RMN1", "K5_LML_RMN2",
                           "K5_LML_IST", "K5_LML_DJG1", "K5_LML_DJG2",
                           "K5_GME_RUN", "K5_GME_CMP",  "K_MUS_First_Instrument"};
    pkActivities["NAT"] = {"K6_LNL_AEC", "K5_LNK_RCL", "K6_LNK_RCA",
                           "K5_LNL_CVP", "K6_GME_ROX", "K_NAT_Extinction_Dinosaurs"};
    pkActivities["VIS"] = {"K5_LVN_DCC", "K5_MVL_VCR", "K5_MVL_VPR",          "K5_MVL_VFR",
                           "K5_GME_PMC", "K5_GME_DAR", "K_VIS_Trembling_Girl"};
    pkActivities["INTER"] = {"S1G7_LIE_ANV", "S2G8_LIE_INC", "K6_LIE_RRH", "S2G9_GME_ALB",
                             "K_INTER_My_Pink_Skateboard"};
    pkActivities["INTRA"] = {"K6_LIA_PEM", "K7_LIA_CEM", "K7_LIA_CFE", "S1G7_GME_EPN", "K_INTRA_A_Day_Of_Bad_Mood"};
    petChallenges = {"INTER_NAT_Home_Shower_1", "KIN_VIS_Runner_Pets_1", "VIS_NAT_Home_Adopt_1", "VIS_NAT_Pet_Take_Care_1"};
}

void ActivityManager::PrepareStoriesDictionaries() {
    storiesIndex = {};
    storiesIndex["LIN"] = {"PK_LIN_First_Day_School"};
    storiesIndex["MAT"] = {"PK_MAT_Numbers_Cookies"};
    storiesIndex["KIN"] = {"PK_KIN_First_Olympics"};
    storiesIndex["MUS"] = {"K_MUS_First_Instrument"};
    storiesIndex["NAT"] = {"K_NAT_Extinction_Dinosaurs"};
    storiesIndex["VIS"] = {"K_VIS_Trembling_Girl"};
    storiesIndex["INTER"] = {"K_INTER_My_Pink_Skateboard"};
    storiesIndex["INTRA"] = {"K_INTRA_A_Day_Of_Bad_Mood"};
}

namespace {
// Uses find, not the index operator, so an unknown or empty key gives 0 and adds no entry to the
// map.
int CountOf(const nlohmann::ordered_map<std::string, std::vector<std::string>>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : static_cast<int>(it->second.size());
}
}  // namespace

// After CleanDataLastActivity the current intelligence is empty, and this gives 0.
int ActivityManager::GetNumberActivities() const { return CountOf(pkActivities, activityIntelligence); }

int ActivityManager::GetNumberActivitiesBySlug(const std::string& inte) const { return CountOf(pkActivities, inte); }

int ActivityManager::GetNumberStoryBySlug(const std::string& slug) const { return CountOf(storiesIndex, slug); }

// Reads and decodes the picture from disk on every call and keeps no copy, so a caller that needs
// it often should hold on to the sprite. An empty name, an unknown path, an unreadable file or a
// picture that does not decode all give null.
std::shared_ptr<engine::Sprite> ActivityManager::GetIconInActivityManager(const std::string& activity) {
    if (activity.empty()) return nullptr;
    const auto path = engine::Resources::Resolve("World/Images/Portal Icons/Sprites/" + activity);
    if (!path) return nullptr;
    const auto png = engine::ReadFile(*path);
    auto texture = std::make_shared<engine::Texture2D>();
    if (!png || !texture->LoadImage(*png)) return nullptr;
    auto sprite = engine::Sprite::Create(texture);
    sprite->name = activity;
    return sprite;
}

std::string ActivityManager::GetIntelligencePlayed() {
    const size_t first = activityToPlay.find('_');
    if (first == std::string::npos) return "";
    const size_t second = activityToPlay.find('_', first + 1);
    // Without a second underscore the part runs to the end of the slug. The conversion makes the
    // length tests below count UTF-16 units, not UTF-8 bytes.
    const std::u16string letters =
        Utf16::FromUtf8(std::string_view(activityToPlay)
                            .substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
    if (letters.size() == 3) {
        switch (letters[1]) {
            case u'I':
                if (letters[2] == u'E') return "INTER";
                if (letters[2] == u'A') return "INTRA";
                return "";
            case u'K': return "KIN";
            case u'L':
                if (letters[0] == u'L') return "LIN";
                if (letters[0] == u'M') return "MAT";
                return "";
            case u'M': return "MUS";
            case u'N': return "NAT";
            case u'V': return "VIS";
            default: return "";
        }
    }
    // Longer parts are judged by their second and third letters only, whatever the first one is.
    if (letters.size() >= 4) {
        const std::u16string pair = letters.substr(1, 2);
        if (pair == u"MA") return "MAT";
        if (pair == u"IE") return "INTER";
        if (pair == u"IA") return "INTRA";
    }
    return "";
}

// Leaves the clock stopped as well as at zero: nothing is counted until stopTimer is cleared.
void ActivityManager::ResetTimer() {
    timePlayingInMinutes = 0;
    timePlayingInSeconds = 0;
    timePlayed = 0;
    seconds = 0.0f;
    minutes = 0.0f;
    stopTimer = true;
}

void ActivityManager::CheckSeconds() {
    // Every whole minute turns, however long the frame was: a long frame never leaves 125
    // seconds in the current minute (which would beat a best time of 1:30).
    if (seconds > 60.0f) {
        // A value of 125 gives 2 whole minutes and leaves 5 seconds.
        const float whole = std::floor(seconds / 60.0f);
        seconds -= whole * 60.0f;
        minutes += whole;
        timePlayingInMinutes = static_cast<int>(minutes);
    }
    timePlayingInSeconds = static_cast<int>(seconds);
}

// Ticks about every 0.1 seconds for as long as the component is enabled. It adds the measured time
// between ticks, not a fixed 0.1, so late ticks lose nothing.
engine::Routine ActivityManager::UpdateCR() {
    double last = engine::Time::timeAsDouble();
    for (;;) {
        const double now = engine::Time::timeAsDouble();
        if (!stopTimer) {
            seconds += static_cast<float>(now - last);
            CheckSeconds();
        }
        // Moved forward while the timer is stopped too; otherwise the whole pause would be added
        // at the first tick after it.
        last = now;
        // A reply to a normal send only sets this flag. The refresh itself waits here until the
        // world scene is the active one.
        if (needRefreshInteValues && ViewManager::instance &&
            engine::SceneManager::GetActiveScene().name() == ViewManager::instance->GetWorldScene()) {
            // Cleared before the start, so one request gives one refresh and not one per tick.
            needRefreshInteValues = false;
            StartCoroutine(RunRefreshIntelligencesPlataformChild());
        }
        co_await engine::Wait::Seconds(0.1f);
    }
}

std::string ActivityManager::CurrentChildId() { return std::to_string(ChildrenManager::GetCurrentIDChild()); }

// Prepares everything for one activity. The name has to be stored first because
// GetIntelligencePlayed reads it, and the intelligence has to be known before its data is loaded.
// SetActivityData comes last, after both loads.
void ActivityManager::LoadInfoIntelligenceSimulate(const std::string& name, bool setInte) {
    activityToPlay = name;
    // This activity's total starts at nothing, not at the last activity's.
    if (coins) coins->coinsTotalWon = 0;
    activityFinished = false;
    finishShown_ = false;
    // A late download of the last activity's completeness must not show on this one.
    percentegeCompleteness = 0.0f;
    refreshForPercentages_ = false;
    uniqueCard = std::make_shared<ACUnique>();
    // With setInte true the caller has already chosen activityIntelligence, and it is kept;
    // otherwise it is worked out from the slug.
    if (!setInte) activityIntelligence = GetIntelligencePlayed();
    const std::string childId = CurrentChildId();
    intelligenceData = IntelligenceData(activityIntelligence);
    LoadIntelligenceData(activityIntelligence, childId);
    AchievementCardsFile::LoadArchievementsCardsData(childId, activityToPlay);
    SetActivityData();
}

// Starts a new list of answers and drops whatever was left in the old one. The slug given here is
// the one the attempt record will carry, not activityToPlay.
void ActivityManager::InitAttemps(const std::string& slug, bool forceEnded) {
    attempts.clear();
    activitySlug = slug;
    activityEnded = forceEnded;
}

void ActivityManager::AddAttempt(const std::string& archievementCardSlug, const std::string& conceptSlug,
                                 bool success) {
    // Tells CloseActivity that there is something to send and save if the child leaves early.
    playQuestionInActivity = true;
    attempts.emplace_back(archievementCardSlug, conceptSlug, success);
}

// Turns the collected answers into attemptDTO and empties the list. attemptEmpty carries the
// outcome to SendAttemps: when it is true, an older record may still sit in attemptDTO and must
// not be sent again.
void ActivityManager::EndAttempts() {
    if (attempts.empty()) {
        attemptEmpty = true;
        return;
    }
    // Without a current child (or student) the first one gets the answers.
    if (DataManager::schoolMode) {
        const Student* student = ChildrenManager::currentStudent();
        if (!student || student->childId == 0) ChildrenManager::SetFirstStudent();
    } else {
        const ZukaChild* current = ChildrenManager::currentZukaChild();
        if (!current || current->childId == 0) ChildrenManager::SetFirstZukaChildUser();
    }
    // The id is read after the fallback above, so it belongs to the child or student chosen there.
    ZukaChild child;
    child.childId = ChildrenManager::GetCurrentIDChild();
    if (activitySlug.empty()) {
        attemptEmpty = true;
        engine::Debug::LogError("<activitymanager> - NULL or empty data for this attempt");
    } else {
        // Time, coins and the ended flag are copied at this moment. Changes made to them later,
        // such as the resets in CloseActivity, do not reach the record.
        attemptDTO = ZukaConceptAttemptDTO(child, activitySlug, std::string(LanguageName(DataManager::lang)), attempts,
                                           timePlayed, coins ? coins->coinsTotalWon : 0,
                                           std::chrono::system_clock::now(), activityEnded);
        attemptEmpty = false;
    }
    // Cleared even when the slug was missing, so those answers cannot end up in a later activity's
    // record.
    attempts.clear();
}

// Hands a record to the offline queue through the queueAttempt hook. While the hook is not set,
// records wait in unqueuedAttempts, and they move on only when a later record is queued with the
// hook in place.
void ActivityManager::QueueAttempt(const ZukaConceptAttemptDTO& record) {
    if (record.learningActivitySlug.empty()) {
        engine::Debug::LogError("<activitymanager> - Log Attempts NULL");
        return;
    }
    if (!queueAttempt) {
        engine::Debug::LogWarning("<activitymanager> - No offline queue yet: attempt of " +
                                  record.learningActivitySlug + " kept in memory");
        unqueuedAttempts.push_back(record);
        return;
    }
    // Waiting records go first, which keeps the order in which they were played.
    for (const ZukaConceptAttemptDTO& waiting : unqueuedAttempts) queueAttempt(waiting);
    unqueuedAttempts.clear();
    queueAttempt(record);
}

// Takes a delivered record out of wherever it was waiting. A record still in memory never reached
// the offline logs, so the search stops there; only otherwise are the logs changed and saved.
void ActivityManager::TakeDeliveredAttempt(const ZukaConceptAttemptDTO& record) {
    const std::string text = ToJsonText(record);
    auto& waiting = unqueuedAttempts;
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
        // Records are compared by their JSON text, so every written field has to match. With two
        // equal records only the first is removed.
        if (ToJsonText(*it) != text) continue;
        waiting.erase(it);
        return;
    }
    OfflineLogs::TakeSentAttempt(record);
    OfflineLogs::SaveLogsAttemps();
}

// Sends the record when there is a request component and a network, and queues it otherwise. It
// relies on EndAttempts having just set attemptEmpty and attemptDTO.
engine::Routine ActivityManager::SendAttemps() {
    if (attemptEmpty || !attemptDTO) co_return;
    // An id of 0 means no child was found even after the fallback in EndAttempts; such a record is
    // neither sent nor queued.
    if (attemptDTO->child.childId == 0) {
        engine::Debug::LogError("<activitymanager> - no child or student: the attempt of " +
                                attemptDTO->learningActivitySlug + " is dropped");
        co_return;
    }
    auto* api = engine::FindObjectOfType<API_Concept>();
    if (api && engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        // The record and the purpose belong to this request, whatever the host holds when
        // the reply comes.
        const ZukaConceptAttemptDTO record = *attemptDTO;
        const ATTEMPS_SENT_FOR purpose = attempsSentFor;
        engine::Ref<ActivityManager> self(this);
        // Gives the request its three links to the queue: adding the record, marking it as in
        // flight and taking it out once delivered. The mark is held as shared_ptr<void>, which
        // still destroys the real AttemptInFlight object when the last holder lets go.
        API_Concept::AttemptQueue queue{
            .add = QueueAttempt,
            .inFlight = [](const ZukaConceptAttemptDTO& r) -> std::shared_ptr<void> {
                return std::make_shared<OfflineLogs::AttemptInFlight>(r);
            },
            .take = TakeDeliveredAttempt,
        };
        // The callback carries copies of the purpose and the record plus a reference to the host,
        // and tests that reference because the host may be gone when the reply arrives.
        StartCoroutine(api->SendConceptAttempt(record, std::move(queue), [self, purpose, record](int code) {
            if (self) self->OnAttemptReply(code, purpose, record);
        }));
    } else {
        // Reached without a connection and also when no API_Concept component is found.
        QueueAttempt(*attemptDTO);
    }
    co_await engine::Wait::Frame();
}

void ActivityManager::OnAttemptReply(int code, ATTEMPS_SENT_FOR purpose, const ZukaConceptAttemptDTO& /*record*/) {
    switch (code) {
        case 1:
            // A normal send lets UpdateCR refresh later, in the world scene. A send for
            // percentages refreshes at once, without waiting for that scene.
            if (purpose == ATTEMPS_SENT_FOR::TO_NORMAL) {
                needRefreshInteValues = true;
            } else {
                StartCoroutine(RunRefreshIntelligencesPlataformChild(purpose));
            }
            break;
        case 41:
            // The session ended: the child's answers wait in the queue for the next login.
            if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
            break;
        case 0:
            engine::Debug::LogError(std::string("<api><attempts> - ERROR - General ") +
                                    (purpose == ATTEMPS_SENT_FOR::TO_NORMAL ? "TO_NORMAL" : "TO_GET_PERCENTAGES"));
            break;  // the record stays in the queue it entered before the send
        default: break;
    }
}

// The purpose is set before anything else because SendAttemps copies it into its request.
// EndAttempts has to come before the send, which reads the record it builds.
engine::Routine ActivityManager::ProcessInfo(ATTEMPS_SENT_FOR purpose) {
    attempsSentFor = purpose;
    EndAttempts();
    StartCoroutine(SendAttemps());
    co_await engine::Wait::Frame();
}

// Not a coroutine itself: it passes on the routine made by ProcessInfo, which the caller has to
// start.
engine::Routine ActivityManager::ProcessInfoActivity() { return ProcessInfo(ATTEMPS_SENT_FOR::TO_NORMAL); }

engine::Routine ActivityManager::ProcessInfoActivityForPercentages() {
    return ProcessInfo(ATTEMPS_SENT_FOR::TO_GET_PERCENTAGES);
}

// Ends a played activity and opens the finish scene. The coins are paid and the time is saved
// before the attempt routines start, because EndAttempts copies coinsTotalWon and timePlayed into
// the record.
void ActivityManager::DisplayFinishView() {
    // A second call would pay the coins again. The mark is lifted by LoadInfoIntelligenceSimulate
    // and by both cleaning methods.
    if (finishShown_) {
        engine::Debug::LogWarning("<activity> - Finish view already shown for " + activityToPlay);
        return;
    }
    finishShown_ = true;
    // Set before the record is built, which then counts the activity as ended.
    activityEnded = true;
    if (bar) bar->HideInmediatily();
    if (canvasGeneralElements) StartCoroutine(ViewManager::FadeOutCanvasGroup(canvasGeneralElements, 0.0f));
    activityFinished = true;
    if (coins) {
        // Games pay the coins collected during play; other activities go through
        // AddCoinsByActivity.
        if (isGame) {
            coins->AddCoinsWonDirectly();
        } else {
            coins->AddCoinsByActivity();
        }
    }
    stopTimer = true;
    SaveTimePlayed();
    HaveNewRecord();
    PrepareNewActivityData();
    // With a network both routines are started. EndAttempts empties the list, so only the first of
    // them to reach it builds a record; offline, the normal one alone does, and its record is
    // queued.
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        StartCoroutine(ProcessInfoActivityForPercentages());
    }
    StartCoroutine(ProcessInfoActivity());
    SaveAchievementsCardsActivity();
    if (auto* ab = engine::FindObjectOfType<AssetBundleManagerLink>()) ab->Free();
    if (NuvixCameraDevice::instance) NuvixCameraDevice::instance->StopCam();
    if (ViewManager::instance) {
        ViewManager::instance->needSynch = false;
        ViewManager::instance->LoadScene(SCENE::NewActivityCompleted);
    }
    // The best time and progress are on file as soon as the finish has paid for them, so a
    // game killed on the finish screen cannot pay the same record bonus again later.
    SaveNewActivityData();
}

// Leaves for the world scene, either from the middle of an activity or from the finish view. The
// first part stores what is worth keeping for each case, and the second clears the state for the
// next activity. When needShowFinishViewInExit is set on an exit during play, neither branch runs
// and only the clearing is done.
void ActivityManager::CloseActivity(CLOSE_ACTIVITY closeActivity) {
    if (auto* ab = engine::FindObjectOfType<AssetBundleManagerLink>()) ab->Free();
    if (ViewManager::instance) ViewManager::instance->needSynch = false;
    DataManager::baseI18NLoaded = false;
    if (auto* world = engine::FindObjectOfType<WorldManagerLink>()) world->SetNeedRefreshWorld();

    if (closeActivity == CLOSE_ACTIVITY::IN_ACTIVITY && !needShowFinishViewInExit) {
        stopTimer = true;
        SaveTimePlayed();
        ShowCanvasActivityManager(false);
        if (bar) {
            bar->ResetAll();
            bar->HideInmediatily();
        }
        // Without a single answer nothing is sent or saved, so just opening an activity and
        // leaving it stores no result.
        if (playQuestionInActivity) {
            StartCoroutine(ProcessInfoActivity());
            SaveAchievementsCardsActivity();
            // Has to come before CleanDataLastActivity, which points activityData at an empty
            // record.
            SaveNewActivityData();
        }
    } else if (closeActivity == CLOSE_ACTIVITY::IN_FINISH_VIEW) {
        SaveNewActivityData();
        if (bar) bar->ResetAll();
    }

    needShowFinishViewInExit = false;
    spriteIconActivity = nullptr;
    addCoinsDirectly = false;
    // Also empties activityToPlay and activityIntelligence, so nothing after this line can ask
    // which activity was played.
    CleanDataLastActivity();
    // The next activity counts its own coins (the record above was built already).
    if (coins) coins->coinsTotalWon = 0;
    // The next activity counts its own time.
    ResetTimer();
    engine::Screen::SetSleepTimeoutNever(false);
    if (auto* world = engine::FindObjectOfType<WorldManagerLink>()) world->SetEnableVoices(true);
    // The scene change is requested last, after all saving and clearing.
    if (ViewManager::instance) ViewManager::instance->LoadScene(ViewManager::instance->GetWorldScene());
}

// Forgets the activity completely, its name and intelligence included. The attempt record, the
// timer and the coins are not touched here; CloseActivity resets the last two itself.
void ActivityManager::CleanDataLastActivity() {
    cardsUnique.clear();
    cardsComposed.clear();
    uniqueCard = nullptr;
    haveComposed = false;
    detachedActivityData_ = ActivityData("");
    // Pointed at a blank record owned by this object, not at null, so code that reads activityData
    // between two activities still finds one.
    activityData = &detachedActivityData_;
    activityToPlay = "";
    activityIntelligence = "";
    playQuestionInActivity = false;
    isGame = false;
    finishShown_ = false;
}

// Differs from CleanDataLastActivity in two ways: the name and intelligence stay, so the same
// activity can be loaded again, and intelligenceData is emptied.
void ActivityManager::CleanDataForResetActivity() {
    cardsUnique.clear();
    cardsComposed.clear();
    uniqueCard = nullptr;
    haveComposed = false;
    intelligenceData = IntelligenceData();
    detachedActivityData_ = ActivityData("");
    // intelligenceData was replaced above, so the pointer is moved to a record that does not
    // depend on it.
    activityData = &detachedActivityData_;
    playQuestionInActivity = false;
    isGame = false;
    finishShown_ = false;
}

// Acts on the button's own group, so the exit can be hidden while the bar stays visible, and the
// other way round.
void ActivityManager::ShowButtonExit(bool show) {
    if (canvasGroupButtonExit) ViewManager::ActiveCanvasGroup(canvasGroupButtonExit.get(), show);
}

void ActivityManager::ShowCanvasActivityManager(bool show) {
    if (canvasGeneralElements) ViewManager::ActiveCanvasGroup(canvasGeneralElements.get(), show);
}

// The counterpart of the hidden state in which ActivityHostBuilder::CreateHost leaves both groups.
void ActivityManager::DisplayButtonExitFirst() {
    ShowButtonExit(true);
    ShowCanvasActivityManager(true);
}

}  // namespace vandoria
