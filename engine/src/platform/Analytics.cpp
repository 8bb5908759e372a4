/*
 * Records analytics events and screen views, keeping them in memory and, while the file is
 * enabled, appending each as one JSON line. CustomEvent and ScreenView both go through Record,
 * which stamps the time, writes the line and then stores the record. Both stores are bounded: the
 * list drops its oldest entries and the file rotates. ReadFile turns the lines back into records.
 * The state is a service of the current player, so records, limits and the open stream belong to
 * that player.
 */
#include "engine/platform/Analytics.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/scene/Player.h"

namespace engine {

namespace {
constexpr const char* kFileName = "analytics.jsonl";

struct AnalyticsState : PlayerService {
    std::vector<AnalyticsRecord> records;
    bool file = true;
    size_t maxRecords = Analytics::MAX_RECORDS;
    size_t maxFileBytes = Analytics::MAX_FILE_BYTES;
    // The file, opened once (again when the data folder changes or after a rotation).
    std::ofstream out;
    std::string outPath;
    size_t outBytes = 0;
};
AnalyticsState& S() { return Player::Current().Service<AnalyticsState>(); }

nlohmann::ordered_json ToJson(const AnalyticsRecord& r) {
    nlohmann::ordered_json j;
    j["time"] = r.time;
    j["service"] = r.service;
    j["type"] = r.kind == AnalyticsKind::ScreenView ? "screen_view" : "event";
    j["name"] = r.name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Parameters are written by key, so of two with the same key the later value stays.
    for (const auto& p : r.parameters) std::visit([&](const auto& v) { params[p.key] = v; }, p.value);
    j["parameters"] = std::move(params);
    return j;
}

// Only a string name is required; the other fields fall back to defaults. Parameters that are
// neither text nor numbers, such as booleans or nested objects, are left out.
bool FromJson(const nlohmann::ordered_json& j, AnalyticsRecord& r) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return false;
    r.name = j["name"].get<std::string>();
    r.service = j.value("service", std::string("engine"));
    r.kind = j.value("type", std::string("event")) == "screen_view" ? AnalyticsKind::ScreenView : AnalyticsKind::Event;
    r.time = j.contains("time") && j["time"].is_number() ? j["time"].get<double>() : 0.0;
    if (j.contains("parameters") && j["parameters"].is_object()) {
        for (const auto& [key, v] : j["parameters"].items()) {
            if (v.is_string())
                r.parameters.push_back({key, v.get<std::string>()});
            else if (v.is_number_integer())
                r.parameters.push_back({key, v.get<int64_t>()});
            else if (v.is_number())
                r.parameters.push_back({key, v.get<double>()});
        }
    }
    return true;
}

void Open(AnalyticsState& s, const std::string& path) {
    s.out.close();
    // Closing a stream that was not open sets its fail bit, so the state is cleared before reuse.
    s.out.clear();
    s.outPath = path;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A file that does not exist yet reports an error and counts as empty.
    s.outBytes = ec ? 0 : static_cast<size_t>(size);
    s.out.open(path, std::ios::binary | std::ios::app);
}

// One line per report, written with one call and flushed so that a crash can cut at most
// the last line. A file past its size moves to "<file>.1" (replacing the older one).
void AppendLine(AnalyticsState& s, const AnalyticsRecord& r) {
    // Invalid UTF-8 is replaced; the default handler would throw out of the reporting call.
    std::string line = ToJson(r).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const std::string path = Analytics::FilePath();
    if (!s.out.is_open() || s.outPath != path) Open(s, path);
    // With a limit of 1000 and 950 bytes written, a 50-byte line still fits and a 60-byte one
    // rotates first. An empty file never rotates, so a single line above the limit is still
    // written.
    if (s.outBytes > 0 && s.outBytes + line.size() > s.maxFileBytes) {
        s.out.close();
        std::error_code ec;
        std::filesystem::rename(path, path + ".1", ec);
        // Reads the size again, so if the rename failed the count matches the file that is still
        // there.
        Open(s, path);
    }
    // If the file cannot be opened the line is dropped, but Record still keeps the record in
    // memory.
    if (!s.out) return;
    s.out.write(line.data(), static_cast<std::streamsize>(line.size()));
    s.out.flush();
    s.outBytes += line.size();
}
}  // namespace

// Returns the first match. The pointer goes into `parameters` and is invalid once that vector
// reallocates.
const AnalyticsValue* AnalyticsRecord::Find(const std::string& key) const {
    for (const auto& p : parameters)
        if (p.key == key) return &p.value;
    return nullptr;
}

// A missing key and a value that is not text both give an empty string.
std::string AnalyticsRecord::Text(const std::string& key) const {
    const AnalyticsValue* v = Find(key);
    if (!v) return {};
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    return {};
}

namespace {
AnalyticsRecord MakeRecord(AnalyticsKind kind, const std::string& name, std::vector<AnalyticsParameter> parameters,
                           const std::string& service) {
    AnalyticsRecord r;
    r.kind = kind;
    r.service = service;
    r.name = name;
    r.parameters = std::move(parameters);
    return r;
}
}  // namespace

void Analytics::CustomEvent(const std::string& name, std::vector<AnalyticsParameter> parameters,
                            const std::string& service) {
    Record(MakeRecord(AnalyticsKind::Event, name, std::move(parameters), service));
}

void Analytics::ScreenView(const std::string& screenName, std::vector<AnalyticsParameter> parameters,
                           const std::string& service) {
    Record(MakeRecord(AnalyticsKind::ScreenView, screenName, std::move(parameters), service));
}

void Analytics::Record(AnalyticsRecord record) {
    // A time of exactly 0 means unset and becomes the current time in seconds since the Unix
    // epoch.
    if (record.time == 0.0) {
        using namespace std::chrono;
        record.time = duration<double>(system_clock::now().time_since_epoch()).count();
    }
    auto& s = S();
    // Has to precede the push_back below, which moves the record away.
    if (s.file) AppendLine(s, record);
    if (s.records.size() >= s.maxRecords) {
        // The oldest quarter goes at once, so trimming costs little per report.
        const size_t drop = std::max<size_t>(1, std::min(s.records.size(), s.maxRecords / 4 + 1));
        s.records.erase(s.records.begin(), s.records.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    s.records.push_back(std::move(record));
}

void Analytics::SetLimits(size_t maxRecords, size_t maxFileBytes) {
    auto& s = S();
    // At least one record is kept, so the newest is always in the list. Nothing is trimmed here;
    // the new limits apply from the next Record.
    s.maxRecords = std::max<size_t>(1, maxRecords);
    s.maxFileBytes = maxFileBytes;
}

// This is the live list: a later Record or Clear changes it and can invalidate iterators.
const std::vector<AnalyticsRecord>& Analytics::events() { return S().records; }
// Empties the list in memory only; lines already in the file stay.
void Analytics::Clear() { S().records.clear(); }
bool Analytics::fileEnabled() { return S().file; }
void Analytics::SetFileEnabled(bool enabled) { S().file = enabled; }

std::string Analytics::FilePath() {
    return (std::filesystem::path(Application::persistentDataPath()) / kFileName).string();
}

// Reads the current file but not the rotated one. Lines that do not parse, such as one cut short
// by a crash, are skipped, and a file that cannot be opened gives an empty list.
std::vector<AnalyticsRecord> Analytics::ReadFile() {
    std::vector<AnalyticsRecord> out;
    std::ifstream in(FilePath(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        auto j = nlohmann::ordered_json::parse(line, nullptr, false);
        AnalyticsRecord r;
        if (!j.is_discarded() && FromJson(j, r)) out.push_back(std::move(r));
    }
    return out;
}

}  // namespace engine
