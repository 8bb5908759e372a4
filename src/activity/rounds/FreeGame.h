#pragma once
// The free-game variant of the learning games: no option chain; the game plays, may record
// attempts and fill the bar, and at the end writes its score, which the finish view pays.
#include <string>

#include "engine/scene/Routine.h"

#include "activity/base/LearningActivity.h"
#include "util/assets/VFS.h"

namespace vandoria {

class FreeGame : public LearningActivity {
public:
    std::string activityCode;
    std::string intelligence;  // "MAT", "LIN", "MUS"
    bool setIsGame = true;
    bool setAddCoinsDirectly = true;
    bool loadActivityInfo = true;  // activity information and the attempt list
    bool forceEndedAttempts = false;
    bool timerAtStart = true;  // else the game calls BeginPlay when play begins
    int barRounds = 0;         // set at BeginPlay when more than 0
    std::vector<std::string> builtInLocations;
    std::vector<std::string> commonLocations;
    VFS vfs;

    // Called before the first update: the free-game start.
    void Start() override;
    // Play begins: the timer runs (unless it already did) and the bar is set.
    void BeginPlay();
    // The score is the coins paid; `delay` seconds later the finish view.
    void Finish(int score, float delay = 0.0f);

protected:
    // The game's own start, after the host's.
    virtual void StartGame() {}

private:
    engine::Routine FinishRoutine(float delay);
};

}  // namespace vandoria
