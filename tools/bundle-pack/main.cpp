// bundle-pack: packs a folder into a bundle file and prints its version-table entry.
//
//   bundle-pack <input folder> <output file> [--name NAME] [--prefix PATH] [--root DIR]
//
// Files pack by extension (.png sprite, .wav audio, .txt/.json/.bytes text, .prefab.json
// object template; others are skipped) at PATH/<path in the folder>, PATH being
// "Assets/Bundles/<NAME>" unless given. NAME defaults to the folder's name in lower case.
// Links to files and folders are followed when they point inside DIR (default: the input
// folder itself); any other link fails the pack.
// Prints {"name": NAME, "hash": 32 hex digits, "crc": CRC-32 of the file}.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleBuilder.h"
#include "engine/core/FileIO.h"
#include "engine/core/Hash128.h"

#include "tools/bundle-pack/PackFolder.h"

namespace {

int Usage() {
    std::cerr << "usage: bundle-pack <input folder> <output file> [--name NAME] [--prefix PATH] [--root DIR]\n";
    return 2;
}

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    std::string input, output, name, prefix, root;
    bool havePrefix = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--name" || arg == "--prefix" || arg == "--root") {
            if (i + 1 >= argc) return Usage();
            if (arg == "--name")
                name = argv[++i];
            else if (arg == "--root")
                root = argv[++i];
            else {
                prefix = argv[++i];
                havePrefix = true;
            }
        } else if (arg == "-h" || arg == "--help") {
            return Usage();
        } else if (input.empty()) {
            input = arg;
        } else if (output.empty()) {
            output = arg;
        } else {
            return Usage();
        }
    }
    if (input.empty() || output.empty()) return Usage();

    namespace fs = std::filesystem;
    if (name.empty()) {
        fs::path folder = fs::path(input).lexically_normal();
        if (!folder.has_filename()) folder = folder.parent_path();
        name = Lower(folder.filename().string());
    }
    if (name.empty()) {
        std::cerr << "bundle-pack: give the bundle a name with --name\n";
        return 2;
    }
    if (!havePrefix) prefix = "Assets/Bundles/" + name;

    engine::AssetBundleBuilder builder(name);
    std::string error;
    int added = bundlepack::PackFolder(builder, input, prefix, root, &error);
    if (added < 0) {
        std::cerr << "bundle-pack: " << error << "\n";
        return 1;
    }
    auto bytes = builder.Build(&error);
    if (!bytes) {
        std::cerr << "bundle-pack: " << error << "\n";
        return 1;
    }
    if (!engine::WriteFileAtomic(output, *bytes)) {
        std::cerr << "bundle-pack: cannot write " << output << "\n";
        return 1;
    }
    nlohmann::ordered_json entry;
    entry["name"] = name;
    entry["hash"] = engine::Hash128::Compute(*bytes).ToString();
    entry["crc"] = engine::Crc32(*bytes);
    std::cout << entry.dump() << "\n";
    if (added == 0) std::cerr << "bundle-pack: warning: no assets in " << input << "\n";
    return 0;
}
