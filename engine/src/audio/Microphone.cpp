/*
 * Records from a capture backend into an audio clip in step with game time. Start opens the
 * backend and sets up the recording; from then on Feed runs each frame, reads the samples due and
 * writes them at the record position, until Stop is called or a clip that does not loop is full.
 * The service holds one recording at a time, and its clip is shared with the caller, who can play
 * it while it is being written.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {
// A clip of more than ten minutes, or a rate beyond 192 kHz, is refused.
constexpr int kMaxSeconds = 600;
// Together the limits keep lengthSec * frequency within an int: 600 * 192000 is 115,200,000.
constexpr int kMaxRate = 192000;
}  // namespace

MicrophoneService::MicrophoneService() : player_(&Player::Current()) {
    capture = std::make_unique<NoMicrophone>();
    // Before the audio service advances the sources, so a source playing the clip finds
    // this frame's samples written.
    hook_ = player_->AddHook(
        FramePhase::Update, [this] { Feed(Time::deltaTime()); }, HookOrder::First);
}

// The backend is closed first, and the hook is removed because it captures `this`.
MicrophoneService::~MicrophoneService() {
    Stop();
    player_->RemoveHook(hook_);
}

MicrophoneService& MicrophoneService::Get() { return Player::Current().Service<MicrophoneService>(); }

// An empty name means the first device; an empty result means there is no such device.
std::string MicrophoneService::Resolve(const std::string& device) const {
    const std::vector<std::string> names = capture->Devices();
    if (names.empty()) return {};
    if (device.empty()) return names.front();
    return std::find(names.begin(), names.end(), device) != names.end() ? device : std::string();
}

// Destroys the Recording, so references into it end here; the clip lives on for whoever shares it.
void MicrophoneService::Stop() {
    if (!recording) return;
    capture->Close();
    recording.reset();
}

void MicrophoneService::Feed(float dt) {
    if (!recording || !(dt > 0)) return;
    Recording& r = *recording;
    // The fraction of a sample is carried over so the recording does not drift: 0.016 s at 44100
    // Hz is 705.6 samples, so 705 are read and 0.6 is kept, and the next frame comes to 706.2.
    const double exact = static_cast<double>(dt) * r.clip->frequency + r.carry;
    const int wanted = static_cast<int>(exact);
    r.carry = exact - wanted;
    read_.clear();
    // What follows goes by the number of samples actually delivered, which may differ from
    // `wanted`.
    capture->Read(read_, wanted);
    const int n = r.clip->samples;
    size_t at = 0;
    // Written in at most two runs per lap of the clip; a read longer than the clip keeps
    // its last clip's worth.
    if (r.loop && read_.size() > static_cast<size_t>(n)) {
        // With a clip of 1000, position 200 and 2500 samples read, 1500 are skipped and the
        // position becomes 1700 % 1000 = 700. The last 1000 then go in as 300 up to the end and
        // 700 from the start.
        const size_t skip = read_.size() - n;
        r.position = static_cast<int>((r.position + skip) % n);
        at = skip;
    }
    std::vector<float> run;
    // `recording` is tested again because Stop, called below when the clip is full, destroys what
    // `r` refers to.
    while (at < read_.size() && recording) {
        const size_t room = static_cast<size_t>(n - r.position);
        const size_t count = std::min(room, read_.size() - at);
        run.assign(read_.begin() + static_cast<long>(at), read_.begin() + static_cast<long>(at + count));
        r.clip->SetData(run, r.position);
        at += count;
        r.position += static_cast<int>(count);
        if (r.position >= n) {
            if (r.loop) {
                r.position = 0;
            } else {
                // Logged before Stop, while the device name still exists.
                Debug::Log("[mic] recording of " + r.device + " ended: the clip is full");
                Stop();
            }
        }
    }
}

std::vector<std::string> Microphone::devices() { return MicrophoneService::Get().capture->Devices(); }

AudioClipPtr Microphone::Start(const std::string& device, bool loop, int lengthSec, int frequency) {
    MicrophoneService& m = MicrophoneService::Get();
    if (lengthSec <= 0 || lengthSec > kMaxSeconds || frequency <= 0 || frequency > kMaxRate) {
        Debug::LogWarning("[mic] no recording of " + std::to_string(lengthSec) + " s at " + std::to_string(frequency) +
                          " Hz");
        return nullptr;
    }
    const std::string name = m.Resolve(device);
    if (name.empty()) {
        Debug::LogWarning(device.empty() ? std::string("[mic] no microphone")
                                         : "[mic] no microphone named '" + device + "'");
        return nullptr;
    }
    // An earlier recording ends here even if the new one then fails to open; a refused length,
    // rate or device name returns above and leaves it running.
    m.Stop();
    std::string error;
    if (!m.capture->Open(name, frequency, &error)) {
        Debug::LogWarning("[mic] " + name + " does not record: " + error);
        return nullptr;
    }
    auto r = std::make_unique<MicrophoneService::Recording>();
    r->device = name;
    r->loop = loop;
    r->clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);
    m.recording = std::move(r);
    return m.recording->clip;
}

namespace {
// Null means no recording matches. TryService is used so that merely asking does not create the
// service.
MicrophoneService::Recording* RecordingOf(const std::string& device) {
    MicrophoneService* m = Player::Current().TryService<MicrophoneService>();
    if (!m || !m->recording) return nullptr;
    if (!device.empty() && device != m->recording->device) return nullptr;
    // An empty name stands for the first device, so a recording on another device is not found
    // under it.
    if (device.empty() && m->Resolve("") != m->recording->device) return nullptr;
    return m->recording.get();
}
}  // namespace

void Microphone::End(const std::string& device) {
    if (RecordingOf(device)) MicrophoneService::Get().Stop();
}

bool Microphone::IsRecording(const std::string& device) { return RecordingOf(device) != nullptr; }

// Gives 0 both when nothing is recording and at the start of the clip; IsRecording tells them
// apart.
int Microphone::GetPosition(const std::string& device) {
    auto* r = RecordingOf(device);
    return r ? r->position : 0;
}

void Microphone::SetCapture(std::unique_ptr<MicrophoneCapture> capture) {
    MicrophoneService& m = MicrophoneService::Get();
    m.Stop();
    m.capture = capture ? std::move(capture) : std::make_unique<NoMicrophone>();
    m.captureSet = true;
}

bool Microphone::HasCapture() {
    auto* m = Player::Current().TryService<MicrophoneService>();
    return m && m->captureSet;
}

}  // namespace engine
