// The host's achievement-card operations: the answers a game reports as card options,
// the card look-ups, and the save of the activity's cards.
#include <algorithm>

#include "engine/core/Debug.h"

#include "activity/cards/AchievementCardsFile.h"
#include "activity/host/ActivityManager.h"
#include "util/text/TextUtils.h"

namespace vandoria {

using engine::Debug;

// Passes the real answer through: an existing question gains an attempt, and a success too when
// correct is true.
void ActivityManager::SetOptionInCard(bool correct, const std::string& idCard, const std::string& question, bool join) {
    RecordOption(OptionKind::Both, correct, idCard, question, join);
}

void ActivityManager::SetOptionInCardOnlySuccess(const std::string& idCard, const std::string& question, bool join) {
    RecordOption(OptionKind::OnlySuccess, true, idCard, question, join);
}

// Passing false matters when the question is new to the card: AddUniqueCard then stores 1 attempt
// and 0 successes.
void ActivityManager::SetOptionInCardOnlyAttempt(const std::string& idCard, const std::string& question, bool join) {
    RecordOption(OptionKind::OnlyAttempt, false, idCard, question, join);
}

// Finds the card, updates or appends the question's counters, then recomputes the percentages. The
// looked-up card stays in uniqueCard, which AddUniqueCard relies on.
void ActivityManager::RecordOption(OptionKind kind, bool correct, const std::string& idCard,
                                   const std::string& question, bool join) {
    // Joining affects only the card look-up: idCard "UAC_" with question "A1" looks for "UAC_A1",
    // while the question inside that card is still keyed "A1".
    const std::string id = join ? idCard + question : idCard;
    if (kind == OptionKind::Both) Debug::Log("<activitymanager><ac> = SetOptionInCard: [" + id + "]");
    // Set before the early returns, so an answer that ends up unrecorded still marks the activity
    // as played.
    playQuestionInActivity = true;
    // Answers on composed cards are not recorded.
    if (id.empty() || id[0] != 'U') return;

    // A failed look-up leaves uniqueCard null; the next look-up puts a new ACUnique there before
    // comparing ids.
    uniqueCard = GetUniqueAchievementCard(id);
    if (!uniqueCard) {
        Debug::LogError("<ac> - Unique card NOT FOUND in manager, review definition " + id);
        return;
    }
    auto& questions = uniqueCard->questionsCard;
    auto entry = std::ranges::find(questions, question, &QuestionData::questionPlayed);
    if (entry != questions.end()) {
        if (kind != OptionKind::OnlySuccess) entry->AddAttempt();
        if (kind == OptionKind::OnlySuccess || (kind == OptionKind::Both && correct)) entry->AddSuccess();
        entry->RefreshCalculations();
        // One-shot flag: it excludes only the next question recorded, then clears itself. The
        // early returns above leave it set.
        if (questionDataNotConsider) {
            entry->questionConsidered = 0;
            questionDataNotConsider = false;
        }
    } else {
        // A new question starts with one attempt whatever the kind, so a success-only report gives
        // 1 attempt, 1 success and a rate of 100.
        AddUniqueCard(question, correct, CHANGE_IN_AC::BOTH);
    }
    uniqueCard->ProcessUniqueAchievementPercentage();
    if (haveComposed) ACComposed::ProcessComposedAchievementPercentage();
}

// Tries the current card first, then the list, where the first matching id wins. The result is
// shared with the holder, so changes to it show there too.
std::shared_ptr<ACUnique> ActivityManager::GetUniqueAchievementCard(const std::string& id) {
    Debug::LogWarning("<activitymanager><ac> = GetUniqueAchievementCard: " + id);
    if (!uniqueCard) uniqueCard = std::make_shared<ACUnique>();
    if (id == uniqueCard->id) return uniqueCard;
    for (const auto& card : cardsUnique)
        if (card && card->id == id) return card;
    Debug::LogError("<ac> - Unique Card [" + id + "] go NULL, review set");
    return nullptr;
}

void ActivityManager::AddUniqueCard(const std::string& question, bool correct, CHANGE_IN_AC change) {
    Debug::Log("<ac> - Question Added: " + question);
    if (question.empty()) {
        Debug::LogError("<ac> NULL qtn");
        return;
    }
    // The question goes to whichever card uniqueCard holds, so the look-up has to come first.
    if (!uniqueCard) return;
    QuestionData entry(question);
    entry.AddAttempt();
    if (change == CHANGE_IN_AC::BOTH && correct) entry.AddSuccess();
    entry.RefreshCalculations();
    if (questionDataNotConsider) {
        entry.questionConsidered = 0;
        questionDataNotConsider = false;
    }
    uniqueCard->questionsCard.push_back(std::move(entry));
}

// Only ids starting with 'U' are looked up; others, the empty id and a missing card give 0. The
// card found goes into uac, not uniqueCard, so the card being recorded is not switched.
float ActivityManager::GetPercentageOfAchievementCard(const std::string& slugAC) {
    float result = 0.0f;
    if (!slugAC.empty() && slugAC[0] == 'U') {
        uac = GetUniqueAchievementCard(slugAC);
        if (uac) result = uac->achievementPercentage;
    } else {
        Debug::LogWarning("<activitymanage> - AC not found");
    }
    Debug::LogWarning("<activitymanage> = GetPercentageOfAchievementCard() " + slugAC + " " +
                      TextUtils::FloatText(result));
    return result;
}

void ActivityManager::SaveAchievementsCardsActivity() {
    Debug::LogWarning("<activitymanager> = SaveAchievementsCardsActivity()");
    AchievementCardsFile::SaveAchievementsCardsData(CurrentChildId(), activityToPlay);
}

// Raises this play's attempts to its successes when they lag: 2 attempts and 3 successes become 3
// and 3. The totals, from which the rate is computed, are not touched.
void ActivityManager::ReviewQuestionData(QuestionData& qd) {
    if (qd.atsObtained >= qd.scsObtained) {
        Debug::Log("<activitymanager><log> - QuestionDataLog - Correct - " + qd.questionPlayed +
                   " Ats: " + std::to_string(qd.atsObtained) + " Scs:" + std::to_string(qd.scsObtained));
        return;
    }
    Debug::LogWarning("<activitymanager><log> - ReviewQuestionData() - Success > Attempts");
    qd.atsObtained = qd.scsObtained;
}

}  // namespace vandoria
