#include "layering/Layering.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace layering {
namespace fs = std::filesystem;
namespace {

// Engine modules by row: a module may include its own row and the rows below.
const std::map<std::string, int> kEngineRow = {
    {"core", 0},   {"math", 0}, {"scene", 1}, {"platform", 2}, {"render", 3}, {"audio", 3}, {"input", 3}, {"net", 3},
    {"assets", 4}, {"ui", 4},   {"tween", 4}, {"physics", 4},  {"nav", 4},    {"anim", 4},  {"fx", 4},    {"video", 4},
};

// What each game target may use directly; "and below" is the closure.
const std::map<std::string, std::set<std::string>> kGameUses = {
    {"util", {"engine"}},
    {"records", {"util"}},
    {"backend", {"records", "util"}},
    {"core", {"backend"}},
    {"ui", {"core"}},
    {"activity", {"ui"}},
    {"widgets", {"activity"}},
    {"companion", {"activity"}},
    {"world", {"companion"}},
    {"startup", {"companion", "ui"}},
    {"games", {"widgets", "companion", "activity"}},
    {"pet", {"widgets", "activity"}},
    {"rewards", {"world"}},
    {"parents", {"ui"}},
};

std::set<std::string> Below(const std::string& target) {
    std::set<std::string> out;
    std::vector<std::string> todo{target};
    while (!todo.empty()) {
        const std::string t = todo.back();
        todo.pop_back();
        auto it = kGameUses.find(t);
        if (it == kGameUses.end()) continue;
        for (const auto& u : it->second)
            if (out.insert(u).second) todo.push_back(u);
    }
    return out;
}

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}

enum class Kind { Unknown, Engine, Present, Game, App, EngineUser, Support, Layering, Bench };

struct Unit {
    Kind kind = Kind::Unknown;
    std::string name;    // engine module ("" for the umbrella header) or game target
    std::string family;  // games: the family folder
    std::string game;    // games: the code folder or "common"; "" for the family's own files

    Unit() = default;
    Unit(Kind k, std::string n, std::string fam = "", std::string g = "")
        : kind(k), name(std::move(n)), family(std::move(fam)), game(std::move(g)) {}
};

// A path below src/ (a file's, or an include's).
Unit GameUnit(const std::vector<std::string>& p) {
    if (p.size() < 2) return {};
    if (p[0] == "app") return {Kind::App, "app"};
    if (p[0] == "backend" && p.size() > 2 && p[1] == "records") return {Kind::Game, "records"};
    if (p[0] == "games") return {Kind::Game, "games", p.size() > 2 ? p[1] : "", p.size() > 3 ? p[2] : ""};
    if (kGameUses.count(p[0])) return {Kind::Game, p[0]};
    return {};
}

// A path below engine/include/engine/ or engine/src/.
Unit EngineUnit(const std::vector<std::string>& p) {
    if (p.size() == 1) return {Kind::Engine, ""};
    if (p[0] == "present") return {Kind::Present, "present"};
    if (kEngineRow.count(p[0])) return {Kind::Engine, p[0]};
    return {};
}

Unit IncludeUnit(const std::string& include) {
    auto p = Split(include);
    if (p.size() < 2) return {};
    if (p[0] == "engine") return EngineUnit({p.begin() + 1, p.end()});
    if (p[0] == "support") return {Kind::Support, "support"};
    if (p[0] == "layering") return {Kind::Layering, "layering"};
    if (p[0] == "present") return {Kind::Present, "present"};  // the presenter tests' own helpers
    if (p[0] == "bench") return {Kind::Bench, "bench"};
    return GameUnit(p);
}

struct File {
    Unit unit;
    bool test = false;
};

// An engine private header, named from engine/src/ ("scene/PlayerCore.h"): its module, when
// the file exists there. Only engine sources see that folder.
std::optional<Unit> PrivateEngineUnit(const fs::path& root, const std::string& include) {
    auto p = Split(include);
    if (p.size() < 2 || !kEngineRow.count(p[0])) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(root / "engine" / "src" / include, ec)) return std::nullopt;
    return Unit{Kind::Engine, p[0]};
}

File FileOf(const std::vector<std::string>& p) {
    if (p.size() < 2) return {};
    if (p[0] == "src") return {GameUnit({p.begin() + 1, p.end()})};
    if (p[0] == "engine") {
        if (p[1] == "present") return {{Kind::Present, "present"}};
        if (p.size() > 3 && p[1] == "include" && p[2] == "engine") return {EngineUnit({p.begin() + 3, p.end()})};
        if (p.size() > 2 && p[1] == "src") return {EngineUnit({p.begin() + 2, p.end()})};
        return {};
    }
    if (p[0] == "tools") return {{Kind::EngineUser, p[0]}};
    // The benchmarks measure engine and game code alike, with the tests' loopback server.
    if (p[0] == "bench") return {{Kind::Bench, "bench"}, true};
    // The README's screenshots draw the game's screens with the presenter, as the bench does.
    if (p[0] == "tests" && p[1] == "readme") return {{Kind::Bench, "readme"}, true};
    if (p[0] == "tests") {
        // A test has the rights of what it mirrors, plus the test support.
        if (p[1] == "support" || p[1] == "tools" || p[1] == "engine") return {{Kind::EngineUser, p[1]}, true};
        if (p[1] == "layering") return {{Kind::Layering, "layering"}, true};
        if (p[1] == "present") return {{Kind::Present, "present"}, true};
        File f{GameUnit({p.begin() + 1, p.end()}), true};
        return f;
    }
    return {};
}

std::string Why(const File& from, const Unit& to) {
    const Unit& f = from.unit;
    switch (to.kind) {
        case Kind::Unknown: return "names no module folder (includes are root-relative)";
        case Kind::Support: return from.test ? "" : "the test support is for tests";
        case Kind::Layering: return f.kind == Kind::Layering ? "" : "the layering checker is for its own test";
        case Kind::Bench: return f.kind == Kind::Bench ? "" : "the benchmarks' helpers are for the benchmarks";
        case Kind::Present:
            return f.kind == Kind::Present || (f.kind == Kind::App && !from.test) || f.kind == Kind::Bench
                       ? ""
                       : "only the executable's entry point uses the presenter";
        default: break;
    }
    switch (f.kind) {
        case Kind::Unknown: return "the file stands in no module folder";
        case Kind::Engine:
            if (to.kind != Kind::Engine) return "the engine includes only the engine";
            if (f.name.empty()) return "";  // the umbrella header gathers every module
            if (to.name.empty()) return "engine modules include what they use, not the umbrella header";
            if (kEngineRow.at(to.name) > kEngineRow.at(f.name))
                return "engine module " + f.name + " may not include the higher module " + to.name;
            return "";
        case Kind::Present:
        case Kind::EngineUser:
        case Kind::Layering: return to.kind == Kind::Engine ? "" : f.name + " may use only the engine";
        case Kind::App: return "";
        case Kind::Bench: return to.kind == Kind::App ? "only the executable uses app/" : "";
        case Kind::Game: break;
        default: return "";
    }
    if (to.kind == Kind::Engine) return "";
    if (to.kind == Kind::App) return "only the executable uses app/";
    if (to.name != f.name) return Below(f.name).count(to.name) ? "" : f.name + " may not use " + to.name;
    if (f.name != "games") return "";
    if (to.family != f.family) return "a game family may not use another family";
    if (f.game == "common" && !to.game.empty() && to.game != "common")
        return "a family's common folder may not use one of its games";
    if (!f.game.empty() && !to.game.empty() && to.game != "common" && to.game != f.game)
        return "a game may not use another game's folder";
    return "";
}

}  // namespace

std::vector<Violation> Check(const fs::path& root) {
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Violation> out;
    for (const char* top : {"src", "engine", "tests", "tools", "bench"}) {
        if (!fs::is_directory(root / top)) continue;
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(root / top)) {
            const auto ext = e.path().extension();
            if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            const std::string rel = fs::relative(path, root).generic_string();
            const File from = FileOf(Split(rel));
            std::ifstream in(path);
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (!std::regex_search(line, m, kInclude)) continue;
                Unit to = IncludeUnit(m[1]);
                if (from.unit.kind == Kind::Engine)
                    if (auto priv = PrivateEngineUnit(root, m[1])) to = *priv;
                std::string why = Why(from, to);
                if (!why.empty()) out.push_back({rel, n, m[1], std::move(why)});
            }
        }
    }
    return out;
}

std::string Describe(const Violation& v) {
    return v.file + ":" + std::to_string(v.line) + ": include \"" + v.include + "\": " + v.reason;
}

}  // namespace layering
