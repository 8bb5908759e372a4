#pragma once
// Reads the project's includes and reports every edge the layer table does not allow.
#include <filesystem>
#include <string>
#include <vector>

namespace layering {

struct Violation {
    std::string file;  // relative to the tree's root
    int line = 0;
    std::string include;  // the included path, or the dependency a CMake target declares
    std::string reason;
    std::string target;  // the CMake target whose dependency this is; "" for an include
};

// Walks src/, engine/, tests/, tools/ and bench/ below root (those that exist) and checks every
// project include (quoted, or in angle brackets naming a folder of the tree) of every C and C++
// file, then the CMake targets' declared dependencies against the same table, and that each
// library declares (directly or below) every library its files include.
std::vector<Violation> Check(const std::filesystem::path& root);

// "file:line: include \"path\": reason", or "file:line: target T depends on \"D\": reason"
std::string Describe(const Violation& v);

}  // namespace layering
