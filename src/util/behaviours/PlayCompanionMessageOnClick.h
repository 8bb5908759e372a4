#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include "util/behaviours/NuvixMessageType.h"

namespace vandoria {

// A touch of the object makes the world companion say a line: the banner shows its text for
// the clip's length and 3 seconds more, and the companion says the clip. Nothing while the
// companion already speaks, or without one.
class PlayCompanionMessageOnClick : public engine::Behaviour {
public:
    NuvixMessageType messageType = NuvixMessageType::COMPANION;
    std::string id;        // the text's key
    std::string clipPath;  // a built-in clip; "{LANG}" becomes the language's code

    // Read back: the text and the clip taken at start.
    const std::string& message() const { return message_; }
    const engine::AudioClipPtr& clip() const { return clip_; }

    // Called before the first frame: reads the text and loads the clip.
    void Start() override;
    // A press on the collider, and its release (a touch when still on the collider).
    void OnMouseDown() override { pressed_ = true; }
    void OnMouseUp() override;

private:
    std::string message_;
    engine::AudioClipPtr clip_;
    bool pressed_ = false;
};

}  // namespace vandoria
