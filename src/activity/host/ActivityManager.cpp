#include "activity/host/ActivityManager.h"

#include "engine/core/StaticReset.h"

#include "core/progress/ChildProgressFiles.h"
#include "util/text/Utf16.h"

namespace vandoria {

// The instance pointer is process state as well.
[[maybe_unused]] const bool instanceReset = engine::StaticReset::NullOnReset(ActivityManager::instance);

void ActivityManager::Awake() {
    ClaimInstance();
    PrepareActivitiesDictionaries();
    PrepareStoriesDictionaries();
}

void ActivityManager::OnEnable() { timerRoutine_ = StartCoroutine(UpdateCR()); }

void ActivityManager::OnDisable() { StopCoroutine(timerRoutine_); }

void ActivityManager::OnDestroy() { ReleaseInstance(); }

void ActivityManager::PrepareActivitiesDictionaries() {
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
int CountOf(const nlohmann::ordered_map<std::string, std::vector<std::string>>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : static_cast<int>(it->second.size());
}
}  // namespace

int ActivityManager::GetNumberActivities() const { return CountOf(pkActivities, activityIntelligence); }

int ActivityManager::GetNumberActivitiesBySlug(const std::string& inte) const { return CountOf(pkActivities, inte); }

int ActivityManager::GetNumberStoryBySlug(const std::string& slug) const { return CountOf(storiesIndex, slug); }

std::string ActivityManager::GetIntelligencePlayed() {
    const size_t first = activityToPlay.find('_');
    if (first == std::string::npos) return "";
    const size_t second = activityToPlay.find('_', first + 1);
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
    if (letters.size() >= 4) {
        const std::u16string pair = letters.substr(1, 2);
        if (pair == u"MA") return "MAT";
        if (pair == u"IE") return "INTER";
        if (pair == u"IA") return "INTRA";
    }
    return "";
}

void ActivityManager::ResetTimer() {
    timePlayingInMinutes = 0;
    timePlayingInSeconds = 0;
    timePlayed = 0;
    seconds = 0.0f;
    minutes = 0.0f;
    stopTimer = true;
}

void ActivityManager::CheckSeconds() {
    timePlayingInSeconds = static_cast<int>(seconds);
    if (seconds > 60.0f) {
        seconds = 0.0f;
        minutes += 1.0f;
        timePlayingInMinutes = static_cast<int>(minutes);
    }
}

engine::Routine ActivityManager::UpdateCR() {
    for (;;) {
        if (!stopTimer) {
            seconds += engine::Time::deltaTime() + 0.1f;
            CheckSeconds();
        }
        co_await engine::Wait::Seconds(0.1f);
    }
}

void ActivityManager::LoadIntelligenceData(const std::string& name, const std::string& child_id) {
    if (auto record = ChildProgressFiles::LoadIntelligenceData(name, child_id)) intelligenceData = std::move(*record);
}

}  // namespace vandoria
