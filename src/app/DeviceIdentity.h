#pragma once
// The installation's device identifier: a random UUID made at the first start and kept in
// the configuration folder (beside the file key), so every installation sends its own and a
// restart keeps it.
#include <filesystem>
#include <optional>
#include <string>

namespace vandoria {

class DeviceIdentity {
public:
    static constexpr const char* FILE_NAME = "device_id";

    // The identifier kept in `configFolder`, made and stored there when there is none yet. A
    // file that does not hold one is kept aside and replaced. Nothing when the folder can't
    // keep it.
    static std::optional<std::string> LoadOrCreate(const std::filesystem::path& configFolder);
    // A version-4 UUID in its lower-case text form.
    static std::optional<std::string> NewUuid();
    static bool IsUuid(const std::string& text);
};

}  // namespace vandoria
