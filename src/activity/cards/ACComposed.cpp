/*
 * Walks the host's composed cards depth first and writes each one's percentage in place. The
 * recursion follows members whose id starts with C; members starting with U are read from the
 * host's unique cards, so those percentages must be up to date before the call. A list of marks
 * parallel to the cards keeps a card from being computed twice and ends cycles.
 */
#include "activity/cards/ACComposed.h"

#include <functional>
#include <vector>

#include "engine/core/Debug.h"

#include "activity/host/ActivityManager.h"
#include "util/text/TextUtils.h"

namespace vandoria {

void ACComposed::ProcessComposedAchievementPercentage() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    const auto& cards = host->cardsComposed;
    enum class Mark : char { Todo, InProgress, Done };
    std::vector<Mark> marks(cards.size(), Mark::Todo);
    // Composed members are computed before the cards holding them; a member met again
    // through a cycle of ids keeps its previous value.
    std::function<void(size_t)> compute = [&](size_t i) {
        if (marks[i] != Mark::Todo) return;
        // Set before the members are visited, or two cards holding each other would recurse
        // without end. If A and B hold each other and A starts, B adds A's old percentage and A
        // then adds B's new one.
        marks[i] = Mark::InProgress;
        const auto& card = cards[i];
        if (!card) {
            marks[i] = Mark::Done;
            return;
        }
        for (const std::string& member : card->cardsId)
            if (!member.empty() && member[0] == 'C')
                for (size_t j = 0; j < cards.size(); ++j)
                    if (cards[j] && cards[j]->id == member) compute(j);

        engine::Debug::Log("<ac> = ProcessComposedAchievementPercentage() - Card Composed ID " + card->id);
        const size_t n = card->cardsId.size();
        float sum = 0.0f;
        for (const std::string& member : card->cardsId) {
            if (!member.empty() && member[0] == 'C') {
                for (const auto& other : cards)
                    if (other && other->id == member) sum += other->achievementPercentage;
            } else if (!member.empty() && member[0] == 'U') {
                for (const auto& unique : host->cardsUnique) {
                    if (unique && unique->id == member) {
                        sum += unique->achievementPercentage;
                        break;
                    }
                }
            } else {
                engine::Debug::LogError("<ac> - Problem with id of card is not U or C, review id definition.");
            }
        }
        // The divisor is the number of ids: members at 50 and 100 plus one id the host lacks give
        // 150 / 3 = 50. A card without members gets 0 instead of a division by zero.
        card->achievementPercentage = n == 0 ? 0.0f : sum / static_cast<float>(n);
        engine::Debug::LogWarning("<ac> = FINAL PROGRESS FOR " + card->id + " Sum: " + TextUtils::FloatText(sum) +
                                  " Count: " + std::to_string(n) +
                                  " aP: " + TextUtils::FloatText(card->achievementPercentage));
        marks[i] = Mark::Done;
    };
    for (size_t i = 0; i < cards.size(); ++i) compute(i);
}

}  // namespace vandoria
