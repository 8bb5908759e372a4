/*
 * Answers whether the network can be used, either at once from the platform's reachability report
 * or by a routine that sends one GET request and polls it frame by frame against a time limit. The
 * routine asks for the quick report first and sends nothing when that already says no. Its outcome
 * goes into the shared haveInternet before the callback runs, so a callback can read either.
 */
#include "core/offline/InternetCheck.h"

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"

namespace vandoria {

std::string InternetCheck::DefaultProbeUrl() {
    // A variable that is set but empty counts as unset.
    const char* url = std::getenv("VANDORIA_PROBE_URL");
    return url && *url ? url : "https://www.example.com/";
}

bool InternetCheck::CheckInternetFast() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

namespace {

// Aborts the probe when the routine ends before it (its owner destroyed): no request is left
// in flight for a routine that is gone, and its callback never runs.
struct AbortUnlessDone {
    engine::WebRequestPtr request;
    ~AbortUnlessDone() {
        if (request && !request->isDone()) request->Abort();
    }
};

}  // namespace

engine::Routine InternetCheck::CheckInternet(bool loader, std::function<void(bool)> callback) {
    if (!CheckInternetFast()) {
        haveInternet = false;
        if (callback) callback(false);
        co_return;
    }
    auto www = engine::WebRequest::Get(probeUrl);
    // One second more than the loop's own limit (9 against 8), so the loop normally decides the
    // time-out and sets timeOut.
    www->timeout = TIME_LIMIT_CONNECTION + 1.0;
    const AbortUnlessDone guard{www};
    timeOut = false;
    time = 0.0f;
    www->Send();
    while (!www->isDone()) {
        co_await engine::Wait::Frame();
        // Checked again before the frame is added, so an answer that came during a long frame
        // still counts: at 7.9 seconds, a frame of 0.3 would otherwise make 8.2 and a time-out.
        if (www->isDone()) break;
        time += engine::Time::deltaTime();
        if (time >= TIME_LIMIT_CONNECTION) {
            engine::Debug::LogWarning("<internet> - TIME OUT");
            timeOut = true;
            break;
        }
    }
    bool result = false;
    if (timeOut) {
        www->Abort();
    } else if (www->result() != engine::WebRequest::Result::Success) {
        if (loader) co_await engine::Wait::Seconds(1.0f);
    } else {
        result = true;
    }
    haveInternet = result;
    if (callback) callback(result);
}

}  // namespace vandoria
