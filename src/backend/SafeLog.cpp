/*
 * Does the file access and logging for the SafeLog template, keeping both out of its header.
 */
#include "backend/SafeLog.h"

#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"

namespace vandoria {

std::string SafeLogTypeName(SafeLogType format) {
    switch (format) {
        case FMT_JSON: return "FMT_JSON";
        case FMT_BINARY: return "FMT_BINARY";
    }
    // Reached by values outside the enum: a cast 7 gives "7".
    return std::to_string(static_cast<int>(format));
}

namespace safelog_detail {

bool WriteFileAtomically(const std::string& path, const std::string& bytes) {
    return engine::WriteFileAtomic(path, bytes, nullptr, false);
}

// On an empty result SafeLog::Load returns an empty list, so AddEntry then saves a list of one.
std::optional<std::string> ReadWholeFile(const std::string& path) { return engine::ReadFile(path); }

void LogCount(size_t count) { engine::Debug::Log("list: " + std::to_string(count) + " elements"); }

void LogUnsupported(SafeLogType format) { engine::Debug::LogError("format unsupported " + SafeLogTypeName(format)); }

}  // namespace safelog_detail

}  // namespace vandoria
