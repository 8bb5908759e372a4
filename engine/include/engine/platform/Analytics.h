#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A parameter value of an analytics report.
using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
    std::string key;
    AnalyticsValue value;
};

enum class AnalyticsKind { Event, ScreenView };

// One report as the sink received it.
struct AnalyticsRecord {
    AnalyticsKind kind = AnalyticsKind::Event;
    std::string service = "engine";  // which analytics service it went to
    std::string name;                // the event's name, or the screen's
    std::vector<AnalyticsParameter> parameters;
    double time = 0.0;  // wall-clock seconds since 1970

    // The value of a parameter, or nullptr.
    const AnalyticsValue* Find(const std::string& key) const;
    // A string parameter's text, or "" (numbers are not converted).
    std::string Text(const std::string& key) const;
};

// Where the game's analytics reports end up: kept in memory (the latest MAX_RECORDS at most)
// and appended as one JSON line each to "analytics.jsonl" in the data folder, while the file
// is switched on (the default). The file is opened once; past MAX_FILE_BYTES it becomes
// "analytics.jsonl.1" (one old file kept) and a new one starts. Nothing is sent anywhere.
// Per player.
class Analytics {
public:
    static constexpr size_t MAX_RECORDS = 1000;
    static constexpr size_t MAX_FILE_BYTES = size_t{1} << 20;

    // A custom event with its parameters, in order.
    static void CustomEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {},
                            const std::string& service = "engine");
    static void ScreenView(const std::string& screenName, std::vector<AnalyticsParameter> parameters = {},
                           const std::string& service = "engine");
    static void Record(AnalyticsRecord record);

    // Every report of this player, oldest first.
    static const std::vector<AnalyticsRecord>& events();
    static void Clear();

    // Replaces both bounds for this player (tests use small ones).
    static void SetLimits(size_t maxRecords, size_t maxFileBytes);

    static bool fileEnabled();
    static void SetFileEnabled(bool enabled);
    // The JSON-lines file in the data folder.
    static std::string FilePath();
    // The reports in the file; lines that do not parse are skipped.
    static std::vector<AnalyticsRecord> ReadFile();
};

}  // namespace engine
