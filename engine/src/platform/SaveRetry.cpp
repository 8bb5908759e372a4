/*
 * Keeps failed saves by name and tries them again from the player's Update phase, at least a
 * second apart, until they succeed.
 */
#include "engine/platform/SaveRetry.h"

#include <map>
#include <utility>

#include "engine/scene/Player.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

constexpr float kInterval = 1.0f;  // seconds between two tries of one save

struct Waiting {
    std::function<bool()> save;
    float lastTry = 0.0f;
};

struct RetryService : PlayerService {
    std::map<std::string, Waiting> waiting;
    // Negative until the first Schedule adds the hook, which keeps later calls from adding
    // another.
    int hook = -1;

    void Run() {
        const float now = Time::realtimeSinceStartup();
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (now - it->second.lastTry < kInterval) {
                ++it;
                continue;
            }
            // Out of the list before it runs: a failure schedules it again itself.
            std::function<bool()> save = std::move(it->second.save);
            // Copied because erasing the entry destroys its key.
            const std::string name = it->first;
            it = waiting.erase(it);
            // If the save scheduled itself again while failing, as preferences do, that newer
            // entry is kept.
            if (!save() && !waiting.count(name)) waiting[name] = {std::move(save), now};
            // The save may have changed the map, so the place is found again by name, past any
            // entry it just put back.
            it = waiting.upper_bound(name);
        }
    }
};

}  // namespace

void SaveRetry::Schedule(const std::string& name, std::function<bool()> save) {
    Player* player = Player::TryCurrent();
    if (!player || !save) return;
    auto& service = player->Service<RetryService>();
    // A second save under the same name replaces the first and restarts its wait.
    service.waiting[name] = {std::move(save), Time::realtimeSinceStartup()};
    if (service.hook < 0) service.hook = player->AddHook(FramePhase::Update, [&service] { service.Run(); });
}

bool SaveRetry::Pending(const std::string& name) {
    Player* player = Player::TryCurrent();
    if (!player) return false;
    auto* service = player->TryService<RetryService>();
    return service && service->waiting.count(name) > 0;
}

}  // namespace engine
