/*
 * Keeps the faults that tests ask for and picks one for a request. FromJson checks a control body
 * field by field and stops at the first wrong one; Take walks the list in the order of Add and
 * uses up one count of the first match. The fault is only handed back: carrying it out is left to
 * the caller.
 */
#include "tools/backend/Faults.h"

#include "tools/backend/JsonInput.h"

namespace backendserver {

namespace {

// A delay longer than this is a mistake in the test, not a time-out to wait for.
constexpr double MAX_DELAY_SECONDS = 120;

}  // namespace

const char* Fault::Name(Kind kind) {
    switch (kind) {
        case Kind::Drop: return "drop";
        case Kind::Delay: return "delay";
        case Kind::Status: return "status";
    }
    return "";
}

std::optional<Fault> Fault::FromJson(const nlohmann::ordered_json& body, std::string& error) {
    Fault f;
    const std::string kind = Text(body, "kind");
    if (kind == "drop")
        f.kind = Kind::Drop;
    else if (kind == "delay")
        f.kind = Kind::Delay;
    else if (kind == "status")
        f.kind = Kind::Status;
    else {
        error = "kind must be drop, delay or status";
        return std::nullopt;
    }
    f.method = Text(body, "method");
    f.path = Text(body, "path");
    // The empty test comes first so that path[0] is a real character.
    if (f.method.empty() || f.path.empty() || f.path[0] != '/') {
        error = "method and path (beginning with /) are needed";
        return std::nullopt;
    }
    f.count = static_cast<int>(Number(body, "count", 1));
    if (f.count < 1 || f.count > 1000) {
        error = "count must lie between 1 and 1000";
        return std::nullopt;
    }
    if (f.kind == Kind::Status) {
        f.status = static_cast<int>(Number(body, "status", 0));
        if (f.status < 200 || f.status > 599) {
            error = "status must lie between 200 and 599";
            return std::nullopt;
        }
    }
    if (f.kind == Kind::Delay) {
        f.seconds = Real(body, "seconds", -1);
        // Written as a negated range so that a NaN would be refused too. The fallback -1 makes a
        // missing "seconds" fail.
        if (!(f.seconds > 0 && f.seconds <= MAX_DELAY_SECONDS)) {
            error = "seconds must lie above 0 and at most 120";
            return std::nullopt;
        }
    }
    return f;
}

nlohmann::json Fault::ToJson() const {
    nlohmann::json out = {{"kind", Name(kind)}, {"method", method}, {"path", path}, {"count", count}};
    if (kind == Kind::Status) out["status"] = status;
    if (kind == Kind::Delay) out["seconds"] = seconds;
    return out;
}

bool Fault::Matches(const std::string& m, const std::string& p) const {
    if (m != method) return false;
    if (!path.empty() && path.back() == '*') return p.compare(0, path.size() - 1, path, 0, path.size() - 1) == 0;
    return p == path;
}

std::optional<Fault> Faults::Take(const std::string& method, const std::string& path) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (!it->Matches(method, path)) continue;
        // Copied first, because erase destroys the entry. With a count of 2, one call leaves 1 and
        // the next removes the fault.
        Fault taken = *it;
        if (--it->count <= 0) faults_.erase(it);
        return taken;
    }
    return std::nullopt;
}

nlohmann::json Faults::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& f : faults_) list.push_back(f.ToJson());
    return {{"faults", list}};
}

}  // namespace backendserver
