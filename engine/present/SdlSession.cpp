/*
 * Holds SDL subsystems and SDL_ttf for one owner, undoing a partial start if SDL_ttf fails.
 */
#include "engine/present/SdlSession.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

std::unique_ptr<SdlSession> SdlSession::Start(std::uint32_t subsystems, std::string* error) {
    if (subsystems && SDL_InitSubSystem(subsystems) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        if (error) *error = TTF_GetError();
        if (subsystems) SDL_QuitSubSystem(subsystems);
        return nullptr;
    }
    return std::unique_ptr<SdlSession>(new SdlSession(subsystems));
}

SdlSession::~SdlSession() {
    TTF_Quit();
    if (subsystems_) SDL_QuitSubSystem(subsystems_);
    // SDL counts subsystem users. Full shutdown waits until none is left, since an audio device or
    // microphone may still hold its own.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace engine
