#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MicrophoneCapture.h"
#include "engine/scene/Player.h"

namespace engine {

// Recording into a clip. The current player's capture (none until one is set) is read once
// a frame, at the start of the Update hooks, before the sources advance.
class Microphone {
public:
    // The devices of the capture; the first is the default.
    static std::vector<std::string> devices();
    // Starts recording `device` ("" is the default one) into a new mono clip of
    // `lengthSec` seconds at `frequency`: filled as a ring when `loop`, else recording ends
    // when it is full. Null, with a log line, when there is no device, no device of that
    // name, or it cannot be opened (no permission). A device that records is started over.
    static AudioClipPtr Start(const std::string& device, bool loop, int lengthSec, int frequency);
    static void End(const std::string& device);
    static bool IsRecording(const std::string& device);
    // The frame of the clip the next sample goes to; 0 when not recording.
    static int GetPosition(const std::string& device);

    // The current player's capture (replacing and closing the one before).
    static void SetCapture(std::unique_ptr<MicrophoneCapture> capture);
    static bool HasCapture();
};

// The player's microphone state behind Microphone.
class MicrophoneService : public PlayerService {
public:
    MicrophoneService();
    ~MicrophoneService() override;
    static MicrophoneService& Get();

    // Reads the capture for the frame's game time and writes it into the clip.
    void Feed(float dt);

    std::unique_ptr<MicrophoneCapture> capture;
    bool captureSet = false;  // set by SetCapture (else no microphone)
    struct Recording {
        std::string device;  // the device's own name
        AudioClipPtr clip;
        bool loop = false;
        int position = 0;
        double carry = 0;
    };
    std::unique_ptr<Recording> recording;
    // Resolves "" to the default device; empty when there is none of that name.
    std::string Resolve(const std::string& device) const;
    void Stop();

private:
    Player* player_;
    int hook_ = 0;
    std::vector<float> read_;
};

}  // namespace engine
