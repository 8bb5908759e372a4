#include "engine/present/SdlClipboard.h"

#include <SDL.h>

#include "engine/core/Debug.h"

namespace engine {

std::string SdlClipboard::GetText() {
    char* text = SDL_GetClipboardText();  // an empty string (never null) when there is none
    if (!text) return {};
    std::string out(text);
    SDL_free(text);
    return out;
}

void SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Debug::LogWarning(std::string("[present] clipboard not set: ") + SDL_GetError());
}

}  // namespace engine
