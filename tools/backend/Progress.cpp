/*
 * Works out progress from the account's kept attempts in three passes. The first tallies the
 * matching attempts per activity slug, the second turns each tally into performance and
 * completeness and adds these up per intelligence, and the third writes one entry per catalogue
 * intelligence. IntelligenceOfActivity supplies the key that joins activities to intelligences. No
 * result is stored, so each call counts the attempts afresh.
 */
#include "tools/backend/Progress.h"

#include <algorithm>
#include <map>

#include "tools/backend/JsonInput.h"

namespace backendserver {

namespace {

// Tallies of one activity. `right` never exceeds `answers`, which keeps performance between 0 and
// 1.
struct Played {
    long long plays = 0;
    long long completedPlays = 0;
    long long answers = 0;
    long long right = 0;
    long long seconds = 0;
};

}  // namespace

std::string Progress::IntelligenceOfActivity(const std::string& code) {
    const size_t first = code.find('_');
    if (first == std::string::npos) return "";
    const size_t second = code.find('_', first + 1);
    // Takes what lies between the first two underscores, or all after the first when there is no
    // second: "PK3_LLK_DRP" has them at 3 and 7, which gives "LLK".
    const std::string letters =
        code.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (letters.size() == 3) {
        switch (letters[1]) {
            case 'I': return letters[2] == 'E' ? "INTER" : letters[2] == 'A' ? "INTRA" : "";
            case 'K': return "KIN";
            case 'L': return letters[0] == 'L' ? "LIN" : letters[0] == 'M' ? "MAT" : "";
            case 'M': return "MUS";
            case 'N': return "NAT";
            case 'V': return "VIS";
            default: return "";
        }
    }
    // Longer parts go by their second and third letters: "MMAT" holds "MA" and gives "MAT", while
    // the three-letter "MMA" gives "MUS" above.
    if (letters.size() >= 4) {
        const std::string pair = letters.substr(1, 2);
        if (pair == "MA") return "MAT";
        if (pair == "IE") return "INTER";
        if (pair == "IA") return "INTRA";
    }
    return "";
}

Json Progress::ForChild(const Json& account, long long childId, const std::string& isoCode, const Content& content,
                        const Json& activityIds) {
    std::map<std::string, Played> bySlug;
    if (const Json* attempts = Array(account, "attempts")) {
        for (const auto& a : *attempts) {
            const Json* child = Object(a, "child");
            if (!child || Number(*child, "childId", -1) != childId) continue;
            if (Text(a, "languageIsoCode") != isoCode) continue;
            Played& p = bySlug[Text(a, "learningActivitySlug")];
            ++p.plays;
            if (Flag(a, "completed")) ++p.completedPlays;
            // A negative duration counts as 0, so it cannot reduce the time played.
            p.seconds += std::max(0LL, Number(a, "duration"));
            if (const Json* answers = Array(a, "conceptAttempts")) {
                for (const auto& answer : *answers) {
                    ++p.answers;
                    if (Flag(answer, "success")) ++p.right;
                }
            }
        }
    }

    struct Sum {
        double completeness = 0;
        double performance = 0;
        long long count = 0;
        long long seconds = 0;
    };
    std::map<std::string, Sum> byIntelligence;
    Json activities = Json::array();
    for (const auto& [slug, p] : bySlug) {
        const std::string key = IntelligenceOfActivity(slug);
        const Json* base = content.IntelligenceBySlug(key);
        const double performance = p.answers ? static_cast<double>(p.right) / static_cast<double>(p.answers) : 0.0;
        // With 3 right answers out of 4, performance is 0.75 and completeness 0.375 until one
        // finished play makes it 1. No answers give a performance of 0 instead of a division by
        // zero.
        const double completeness = p.completedPlays ? 1.0 : performance / 2;
        long long id = 0;
        // On a const object operator[] must not meet a missing key, so contains is asked first. An
        // activity without an id is listed with 0.
        if (activityIds.is_object() && activityIds.contains(slug) && activityIds[slug].is_number_integer())
            id = activityIds[slug].get<long long>();
        activities.push_back(
            {{"learningActivityId", id},
             {"slug", slug},
             {"intelligence", {{"intelligenceId", base ? Number(*base, "intelligenceId") : 0}, {"slug", key}}},
             {"performance", performance},
             {"completeness", completeness},
             {"timePlayed", p.seconds},
             {"completed", p.completedPlays}});
        // Sums under a key that the catalogue lacks are not read below, though the activity itself
        // is still listed.
        Sum& s = byIntelligence[key];
        s.completeness += completeness;
        s.performance += performance;
        ++s.count;
        s.seconds += p.seconds;
    }

    Json language = Json::object();
    for (const auto& l : content.languages)
        if (Text(l, "isoCode") == isoCode) language = l;
    Json intelligences = Json::array();
    for (const auto& base : content.intelligences) {
        Json entry = base;
        const Sum s = byIntelligence.count(Text(base, "slug")) ? byIntelligence[Text(base, "slug")] : Sum{};
        // At least 1, so a catalogue count of 0 cannot cause a division by zero. Activities with
        // completeness 1 and 0.375 out of 5 give 1.375 / 5 = 0.275; performance is averaged over
        // the played ones alone.
        const double outOf = static_cast<double>(std::max(1LL, Number(base, "learningActivityCount", 1)));
        entry["language"] = language;
        entry["completeness"] = std::min(1.0, s.completeness / outOf);
        entry["performance"] = s.count ? s.performance / static_cast<double>(s.count) : 0.0;
        // Replaces the catalogue's total, copied from `base`, with the number of activities
        // played.
        entry["learningActivityCount"] = s.count;
        entry["timePlayed"] = s.seconds;
        intelligences.push_back(std::move(entry));
    }
    return {{"intelligences", intelligences}, {"learningActivities", activities}};
}

}  // namespace backendserver
