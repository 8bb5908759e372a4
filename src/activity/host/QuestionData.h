#pragma once
#include <string>

#include "backend/records/JsonRecord.h"

namespace vandoria {

// The counters of one question of a unique achievement card. The card file keeps
// questionConsidered, questionPlayed, attempts and success; the rest is recomputed.
struct QuestionData {
    int questionConsidered = 1;  // 1: counts in the card's percentage; 0: recorded only
    std::string questionPlayed;  // the question id as the mini-game reports it
    int attempts = 0;            // over all plays
    int success = 0;             // over all plays
    float rte = 0.0f;            // not stored: success / attempts x 100, at most 100
    int ach = 0;                 // not stored: 1 when rte is at least 50
    int atsObtained = 0;         // not stored: attempts of the current play
    int scsObtained = 0;         // not stored: successes of the current play

    QuestionData() = default;
    // A considered question with every counter at 0.
    explicit QuestionData(std::string question);

    // One more attempt, in total and in this play.
    void AddAttempt();
    // One more success, in total and in this play (nothing keeps it below the attempts).
    void AddSuccess();
    // rte and ach from the counters; a question without attempts has rate 0, and more
    // successes than attempts rate 100 (the counters stay as reported).
    void RefreshCalculations();
    // RefreshCalculations, then ach.
    int GetAchievement();
};
VANDORIA_JSON_RECORD(QuestionData, questionConsidered, questionPlayed, attempts, success)

}  // namespace vandoria
