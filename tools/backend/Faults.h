#pragma once
// Faults injected by tests through POST /__fault, each for the next requests matching a
// method and a path:
//   {"kind": "drop",   "method": "PUT", "path": "/child/coins"}            effect applied, reply never sent
//   {"kind": "delay",  "method": "PUT", "path": "/attempt", "seconds": 5}  effect applied, reply held back
//   {"kind": "status", "method": "GET", "path": "/child", "status": 503}   answered so, nothing applied
// "count" (default 1) is how many matching requests the fault takes; a path ending in "*"
// matches every path that begins with what comes before it.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace backendserver {

struct Fault {
    enum class Kind { Drop, Delay, Status };
    Kind kind = Kind::Status;
    std::string method;
    std::string path;
    int status = 500;
    double seconds = 0;
    int count = 1;

    // The fault a control body describes, or nothing with the reason in `error`.
    static std::optional<Fault> FromJson(const nlohmann::ordered_json& body, std::string& error);
    nlohmann::json ToJson() const;
    bool Matches(const std::string& method, const std::string& path) const;
    static const char* Name(Kind kind);
};

// Not thread-safe: the server holds its lock around every call.
class Faults {
public:
    void Add(Fault fault) { faults_.push_back(std::move(fault)); }
    // Takes one use of the first fault matching the request, if any.
    std::optional<Fault> Take(const std::string& method, const std::string& path);
    nlohmann::json ToJson() const;
    void Clear() { faults_.clear(); }

private:
    std::vector<Fault> faults_;
};

}  // namespace backendserver
