#pragma once
// Coins earned in the world, gathered into batches for the back end. A batch the back end
// did not take goes to the offline coin queue (OfflineLogs), so no coin is ever dropped.
#include "engine/core/StaticReset.h"

namespace vandoria {

class CoinBatches {
public:
    static inline int COINS_ACCUMULATED_LIMIT = 5;

    struct State {
        int coinsAccumulated = 0;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // Coins earned in the world and not yet sent.
    static inline int& coinsAccumulated = state().coinsAccumulated;

    static bool HaveCoinsAccumulated() { return coinsAccumulated > 0; }
    // Sends the accumulated coins once they reach COINS_ACCUMULATED_LIMIT.
    static void ReviewCoinsAccumulated();
    // Sends `coins` (the accumulated ones) for the current child or student. Without a child
    // (or with child id 0) nothing is sent and the coins stay accumulated. A batch answered
    // with anything but success, 41 included, is queued offline; 41 also shows the
    // expired-session window. Without a children service the batch is queued at once.
    static void RefreshCoinsBackend(int coins);
};

}  // namespace vandoria
