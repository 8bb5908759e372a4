/*
 * Parses the card catalogue and answers question-count look-ups from it. GetCardsInfoActivity
 * finds the line of an activity code and hands the text after the bar to ParseDefinitions, which
 * splits it at semicolons and sends entries with a colon to ParseComposed and the others to
 * ParseUnique. The helpers pass views into the loaded text, while the resulting definitions own
 * their strings and can outlive it. One malformed entry rejects the whole line. GetTotalQuestions
 * keeps the last list in shared state and rebuilds it when the activity code changes.
 */
#include "activity/cards/AchievementCardInfo.h"

#include <charconv>
#include <sstream>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

#include "activity/host/ActivityManager.h"

namespace vandoria {

namespace {

// The result views the same characters as s, so it is valid just as long as they are. Blank text
// gives an empty view.
std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r\n";
    const size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// Empty pieces are kept: "a;;b" gives three pieces and an empty text gives one. ParseDefinitions
// relies on this to reject a doubled or trailing semicolon.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        out.push_back(Trim(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Succeeds only if the whole trimmed text is a number, so "3x" fails. By then out may already have
// been written, so it counts only after a true result.
bool ParseInt(std::string_view s, int& out) {
    s = Trim(s);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// "ID (n)" or "ID + S1 S2 ... (n)": one or more unique cards, appended to `out`.
bool ParseUnique(std::string_view text, std::vector<CardInfo>& out) {
    const size_t open = text.rfind('(');
    if (open == std::string_view::npos || text.back() != ')') return false;
    int count = 0;
    // The length leaves out both brackets: in "U1 (12)" open is 3 and the size is 7, so 2
    // characters are read from index 4.
    if (!ParseInt(text.substr(open + 1, text.size() - open - 2), count)) return false;
    const std::vector<std::string> words = Words(text.substr(0, open));
    if (words.empty() || words[0][0] != 'U') return false;
    if (words.size() == 1) {
        out.emplace_back(words[0], count);
        return true;
    }
    if (words[1] != "+" || words.size() < 3) return false;
    // Each word after the plus is joined to the first one: "U1 + A B (4)" gives U1A and U1B with 4
    // questions each.
    for (size_t i = 2; i < words.size(); ++i) out.emplace_back(words[0] + words[i], count);
    return true;
}

// "ID (general, count n): members".
bool ParseComposed(std::string_view head, std::string_view members, std::vector<CardInfo>& out) {
    std::string id;
    bool general = false;
    // Optional, so that a written count of 0 differs from no count at all.
    std::optional<int> count;
    const size_t open = head.find('(');
    if (open == std::string_view::npos) {
        id = std::string(Trim(head));
    } else {
        if (head.back() != ')') return false;
        id = std::string(Trim(head.substr(0, open)));
        for (std::string_view attr : Split(head.substr(open + 1, head.size() - open - 2), ',')) {
            int n = 0;
            if (attr == "general")
                general = true;
            else if (attr.starts_with("count ") && ParseInt(attr.substr(6), n))
                count = n;
            else
                return false;
        }
    }
    if (id.empty() || id[0] != 'C' || id.find(' ') != std::string::npos) return false;

    constexpr std::string_view byIdOnly = "by id only ";
    // The prefix ends in a space and members arrives trimmed, so the bare words without ids fail
    // this test and are then refused by ParseUnique.
    if (members.starts_with(byIdOnly)) {
        std::vector<std::string> ids;
        for (std::string_view m : Split(members.substr(byIdOnly.size()), ',')) {
            if (m.empty() || m.find(' ') != std::string_view::npos) return false;
            ids.emplace_back(m);
        }
        const int n = count.value_or(static_cast<int>(ids.size()));
        out.emplace_back(id, n, std::move(ids), general);
        return true;
    }
    std::vector<CardInfo> participants;
    for (std::string_view m : Split(members, ','))
        if (!ParseUnique(m, participants)) return false;
    // Without a written count the card counts its participants after expansion: "U1 + A B (4), U2
    // (3)" makes 3, not 2.
    if (count) {
        CardInfo card(id, *count, std::move(participants));
        card.generalCard = general;
        out.push_back(std::move(card));
    } else {
        out.emplace_back(id, std::move(participants), general);
    }
    return true;
}

bool ParseDefinitions(std::string_view line, std::vector<CardInfo>& out) {
    for (std::string_view entry : Split(line, ';')) {
        if (entry.empty()) return false;
        const size_t colon = entry.find(':');
        const bool ok = colon == std::string_view::npos
                            ? ParseUnique(entry, out)
                            : ParseComposed(Trim(entry.substr(0, colon)), Trim(entry.substr(colon + 1)), out);
        if (!ok) return false;
    }
    return !out.empty();
}

}  // namespace

std::optional<std::vector<CardInfo>> AchievementCardInfo::GetCardsInfoActivity(const std::string& act) {
    auto catalogue = engine::Resources::LoadText(CATALOGUE_PATH);
    if (!catalogue) {
        engine::Debug::LogError(std::string("<ac> - Card catalogue missing: ") + CATALOGUE_PATH);
    } else {
        std::string_view text = catalogue->text;
        for (std::string_view line : Split(text, '\n')) {
            if (line.empty() || line[0] == '#') continue;
            const size_t bar = line.find('|');
            if (bar == std::string_view::npos || Trim(line.substr(0, bar)) != act) continue;
            std::vector<CardInfo> cards;
            // The first line with the code settles the search even when it cannot be read; a
            // half-filled list is then dropped.
            if (ParseDefinitions(Trim(line.substr(bar + 1)), cards)) return cards;
            engine::Debug::LogError("<ac> - Card catalogue entry unreadable: " + act);
            return std::nullopt;
        }
    }
    engine::Debug::LogWarning("<ac> - AC NOT FOUND");
    return std::nullopt;
}

int AchievementCardInfo::GetTotalQuestions(const std::string& namecard) {
    const std::string& act = ActivityManager::activityToPlay;
    // A code without cards is cached as an empty list, so repeated look-ups do not load the
    // catalogue again until the code changes.
    if (!cardsInfoActivity || *cardsInfoActivity != act) {
        cardsInfo = GetCardsInfoActivity(act).value_or(std::vector<CardInfo>{});
        cardsInfoActivity = act;
    }
    for (const CardInfo& card : cardsInfo) {
        if (card.type == "C") {
            if (card.id == namecard) return card.questionsInCard;
            for (const CardInfo& p : card.participantCards)
                if (p.id == namecard) return p.questionsInCard;
        } else if (card.type == "U" && card.id == namecard) {
            return card.questionsInCard;
        }
    }
    engine::Debug::Log("<ac> - Card [" + namecard + "] not found, review set");
    return 0;
}

}  // namespace vandoria
