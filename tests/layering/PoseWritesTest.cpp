// A transform notes a write to its local position, rotation or scale only when the whole
// field is assigned (the physics world visits just the transforms that moved). A write to
// one component (`t->localPosition.y = 2`, `localScale[0] += 1`) or through a plain
// reference to the field compiles but goes unseen; this check reads the tree for them.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(PoseWrites, NoComponentOfATransformFieldIsWrittenAlone) {
    const fs::path root = VANDORIA_SOURCE_DIR;
    static const std::regex component(
        R"(\b(localPosition|localRotation|localScale)\s*(\.\s*[xyzw]\b|\[[^\]]*\])\s*(=(?!=)|\+=|-=|\*=|/=|\+\+|--))");
    static const std::regex reference(
        R"((\bconst\s+)?\b(Vector3|Quaternion|vec3|quat)\s*&\s*\w+\s*=\s*[^;=]*\b(localPosition|localRotation|localScale)\s*;)");
    std::vector<std::string> found;
    for (const char* top : {"src", "engine", "tests", "bench"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (auto comment = line.find("//"); comment != std::string::npos) line.resize(comment);
                // both patterns need a field name; most lines have none and skip the regexes
                if (line.find("localPosition") == std::string::npos && line.find("localRotation") == std::string::npos &&
                    line.find("localScale") == std::string::npos)
                    continue;
                std::smatch m;
                const bool bad =
                    std::regex_search(line, component) || (std::regex_search(line, m, reference) && !m[1].matched);
                if (bad) found.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number));
            }
        }
    }
    std::string all;
    for (const auto& f : found) all += "  " + f + "\n";
    EXPECT_TRUE(found.empty()) << "assign the whole field instead (t->localPosition = Vector3(p.x, 2, p.z)):\n" << all;
}

}  // namespace
