#pragma once
// The requests the server has answered, in order, for tests to read (GET /__journal).
// Passwords in bodies are masked and the token header is noted, never kept.
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace backendserver {

struct JournalEntry {
    std::string method;
    std::string path;  // with its query, as sent
    std::string body;  // secrets masked; a body that is not JSON is kept only as its length
    bool withToken = false;
    int status = 0;        // the status answered (the one meant, for a dropped reply)
    bool applied = false;  // the request changed or read the store (false for an injected status)
    std::string fault;     // "", "drop", "delay" or "status"
};

class Journal {
public:
    // Keeps at most this many entries, dropping the oldest.
    static constexpr std::size_t CAPACITY = 10000;

    void Add(JournalEntry entry);
    // Every entry as JSON: {"entries": [{"seq", "method", "path", "body", "withToken", "status",
    // "applied", "fault"}...]}.
    nlohmann::json ToJson() const;
    void Clear();
    // The body with every "password" member masked, or a note of its length when it is not JSON.
    static std::string MaskedBody(const std::string& body);

private:
    mutable std::mutex mutex_;
    std::vector<JournalEntry> entries_;
    long long next_ = 1;
    long long first_ = 1;
};

}  // namespace backendserver
