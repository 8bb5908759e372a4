/*
 * Gives the installation a lasting identifier: the stored text is read back and checked, or random
 * bytes are drawn, formatted as a UUID and written to the file. Failures come back as an empty
 * optional, so an identifier that could not be stored is not handed out.
 */
#include "app/DeviceIdentity.h"

#include <array>
#include <cstdio>
#include <random>

#include <sys/stat.h>

#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"

namespace vandoria {

std::optional<std::string> DeviceIdentity::NewUuid() {
    std::array<unsigned char, 16> bytes{};
    try {
        std::random_device device;  // the system's random source
        for (auto& b : bytes) b = static_cast<unsigned char>(device() & 0xFF);
    } catch (...) {
        return std::nullopt;
    }
    // Keeps the low four bits and sets the high ones to 4: 0xAB becomes 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    std::string text;
    char hex[3];
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The indexes count bytes of two digits each, so the dash before byte 4 lands at text
        // position 8 and the others at 13, 18 and 23, where IsUuid expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        text += hex;
    }
    return text;
}

bool DeviceIdentity::IsUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return text != "00000000-0000-0000-0000-000000000000";
}

std::optional<std::string> DeviceIdentity::LoadOrCreate(const std::filesystem::path& configFolder) {
    if (configFolder.empty()) return std::nullopt;
    const std::string path = (configFolder / FILE_NAME).string();
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link also counts as present and is
    // kept aside before anything is written.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        if (auto text = engine::ReadFile(path)) {
            // The file is stored with a line end, which must go before the exact length check in
            // IsUuid.
            std::string id = *text;
            while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
            if (IsUuid(id)) return id;
        }
        // Kept for whoever looks into it, then replaced.
        if (!engine::KeepDamagedCopy(path)) {
            engine::Debug::LogError("<device> - the device identifier file is unreadable and could not be kept aside");
            return std::nullopt;
        }
        engine::Debug::LogWarning("<device> - the device identifier file was unreadable; a new one is made");
    }
    auto id = NewUuid();
    if (!id) {
        engine::Debug::LogError("<device> - no random source for the device identifier");
        return std::nullopt;
    }
    // On success this clears ec, so the check below does not see an error left by symlink_status.
    std::filesystem::create_directories(configFolder, ec);
    ::chmod(configFolder.c_str(), 0700);
    if (ec || !engine::WriteFileAtomic(path, *id + "\n", nullptr, false)) {
        engine::Debug::LogError("<device> - the device identifier could not be stored");
        return std::nullopt;
    }
    engine::Debug::Log("<device> - device identifier created");
    return id;
}

}  // namespace vandoria
