// Every component class of the engine and the game declares how an object copy copies it
// (ENGINE_COPYABLE beside its class), so copying a tree never fails on a forgotten class.
// Read from the source tree: a class derived, at any depth, from Component counts, unless it
// is abstract (a pure virtual function) or a base that only its subclasses use.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct ClassInfo {
    std::string file;
    std::vector<std::string> bases;
    bool abstract = false;
};

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The body of the class whose head ends at `open` (the brace), by brace depth.
std::string Body(const std::string& text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return text.substr(open, i - open);
    }
    return text.substr(open);
}

std::string Plain(std::string base) {
    for (const char* prefix : {"public ", "protected ", "private ", "virtual "})
        if (base.rfind(prefix, 0) == 0) base = base.substr(std::string(prefix).size());
    if (base.rfind("engine::", 0) == 0) base = base.substr(8);
    if (auto lt = base.find('<'); lt != std::string::npos) base = base.substr(0, lt);
    return base;
}

TEST(CopyDeclarations, EveryComponentClassDeclaresItsCopy) {
    const fs::path root = VANDORIA_SOURCE_DIR;
    static const std::regex head(R"(\n(?:class|struct)\s+([A-Za-z_]\w*)\s*(?:final\s*)?:\s*([^{;]+)\{)");
    static const std::regex declared(R"(ENGINE_COPYABLE\((\w+)\))");
    std::map<std::string, ClassInfo> classes;
    std::set<std::string> copyable;
    for (const char* top : {"src", "engine/include", "engine/src"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            const std::string text = "\n" + Read(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), declared), end; it != end; ++it)
                copyable.insert((*it)[1]);
            if (ext != ".h") continue;
            for (std::sregex_iterator it(text.begin(), text.end(), head), end; it != end; ++it) {
                ClassInfo info;
                info.file = fs::relative(entry.path(), root).string();
                std::stringstream bases((*it)[2].str());
                for (std::string b; std::getline(bases, b, ',');) {
                    b = std::regex_replace(b, std::regex(R"(^\s+|\s+$)"), "");
                    info.bases.push_back(Plain(b));
                }
                const std::string body = Body(text, static_cast<size_t>(it->position(0) + it->length(0) - 1));
                info.abstract = std::regex_search(body, std::regex(R"(\)\s*(const\s*)?(override\s*)?=\s*0\s*;)"));
                classes.emplace((*it)[1], info);
            }
        }
    }
    std::map<std::string, bool> memo;
    std::function<bool(const std::string&, int)> isComponent = [&](const std::string& name, int depth) {
        if (name == "Component" || name == "Behaviour" || name == "Singleton") return true;
        if (depth > 20) return false;
        auto it = classes.find(name);
        if (it == classes.end()) return false;
        for (const auto& b : it->second.bases)
            if (isComponent(b, depth + 1)) return true;
        return false;
    };
    std::set<std::string> bases;
    for (const auto& [name, info] : classes)
        for (const auto& b : info.bases) bases.insert(b);
    // Bases of the engine and the game that are never placed on an object themselves.
    static const std::set<std::string> kBasesOnly = {
        "Component",           "Behaviour",     "Collider",
        "Collider2D",          "Renderer",      "Graphic",
        "Selectable",          "LayoutGroup",   "HorizontalOrVerticalLayoutGroup",
        "PersistentSingleton", "SceneSingleton"};
    // Services never copied whose tables cannot be assigned (ordered maps of const keys).
    static const std::set<std::string> kNotCopied = {"ABManager", "ActivityManager"};
    std::vector<std::string> missing;
    for (const auto& [name, info] : classes) {
        if (!isComponent(name, 0) || info.abstract || kBasesOnly.count(name) || kNotCopied.count(name) ||
            copyable.count(name))
            continue;
        missing.push_back(name + " (" + info.file + ")");
    }
    std::string all;
    for (const auto& m : missing) all += "  " + m + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " component classes declare no copy:\n" << all;
}

}  // namespace
