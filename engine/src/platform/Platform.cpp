// Platform: device facts and permissions kept as settings of the current player.
#include "engine/platform/Platform.h"

#include <vector>

#include "engine/scene/Player.h"

namespace engine {

namespace {
// Creating the service hooks Pump into the player's Update phase, which is where waiting requests
// get their answers.
struct PlatformSettings : PlayerService {
    PlatformSettings() : player(&Player::Current()) {
        hook = player->AddHook(FramePhase::Update, [this] { Pump(); });
    }
    // Goes through the stored player, since another one may be current by now. The hook captures
    // this object and must not outlive it.
    ~PlatformSettings() override { player->RemoveHook(hook); }

    struct PendingCheck {
        std::shared_ptr<ARAvailabilityCheck> op;
        int framesLeft;
    };

    void Pump() {
        // The list is moved out first, so a completion handler that starts a new check adds to a
        // fresh list and not to the one being walked.
        auto checks = std::move(arChecks);
        arChecks.clear();
        for (auto& c : checks) {
            // With the default of 2 frames, the first Pump lowers the count to 1 and keeps the
            // check; the second reaches 0 and answers it.
            if (--c.framesLeft > 0) {
                arChecks.push_back(std::move(c));
                continue;
            }
            // The answer is read now, not when the check began, so a SetARAvailability made during
            // the wait counts. Both states are set before Complete, so handlers see them.
            c.op->state = arAvailability;
            arSession = arAvailability;
            c.op->Complete();
        }
        // Taken after the AR checks, so a token requested by one of their handlers is still
        // answered in this pass. An empty token means failure.
        auto requests = std::move(pushRequests);
        pushRequests.clear();
        for (auto& r : requests) {
            r->succeeded = !pushToken.empty();
            r->token = pushToken;
            r->Complete();
        }
    }

    Player* player;
    int hook = 0;
    ARAvailability arAvailability = ARAvailability::Unsupported;
    // None until a check starts, CheckingAvailability while it waits, then the answer.
    ARAvailability arSession = ARAvailability::None;
    int arCheckFrames = 2;
    std::vector<PendingCheck> arChecks;
    std::string pushToken;
    std::vector<std::shared_ptr<PushTokenRequest>> pushRequests;
    bool gyro = false;
    bool compass = false;
    bool wakeLockAnswer = true;
    std::string wakeLockFailure;
    bool wakeLock = false;
    std::string lastError;
    bool cameraAnswer = false;
    bool cameraGranted = false;
    int cameraRequests = 0;
};
PlatformSettings& S() { return Player::Current().Service<PlatformSettings>(); }
}  // namespace

ARAvailability Platform::arAvailability() { return S().arAvailability; }
void Platform::SetARAvailability(ARAvailability a) { S().arAvailability = a; }
ARAvailability Platform::arSessionState() { return S().arSession; }
// Applies to checks started later; those already waiting keep their own count.
void Platform::SetARCheckFrames(int frames) { S().arCheckFrames = frames < 1 ? 1 : frames; }

std::shared_ptr<ARAvailabilityCheck> Platform::CheckARAvailability() {
    auto& s = S();
    auto op = std::make_shared<ARAvailabilityCheck>();
    s.arSession = ARAvailability::CheckingAvailability;
    s.arChecks.push_back({op, s.arCheckFrames});
    return op;
}

const std::string& Platform::pushToken() { return S().pushToken; }
void Platform::SetPushToken(const std::string& token) { S().pushToken = token; }
std::shared_ptr<PushTokenRequest> Platform::RequestPushToken() {
    auto op = std::make_shared<PushTokenRequest>();
    S().pushRequests.push_back(op);
    return op;
}

bool Platform::supportsGyroscope() { return S().gyro; }
void Platform::SetSupportsGyroscope(bool v) { S().gyro = v; }
bool Platform::supportsCompass() { return S().compass; }
void Platform::SetSupportsCompass(bool v) { S().compass = v; }

// Has three outcomes: a failure answers false and fills lastError, a refusal answers false with
// lastError empty, and a grant answers true. Neither failure nor refusal releases a lock already
// held.
bool Platform::RequestWakeLock() {
    auto& s = S();
    if (!s.wakeLockFailure.empty()) {
        s.lastError = s.wakeLockFailure;
        return false;
    }
    s.lastError.clear();
    if (s.wakeLockAnswer) s.wakeLock = true;
    return s.wakeLockAnswer;
}
void Platform::ReleaseWakeLock() { S().wakeLock = false; }
bool Platform::wakeLockHeld() { return S().wakeLock; }
void Platform::SetWakeLockAnswer(bool granted) { S().wakeLockAnswer = granted; }
void Platform::SetWakeLockFailure(const std::string& message) { S().wakeLockFailure = message; }
const std::string& Platform::lastError() { return S().lastError; }

bool Platform::RequestCameraPermission() {
    auto& s = S();
    ++s.cameraRequests;
    // The latest answer replaces the earlier one, so a second request can take a grant back.
    // SetCameraPermissionAnswer has no effect until the next request.
    s.cameraGranted = s.cameraAnswer;
    return s.cameraGranted;
}
bool Platform::cameraPermissionGranted() { return S().cameraGranted; }
void Platform::SetCameraPermissionAnswer(bool granted) { S().cameraAnswer = granted; }
int Platform::cameraPermissionRequests() { return S().cameraRequests; }

}  // namespace engine
