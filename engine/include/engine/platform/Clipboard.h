#pragma once
#include <memory>
#include <string>

namespace engine {

// The system's copy buffer. With a window the presenter sets the desktop's clipboard as its
// backend; headless the text is kept in memory, one per player.
class Clipboard {
public:
    // Where the text goes when a window exists.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual std::string GetText() = 0;
        virtual void SetText(const std::string& text) = 0;
    };

    // The text last copied; empty when there is none.
    static std::string GetText();
    static void SetText(const std::string& text);
    // Null goes back to the in-memory text.
    static void SetBackend(std::shared_ptr<Backend> backend);
    static Backend* backend();
};

}  // namespace engine
