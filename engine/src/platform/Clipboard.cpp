/*
 * Reads and writes copied text through an installed backend or, without one, through a buffer held
 * by the current player.
 */
#include "engine/platform/Clipboard.h"

#include "engine/core/StaticReset.h"
#include "engine/scene/Player.h"

namespace engine {

namespace {
struct State {
    std::shared_ptr<Clipboard::Backend> backend;
};
State& state() { return StaticReset::Of<State>(); }

// The headless copy buffer: it ends with the player, as every engine state does.
struct MemoryClipboard : PlayerService {
    std::string text;
};
}  // namespace

std::string Clipboard::GetText() {
    if (Backend* b = backend()) return b->GetText();
    Player* p = Player::TryCurrent();
    if (!p) return {};
    // Reading does not create the buffer; before the first SetText the answer is empty text.
    auto* memory = p->TryService<MemoryClipboard>();
    return memory ? memory->text : std::string();
}

void Clipboard::SetText(const std::string& text) {
    if (Backend* b = backend()) return b->SetText(text);
    // With neither a backend nor a current player, the text is dropped.
    if (Player* p = Player::TryCurrent()) p->Service<MemoryClipboard>().text = text;
}

// Passing null brings the player's buffer back into use.
void Clipboard::SetBackend(std::shared_ptr<Backend> backend) { state().backend = std::move(backend); }

Clipboard::Backend* Clipboard::backend() { return state().backend.get(); }

}  // namespace engine
