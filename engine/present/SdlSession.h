#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// SDL subsystems (and SDL_ttf) started for the life of the object.
class SdlSession {
public:
    // Starts `subsystems` (SDL_INIT_* flags, 0 for none) and SDL_ttf; null with the reason
    // in `error` when they cannot start.
    static std::unique_ptr<SdlSession> Start(std::uint32_t subsystems, std::string* error = nullptr);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

private:
    explicit SdlSession(std::uint32_t subsystems) : subsystems_(subsystems) {}
    std::uint32_t subsystems_;
};

}  // namespace engine
