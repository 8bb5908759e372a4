#pragma once
// Saves that failed, tried again in a later frame, at most once a second, until they succeed or
// the player ends. A save that fails schedules itself; the retry runs it again as it is.
#include <functional>
#include <string>

namespace engine {

class SaveRetry {
public:
    // `save` (true when it wrote) failed just now: run it again in a frame at least a second
    // from now. One retry waits per name; a newer one takes its place. Without a player
    // nothing is scheduled.
    static void Schedule(const std::string& name, std::function<bool()> save);
    // A retry waits under `name`.
    static bool Pending(const std::string& name);
};

}  // namespace engine
