/*
 * Keeps a bounded, numbered log guarded by one mutex. Sequence numbers are not stored: first_ is
 * that of the oldest entry, next_ that of the coming one, and their difference is the number of
 * entries. Add stores a body as given, so MaskedBody has to be applied before it.
 */
#include "tools/backend/Journal.h"

#include "tools/backend/JsonInput.h"

namespace backendserver {

namespace {

// Goes by exact key at any depth, whatever the value's type. ParseInput's depth limit bounds the
// recursion.
void Mask(nlohmann::ordered_json& node) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "password" || it.key() == "accessToken")
                it.value() = "***";
            else
                Mask(it.value());
        }
    } else if (node.is_array()) {
        for (auto& element : node) Mask(element);
    }
}

}  // namespace

void Journal::Add(JournalEntry entry) {
    std::lock_guard lock(mutex_);
    // The 10001st entry pushes out number 1: first_ becomes 2 and next_ 10002.
    if (entries_.size() >= CAPACITY) {
        entries_.erase(entries_.begin());
        ++first_;
    }
    entries_.push_back(std::move(entry));
    ++next_;
}

nlohmann::json Journal::ToJson() const {
    std::lock_guard lock(mutex_);
    nlohmann::json list = nlohmann::json::array();
    long long seq = first_;
    for (const auto& e : entries_) {
        list.push_back({{"seq", seq++},
                        {"method", e.method},
                        {"path", e.path},
                        {"body", e.body},
                        {"withToken", e.withToken},
                        {"status", e.status},
                        {"applied", e.applied},
                        {"fault", e.fault}});
    }
    return {{"entries", list}};
}

void Journal::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
    // Numbering goes on after a clear, so no sequence number is used twice.
    first_ = next_;
}

std::string Journal::MaskedBody(const std::string& body) {
    if (body.empty()) return body;
    auto tree = ParseInput(body);
    if (!tree) return "<" + std::to_string(body.size()) + " bytes, not JSON>";
    Mask(*tree);
    return tree->dump();
}

}  // namespace backendserver
