#pragma once
// Coins earned in the world, gathered into batches for the back end. A batch is queued
// offline (OfflineLogs) before it is sent and leaves the queue once the back end took it,
// so no coin is ever dropped, whatever becomes of the request.
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "backend/records/ChildCoinDTO.h"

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
    // (or with child id 0) nothing is sent and the coins stay accumulated. The batch joins the
    // offline queue first and leaves it on success; anything else (41 included) keeps it there
    // for the replay, 41 also showing the expired-session window. Without a children service
    // the batch only waits in the queue. The batch carries a key of its own (kept with it in
    // the queue), under which the replay sends it again.
    static void RefreshCoinsBackend(int coins);

    // The coins accumulated below a batch join the offline queue for the current child (the
    // game closing, the service going), so the replay sends them; nothing without a child.
    static void QueueAccumulated();

private:
    static engine::Routine Send(engine::Behaviour& owner, ChildCoinDTO batch, std::string key);
};

}  // namespace vandoria
