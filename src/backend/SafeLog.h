#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/records/JsonRecord.h"
#include "util/json/JsonLimits.h"

namespace vandoria {

// Storage forms of a SafeLog file.
//   FMT_JSON:   a ListS record {"v": [...]}, indented JSON text.
//   FMT_BINARY: the same ListS record in CBOR (RFC 8949), nlohmann's encoding.
enum SafeLogType : int { FMT_JSON = 0, FMT_BINARY = 1 };

// "FMT_JSON", "FMT_BINARY", or the number of any other value.
std::string SafeLogTypeName(SafeLogType format);

namespace safelog_detail {
// Writes `bytes` to a temporary file in the same folder, then renames it over `path`.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);
std::optional<std::string> ReadWholeFile(const std::string& path);
void LogCount(size_t count);
void LogUnsupported(SafeLogType format);
}  // namespace safelog_detail

// A list of T kept in one file. It holds nothing in memory: every operation reads or
// writes the file.
template <class T>
class SafeLog {
public:
    // The list as stored: {"v": [...]}.
    struct ListS {
        std::vector<T> v;

        ListS() = default;
        explicit ListS(std::vector<T> list) : v(std::move(list)) {}
        // The elements as a new list.
        std::vector<T> Get() const { return v; }

        template <class J, std::enable_if_t<::nlohmann::detail::is_basic_json<J>::value, int> = 0>
        friend void to_json(J& j, const ListS& l) {
            j = J::object();
            json_record::Write(j, "v", l.v);
        }
        template <class J, std::enable_if_t<::nlohmann::detail::is_basic_json<J>::value, int> = 0>
        friend void from_json(const J& j, ListS& l) {
            json_record::RequireObject(j, "ListS");
            json_record::Read(j, "v", l.v);
        }
    };

    std::string filename;  // used as given
    SafeLogType format;

    SafeLog(std::string filename, SafeLogType format) : filename(std::move(filename)), format(format) {}

    // Replaces the file with `list`. False when the format is unsupported or the file
    // cannot be written; the previous file is then left as it was.
    bool Save(const std::vector<T>& list) const {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        json_record::Write(j, "v", list);
        std::string bytes;
        if (format == FMT_JSON) {
            bytes = j.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        } else if (format == FMT_BINARY) {
            std::vector<std::uint8_t> cbor = nlohmann::ordered_json::to_cbor(j);
            bytes.assign(cbor.begin(), cbor.end());
        } else {
            safelog_detail::LogUnsupported(format);
            return false;
        }
        return safelog_detail::WriteFileAtomically(filename, bytes);
    }

    // The stored list; empty when the file is missing or unreadable (nested too deep or too
    // large included, see JsonLimits), or the format unknown.
    std::vector<T> Load() const {
        std::vector<T> list = Read();
        safelog_detail::LogCount(list.size());
        return list;
    }

    // Appends one element to the stored list.
    bool AddEntry(const T& entry) const {
        std::vector<T> list = Load();
        list.push_back(entry);
        return Save(list);
    }

    // Stores an empty list.
    bool Clear() const { return Save({}); }

private:
    std::vector<T> Read() const {
        std::optional<std::string> bytes = safelog_detail::ReadWholeFile(filename);
        if (!bytes) return {};
        ListS l;
        if (format == FMT_JSON) {
            if (!TryParseJson(*bytes, l)) return {};
        } else if (format == FMT_BINARY) {
            if (JsonLimits::CheckCbor(*bytes)) return {};
            try {
                auto j = nlohmann::ordered_json::from_cbor(*bytes, true, false);
                if (j.is_discarded()) return {};
                j.get_to(l);
            } catch (...) {
                return {};
            }
        } else {
            return {};
        }
        return std::move(l.v);
    }
};

}  // namespace vandoria
