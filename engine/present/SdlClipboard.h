#pragma once
#include <string>

#include "engine/platform/Clipboard.h"

namespace engine {

// The desktop's clipboard through SDL, the engine's clipboard while a window is open.
class SdlClipboard : public Clipboard::Backend {
public:
    std::string GetText() override;
    void SetText(const std::string& text) override;
};

}  // namespace engine
