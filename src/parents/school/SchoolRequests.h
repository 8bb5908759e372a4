#pragma once
// What the teachers' area's requests share: the codes the client gives, one answer waited
// for by a routine, the companion banner and the section's events.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/records/School.h"

namespace vandoria {

class UICompanionMessage;

namespace schoolrequest {

constexpr int FAILED = 0;
constexpr int EXPIRED = 41;  // the client gives a refused token (the back end's 401) as 41
constexpr int MAINTENANCE = 503;

// One school request's answer: done, or the error's code.
struct Answer {
    bool done = false;
    bool ok = false;
    int code = -1;
    std::optional<School> school;
};
using AnswerPtr = std::shared_ptr<Answer>;

// The callbacks that fill `answer`.
std::function<void(std::string)> Done(AnswerPtr answer);
std::function<void(School)> DoneSchool(AnswerPtr answer);
std::function<void(std::int64_t, std::string)> Failed(AnswerPtr answer);

UICompanionMessage* Banner();
void ShowNeedInternet();
void ShowErrorBanner();
void ShowExpiredSession();
void ShowMaintenance();
// "teachers_section" / "action" / `label`.
void LogEvent(const std::string& label);

}  // namespace schoolrequest
}  // namespace vandoria
