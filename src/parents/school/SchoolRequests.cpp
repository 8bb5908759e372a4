/*
 * Turns the client's callbacks into writes on a shared Answer that a waiting routine can read, and
 * checks the managers for null before showing a banner or window or logging an event. Each
 * callback holds its own AnswerPtr, so the Answer lives on even if the routine has dropped its
 * copy. The done flag is written last, so the result is in place once done reads true.
 */
#include "parents/school/SchoolRequests.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"

namespace vandoria::schoolrequest {

std::function<void(std::string)> Done(AnswerPtr answer) {
    return [answer](std::string) {
        answer->ok = true;
        answer->done = true;
    };
}

std::function<void(School)> DoneSchool(AnswerPtr answer) {
    return [answer](School s) {
        answer->school = std::move(s);
        answer->ok = true;
        answer->done = true;
    };
}

std::function<void(std::int64_t, std::string)> Failed(AnswerPtr answer) {
    // Leaves ok false and school empty, which tells a failure from a success once done is set.
    return [answer](std::int64_t code, const std::string&) {
        answer->code = static_cast<int>(code);
        answer->done = true;
    };
}

UICompanionMessage* Banner() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}

void ShowNeedInternet() {
    if (UICompanionMessage* b = Banner()) b->ShowNeedInternetMessage();
}

void ShowErrorBanner() {
    if (UICompanionMessage* b = Banner()) b->ShowErrorMessage();
}

void ShowExpiredSession() {
    if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
}

void ShowMaintenance() {
    if (ViewManager::instance) ViewManager::instance->ShowWindowMaintenance(true);
}

void LogEvent(const std::string& label) {
    if (DataManager::instance) DataManager::instance->LogEvent("teachers_section", "action", label);
}

}  // namespace vandoria::schoolrequest
