#pragma once
// Password hashes and random tokens of the local back end.
#include <string>

#include <nlohmann/json.hpp>

namespace backendserver {

class Credentials {
public:
    // {"salt", "iterations", "hash"}: PBKDF2-HMAC-SHA256 of the password with a fresh random salt.
    static nlohmann::json HashPassword(const std::string& password);
    // True when `password` gives the stored hash (compared in constant time).
    static bool CheckPassword(const nlohmann::json& stored, const std::string& password);
    // A fresh random token: 32 bytes as 64 hexadecimal digits.
    static std::string NewToken();
    // SHA-256 of `text` in hexadecimal: how tokens are kept in the store.
    static std::string Digest(const std::string& text);
};

}  // namespace backendserver
