#pragma once
// Reads the project's includes and reports every edge the layer table does not allow.
#include <filesystem>
#include <string>
#include <vector>

namespace layering {

struct Violation {
    std::string file;  // relative to the tree's root
    int line = 0;
    std::string include;  // the quoted path
    std::string reason;
};

// Walks src/, engine/, tests/, tools/ and bench/ below root (those that exist) and checks
// every quoted include of every .h and .cpp file.
std::vector<Violation> Check(const std::filesystem::path& root);

// "file:line: include \"path\": reason"
std::string Describe(const Violation& v);

}  // namespace layering
