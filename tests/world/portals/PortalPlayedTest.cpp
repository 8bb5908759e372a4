/*
 * Runs one table of cases through IsPortalPlayed, which decides from a portal's code, its world
 * and four progress entries whether the portal counts as played. The two helpers each fill one
 * source of an entry, back end or device, and leave the other at its default, so a row shows which
 * source settled the result.
 */
#include "world/portals/PortalPlayed.h"

#include <gtest/gtest.h>

using namespace vandoria;

namespace {

// The slug alone is not enough for a back-end record to count: with the portal's own slug,
// completeness 0.2 expects played and 0.0 expects unplayed.
LanguageProgress Backend(const std::string& lang, const std::string& slug, float completeness) {
    LanguageProgress p;
    p.lang = lang;
    IntelligenceDataChild d;
    LearningActivityData la;
    la.slug = slug;
    la.completeness = completeness;
    d.learningActivities.push_back(la);
    p.backend = d;
    return p;
}

// A device record carries just a name here, with no completeness, so its presence is what counts.
LanguageProgress Device(const std::string& lang, const std::string& name) {
    LanguageProgress p;
    p.lang = lang;
    IntelligenceData d;
    d.activities.emplace_back(name);
    p.device = d;
    return p;
}

TEST(PortalPlayed, BackEndProgressOrADeviceRecordInAnyLanguageMarksAPortalPlayed) {
    struct Case {
        const char* what;
        std::string code, world;
        std::array<LanguageProgress, 4> progress;
        bool played;
    };
    // Rows that list fewer than four entries leave the remaining ones default-initialized, like
    // these.
    const std::array<LanguageProgress, 4> none{};
    const Case cases[] = {
        {"nothing", "PK3_LLK_DRP", "LIN", none, false},
        {"back end with progress", "PK3_LLK_DRP", "LIN", {Backend("ES", "PK3_LLK_DRP", 0.2f)}, true},
        {"back end without progress", "PK3_LLK_DRP", "LIN", {Backend("EN", "PK3_LLK_DRP", 0.0f)}, false},
        {"started once in Arabic on the device",
         "PK3_LLK_DRP",
         "LIN",
         {LanguageProgress{"ES"}, LanguageProgress{"EN"}, Device("AR", "PK3_LLK_DRP")},
         true},
        {"another activity",
         "PK3_LLK_DRP",
         "LIN",
         {Backend("PT", "K_LLV_SPC", 1.0f), Device("EN", "K_LLV_SPC")},
         false},
        {"any runner level in the musical world", "K5_LML_RMN2", "MUS", {Backend("EN", "K5_LML_RMN1", 0.5f)}, true},
        {"a runner record on the device", "K5_LML_RMN1", "MUS", {Device("ES", "K5_LML_RMN2")}, true},
        {"runner levels elsewhere", "K5_LML_RMN2", "KIN", {Backend("EN", "K5_LML_RMN1", 0.5f)}, false},
        {"runner family without progress", "K5_LML_RMN2", "MUS", {Backend("EN", "K5_LML_RMN1", 0.0f)}, false},
        {"not of the runner family", "K5_LML_XMN", "MUS", {Backend("EN", "K5_LML_RMN1", 0.5f)}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPortalPlayed(c.code, c.world, c.progress), c.played) << c.what;
}

}  // namespace
