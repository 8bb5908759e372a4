/*
 * Reads the tree's sources and CMake files as text and reports each include or declared dependency
 * that breaks the layer tables. Check turns a file's path into a File and each include into a
 * Unit, and Why judges the pair, an empty reason meaning allowed. CheckTargets then puts CMake
 * targets through the same Why, and also compares each library's includes with the libraries it
 * can reach through its dependencies. Both halves add to one list of violations, whose target
 * field is filled only by the CMake half and decides how Describe words the line.
 */
#include "layering/Layering.h"

#include <algorithm>
#include <cctype>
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
    {"devtools", {"world", "widgets", "rewards", "startup"}},
    {"parents", {"ui"}},
};

// Walks the table with a stack and collects all that a target reaches, not the target itself. For
// "core" that is backend, records, util and engine.
std::set<std::string> Below(const std::string& target) {
    std::set<std::string> out;
    std::vector<std::string> todo{target};
    while (!todo.empty()) {
        const std::string t = todo.back();
        todo.pop_back();
        auto it = kGameUses.find(t);
        // "engine" is listed as a use but has no row of its own, so the walk ends there.
        if (it == kGameUses.end()) continue;
        // Only a name seen for the first time is pushed, so shared uses are walked once and even a
        // cycle in the table would end.
        for (const auto& u : it->second)
            if (out.insert(u).second) todo.push_back(u);
    }
    return out;
}

// Never returns an empty list: a path without a slash is one part, and an empty path is one empty
// part. Only forward slashes split, so callers pass generic paths.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}

// Serves both sides of a rule. EngineUser is given to including files that may use just the
// engine; Support and Tool are what an include of such headers names.
enum class Kind { Unknown, Engine, Present, Game, App, EngineUser, Support, Layering, Bench, Tool };

// The default is Unknown, which Why refuses on either side, so a path that matches no rule is
// reported instead of slipping through.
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
    // A file directly in src/ has no module folder.
    if (p.size() < 2) return {};
    if (p[0] == "app") return {Kind::App, "app"};
    // Has to come before the table lookup, which would file backend/records/ under backend and
    // give it the rights of the higher target.
    if (p[0] == "backend" && p.size() > 2 && p[1] == "records") return {Kind::Game, "records"};
    // The last part is a file name, so a folder counts only when something follows it.
    // games/visual/PK3_GME_RKT/RocketPath.h gives family visual and game PK3_GME_RKT; a file
    // straight in games/visual/ leaves the game empty.
    if (p[0] == "games") return {Kind::Game, "games", p.size() > 2 ? p[1] : "", p.size() > 3 ? p[2] : ""};
    if (kGameUses.count(p[0])) return {Kind::Game, p[0]};
    return {};
}

// A path below engine/include/engine/ or engine/src/.
Unit EngineUnit(const std::vector<std::string>& p) {
    // One part means a header straight in the engine's folder, such as engine/Engine.h, which is
    // the umbrella.
    if (p.size() == 1) return {Kind::Engine, ""};
    if (p[0] == "present") return {Kind::Present, "present"};
    if (kEngineRow.count(p[0])) return {Kind::Engine, p[0]};
    return {};
}

// Fixed root folders are tried first and the game table last. A bare file name gives Unknown,
// since project includes name their folder.
Unit IncludeUnit(const std::string& include) {
    auto p = Split(include);
    if (p.size() < 2) return {};
    if (p[0] == "engine") return EngineUnit({p.begin() + 1, p.end()});
    if (p[0] == "support") return {Kind::Support, "support"};
    if (p[0] == "layering") return {Kind::Layering, "layering"};
    if (p[0] == "present") return {Kind::Present, "present"};  // the presenter tests' own helpers
    if (p[0] == "bench") return {Kind::Bench, "bench"};
    // The name has the same "tools/x" form that FileOf gives a tool's own sources, which lets Why
    // compare the two.
    if (p[0] == "tools" && p.size() > 2) return {Kind::Tool, "tools/" + p[1]};  // a tool's own header
    return GameUnit(p);
}

// The unit carries the rights. The test flag opens the test support to the file and closes the
// presenter to tests of the app.
struct File {
    Unit unit;
    bool test = false;
};

// An engine private header, named from engine/src/ ("scene/PlayerCore.h"): its module, when
// the file exists there. Only engine sources see that folder.
std::optional<Unit> PrivateEngineUnit(const fs::path& root, const std::string& include) {
    auto p = Split(include);
    if (p.size() < 2 || !kEngineRow.count(p[0])) return std::nullopt;
    // The error code form makes a path that can't be examined count as no such header instead of
    // throwing.
    std::error_code ec;
    if (!fs::is_regular_file(root / "engine" / "src" / include, ec)) return std::nullopt;
    return Unit{Kind::Engine, p[0]};
}

// Gives a file the rights its place in the tree earns. Places not named here give Unknown, and
// each project include in such a file is then reported.
File FileOf(const std::vector<std::string>& p) {
    if (p.size() < 2) return {};
    if (p[0] == "src") return {GameUnit({p.begin() + 1, p.end()})};
    if (p[0] == "engine") {
        if (p[1] == "present") return {{Kind::Present, "present"}};
        // Drops the three leading folders, so engine/include/engine/Engine.h becomes the single
        // part that EngineUnit reads as the umbrella.
        if (p.size() > 3 && p[1] == "include" && p[2] == "engine") return {EngineUnit({p.begin() + 3, p.end()})};
        if (p.size() > 2 && p[1] == "src") return {EngineUnit({p.begin() + 2, p.end()})};
        return {};
    }
    // A source in a tool's folder is named after it, as in "tools/x"; one directly in tools/ is
    // just "tools" and matches no tool's private headers.
    if (p[0] == "tools") return {{Kind::EngineUser, p.size() > 2 ? "tools/" + p[1] : p[0]}};
    // The benchmarks measure engine and game code alike, with the tests' loopback server.
    if (p[0] == "bench") return {{Kind::Bench, "bench"}, true};
    // The README's screenshots draw the game's screens with the presenter, as the bench does.
    if (p[0] == "tests" && p[1] == "readme") return {{Kind::Bench, "readme"}, true};
    if (p[0] == "tests") {
        // A test has the rights of what it mirrors, plus the test support; the support of a
        // subsystem's tests (tests/support/activity/) has that subsystem's rights.
        if (p[1] == "support" && p.size() > 3 && kGameUses.count(p[2]))
            return {GameUnit({p.begin() + 2, p.end()}), true};
        // These come before the general mirror rule below, because support, tools and engine are
        // no game targets and would end as Unknown there.
        if (p[1] == "support" || p[1] == "tools" || p[1] == "engine") return {{Kind::EngineUser, p[1]}, true};
        if (p[1] == "layering") return {{Kind::Layering, "layering"}, true};
        if (p[1] == "present") return {{Kind::Present, "present"}, true};
        // Dropping "tests" leaves the mirrored path:
        // tests/games/visual/PK3_GME_RKT/RocketPathTest.cpp gets the unit of that game's own
        // folder.
        File f{GameUnit({p.begin() + 1, p.end()}), true};
        return f;
    }
    return {};
}

// Works in two steps: first the targets closed to nearly everyone, whoever asks, then the rights
// of the including side. Returns the reason for a refusal, or an empty string when the include is
// allowed.
std::string Why(const File& from, const Unit& to) {
    const Unit& f = from.unit;
    switch (to.kind) {
        case Kind::Unknown: return "names no module folder (includes are root-relative)";
        case Kind::Support: return from.test ? "" : "the test support is for tests";
        case Kind::Layering: return f.kind == Kind::Layering ? "" : "the layering checker is for its own test";
        case Kind::Bench: return f.kind == Kind::Bench ? "" : "the benchmarks' helpers are for the benchmarks";
        case Kind::Tool:
            return f.kind == Kind::EngineUser && f.name == to.name ? "" : "a tool's headers are for that tool";
        case Kind::Present:
            return f.kind == Kind::Present || (f.kind == Kind::App && !from.test) || f.kind == Kind::Bench
                       ? ""
                       : "only the executable's entry point uses the presenter";
        // Engine, game and app targets go on, because their answer depends on who includes them.
        default: break;
    }
    switch (f.kind) {
        case Kind::Unknown: return "the file stands in no module folder";
        case Kind::Engine:
            if (to.kind != Kind::Engine) return "the engine includes only the engine";
            // Both empty-name cases must be settled before the rows are compared, since the
            // umbrella has no row and the lookup with at() would throw.
            if (f.name.empty()) return "";  // the umbrella header gathers every module
            if (to.name.empty()) return "engine modules include what they use, not the umbrella header";
            // Equal rows may include each other: render (3) may use scene (1) and audio (3), but
            // not ui (4).
            if (kEngineRow.at(to.name) > kEngineRow.at(f.name))
                return "engine module " + f.name + " may not include the higher module " + to.name;
            return "";
        case Kind::Present:
        case Kind::EngineUser:
        case Kind::Layering: return to.kind == Kind::Engine ? "" : f.name + " may use only the engine";
        // The executable may use whatever passed the first switch.
        case Kind::App: return "";
        case Kind::Bench: return to.kind == Kind::App ? "only the executable uses app/" : "";
        case Kind::Game: break;
        default: return "";
    }
    if (to.kind == Kind::Engine) return "";
    if (to.kind == Kind::App) return "only the executable uses app/";
    // Between different game targets the closure decides: games may use core through activity and
    // ui, while widgets may not use games. Within one target other than games everything is open.
    if (to.name != f.name) return Below(f.name).count(to.name) ? "" : f.name + " may not use " + to.name;
    if (f.name != "games") return "";
    // From here both sides are in games, and the folders decide. Files straight below games/ have
    // an empty family, which matches only another empty one.
    if (to.family != f.family) return "a game family may not use another family";
    if (f.game == "common" && !to.game.empty() && to.game != "common")
        return "a family's common folder may not use one of its games";
    // An empty game on either side passes, so a family's own files may use its games and be used
    // by them, and common is open to the whole family.
    if (!f.game.empty() && !to.game.empty() && to.game != "common" && to.game != f.game)
        return "a game may not use another game's folder";
    return "";
}

// The project's include from a line, in either form: a quoted include is always the project's;
// an angle include is when its first folder is one of the tree's (<engine/...>, <core/...>).
std::optional<std::string> ProjectInclude(const std::string& line) {
    // Anchored at the start of the line, so an include behind a line comment is not taken for one.
    static const std::regex kInclude(R"re(^\s*#\s*include\s*(["<])([^">]+)[">])re");
    // A cheap test that spares most lines the regular expression.
    if (line.find("include") == std::string::npos) return std::nullopt;
    std::smatch m;
    if (!std::regex_search(line, m, kInclude)) return std::nullopt;
    const std::string path = m[2];
    // Returned whatever it names; a quoted include that fits no module is refused later by Why.
    if (m[1] == "\"") return path;
    const auto p = Split(path);
    // Standard headers such as <vector> have no folder and are left alone, as is <gtest/gtest.h>,
    // whose folder is not one of the roots.
    if (p.size() < 2) return std::nullopt;
    static const std::set<std::string> kRoots = {"engine", "support", "layering", "present", "bench", "app", "games"};
    if (kRoots.count(p[0]) || kGameUses.count(p[0])) return path;
    return std::nullopt;
}

bool IsSourceFile(const fs::path& path) {
    static const std::set<std::string> kExtensions = {".h", ".hh", ".hpp", ".hxx", ".h++", ".inl",  ".ipp", ".tpp",
                                                      ".c", ".cc", ".cpp", ".cxx", ".c++", ".cppm", ".ixx", ".tcc"};
    return kExtensions.count(path.extension().string()) > 0;
}

std::vector<fs::path> FilesBelow(const fs::path& dir, bool (*keep)(const fs::path&)) {
    std::vector<fs::path> files;
    // The iterator throws on a folder that does not exist, so a missing one is answered with an
    // empty list.
    if (!fs::is_directory(dir)) return files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && keep(e.path())) files.push_back(e.path());
    // Directory order is unspecified; sorting keeps the reports in the same order on each run and
    // machine.
    std::sort(files.begin(), files.end());
    return files;
}

// --- The CMake side: every declared dependency of a project target against the same table.

struct Call {
    std::string name;
    std::vector<std::string> args;
    // Counted from 1, at the call's opening parenthesis.
    int line = 0;
};

// The command calls of a CMake file, comments removed; quoted arguments lose their quotes.
std::vector<Call> ReadCalls(const fs::path& path) {
    std::ifstream in(path);
    std::string text, line;
    while (std::getline(in, line)) {
        // The quote state starts afresh on each line; it keeps a # inside quotes from cutting the
        // line.
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') quoted = !quoted;
            if (line[i] == '#' && !quoted) {
                line.resize(i);
                break;
            }
        }
        // The newline is put back even for a line that was all comment, so the line numbers
        // counted below match the file.
        text += line + "\n";
    }
    std::vector<Call> calls;
    static const std::regex kCall(R"re(([A-Za-z_][A-Za-z0-9_]*)\s*\()re");
    size_t pos = 0;
    std::smatch m;
    while (std::regex_search(text.cbegin() + pos, text.cend(), m, kCall)) {
        Call call;
        call.name = m[1];
        // The match position is relative to where the search began, so pos is added to get an
        // index into the whole text.
        const size_t open = pos + m.position(0) + m.length(0);
        call.line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + open, '\n'));
        int depth = 1;
        size_t i = open;
        std::string word;
        // An empty word is dropped, so runs of spaces and newlines make no empty arguments.
        auto flush = [&] {
            if (!word.empty()) call.args.push_back(word);
            word.clear();
        };
        // Reads up to the parenthesis that closes the call. Inner ones only change the depth and
        // stay in the words: NOT (A AND B) gives NOT, (A, AND and B).
        for (; i < text.size() && depth > 0; ++i) {
            const char c = text[i];
            if (c == '(') ++depth;
            if (c == ')' && --depth == 0) break;
            if (std::isspace(static_cast<unsigned char>(c)))
                flush();
            else if (c != '"')
                word += c;
        }
        flush();
        calls.push_back(std::move(call));
        // Goes on after the closing parenthesis, so names inside the arguments are not read as
        // calls. A call that is never closed takes the rest of the text and ends the loop.
        pos = i < text.size() ? i + 1 : text.size();
    }
    return calls;
}

bool IsCMakeFile(const fs::path& path) { return path.filename() == "CMakeLists.txt" || path.extension() == ".cmake"; }

struct Target {
    File file;               // the rights of its sources
    std::optional<Unit> as;  // what a dependent gets by linking it; none for tests and tools
    std::string folder;      // a library's folder below src/ (to check its own includes)
    // Subfolders of the folder whose files are not held against this library.
    std::vector<std::string> exclude;
    // Public and private dependencies together; CheckTargets adds those from
    // target_link_libraries.
    std::vector<std::string> deps;
    std::string cmake;  // where it is declared
    int line = 0;
};

// Collects the values that follow one keyword up to the next: DEPS a b PRIVATE_DEPS c gives a and
// b for DEPS. The key set must name each keyword the call can use, or an unlisted one is taken as
// a value. Arguments ahead of the first keyword are dropped.
std::vector<std::string> ArgsAfter(const Call& call, size_t first, const std::set<std::string>& keys,
                                   const std::string& key) {
    std::vector<std::string> out;
    std::string current;
    for (size_t i = first; i < call.args.size(); ++i) {
        if (keys.count(call.args[i]))
            current = call.args[i];
        else if (current == key)
            out.push_back(call.args[i]);
    }
    return out;
}

// Gathers the declared targets, and hands back link calls unjudged, because a call may be read
// before the file that declares its target.
std::map<std::string, Target> ReadTargets(const fs::path& root, std::vector<std::pair<std::string, Call>>& links) {
    std::map<std::string, Target> targets;
    auto known = [&](const std::string& name, File file, Unit as) {
        Target t;
        t.file = std::move(file);
        t.as = std::move(as);
        targets[name] = std::move(t);
    };
    // Targets with fixed rights are entered by hand. test_support differs by side: its own sources
    // may use just the engine, while whoever links it is judged as using Support.
    known("engine", {{Kind::Engine, ""}}, {Kind::Engine, ""});
    known("engine_present", {{Kind::Present, "present"}}, {Kind::Present, "present"});
    known("vandoria", {{Kind::App, "app"}}, {Kind::App, "app"});
    known("test_support", {{Kind::EngineUser, "support"}, true}, {Kind::Support, "support"});
    for (const char* top : {"src", "engine", "tests", "tools", "bench"}) {
        for (const auto& path : FilesBelow(root / top, IsCMakeFile)) {
            const std::string rel = fs::relative(path, root).generic_string();
            for (auto& call : ReadCalls(path)) {
                if (call.name == "vandoria_library" && call.args.size() >= 2) {
                    const std::set<std::string> keys = {"DEPS", "PRIVATE_DEPS", "EXCLUDE"};
                    Target t;
                    // The added "/x" stands for a file, since the last part is never taken as a
                    // folder: "ui" alone would be Unknown, "ui/x" is ui, and "backend/records/x"
                    // is records.
                    t.file = {GameUnit(Split(call.args[1] + "/x"))};
                    t.as = t.file.unit;
                    t.folder = call.args[1];
                    t.exclude = ArgsAfter(call, 2, keys, "EXCLUDE");
                    t.deps = ArgsAfter(call, 2, keys, "DEPS");
                    // A private dependency must obey the layers just as a public one does.
                    for (auto& d : ArgsAfter(call, 2, keys, "PRIVATE_DEPS")) t.deps.push_back(d);
                    t.cmake = rel;
                    t.line = call.line;
                    targets[call.args[0]] = std::move(t);
                } else if (call.name == "vandoria_test" && call.args.size() >= 2) {
                    Target t;
                    // A made-up file name gives the test target the rights of a file in its
                    // folder. It gets no unit for dependents, so linking it is never judged.
                    t.file = FileOf(Split("tests/" + call.args[1] + "/x.cpp"));
                    t.deps = ArgsAfter(call, 2, {"LINKS", "EXCLUDE"}, "LINKS");
                    t.cmake = rel;
                    t.line = call.line;
                    targets[call.args[0]] = std::move(t);
                } else if (call.name == "target_link_libraries" && !call.args.empty()) {
                    links.emplace_back(rel, std::move(call));
                }
            }
        }
    }
    return targets;
}

void CheckTargets(const fs::path& root, std::vector<Violation>& out) {
    std::vector<std::pair<std::string, Call>> links;
    auto targets = ReadTargets(root, links);
    // Judges one dependency and reports it at the place that declares it. Does nothing unless both
    // targets are known.
    auto describe = [&](const std::string& cmake, int line, const std::string& target, const std::string& dep) {
        auto it = targets.find(target);
        if (it == targets.end()) return;
        auto dt = targets.find(dep);
        if (dt == targets.end() || !dt->second.as) return;  // a system library, a test or a tool
        std::string why = Why(it->second.file, *dt->second.as);
        if (!why.empty()) out.push_back({cmake, line, dep, std::move(why), target});
    };
    // Runs before the link calls add to the lists, so each dependency is reported once, at its own
    // declaration.
    for (const auto& [name, t] : targets)
        for (const auto& dep : t.deps) describe(t.cmake, t.line, name, dep);
    for (auto& [cmake, call] : links) {
        // The first argument is there, as ReadTargets stores only calls that have one.
        auto it = targets.find(call.args[0]);
        if (it == targets.end()) continue;
        for (size_t i = 1; i < call.args.size(); ++i) {
            const std::string& dep = call.args[i];
            if (dep == "PUBLIC" || dep == "PRIVATE" || dep == "INTERFACE") continue;
            // Recorded even when refused, so that the reach walk below sees what is really linked.
            it->second.deps.push_back(dep);
            describe(cmake, call.line, call.args[0], dep);
        }
    }

    // Each library reaches, through what it declares, every game target its files include.
    std::map<std::string, std::string> byUnit;  // table name -> library
    for (const auto& [name, t] : targets)
        if (!t.folder.empty() && t.as && t.as->kind == Kind::Game) byUnit[t.as->name] = name;
    for (const auto& [name, t] : targets) {
        if (t.folder.empty()) continue;
        // A library reaches itself, so its own headers are never reported.
        std::set<std::string> reach{name};
        std::vector<std::string> todo{name};
        while (!todo.empty()) {
            auto it = targets.find(todo.back());
            todo.pop_back();
            // A dependency not declared in the tree stays in the reach but leads no further.
            if (it == targets.end()) continue;
            for (const auto& d : it->second.deps)
                if (reach.insert(d).second) todo.push_back(d);
        }
        // One report for each missing library, at the first include that needs it, however many
        // files do the same.
        std::set<std::string> reported;
        for (const auto& path : FilesBelow(root / "src" / t.folder, IsSourceFile)) {
            const std::string rel = fs::relative(path, root / "src").generic_string();
            bool excluded = false;
            // The closing slash keeps an excluded folder from also matching a longer name that
            // starts the same way.
            for (const auto& sub : t.exclude) excluded |= rel.rfind(t.folder + "/" + sub + "/", 0) == 0;
            if (excluded) continue;
            std::ifstream in(path);
            std::string line;
            while (std::getline(in, line)) {
                auto include = ProjectInclude(line);
                if (!include) continue;
                const Unit to = IncludeUnit(*include);
                auto lib = byUnit.find(to.name);
                // Engine and support headers are outside this check, as are targets with no
                // library of their own.
                if (to.kind != Kind::Game || lib == byUnit.end() || reach.count(lib->second)) continue;
                if (!reported.insert(lib->second).second) continue;
                out.push_back(
                    {t.cmake, t.line, lib->second,
                     "src/" + rel + " includes \"" + *include + "\" but " + name + " does not depend on " + lib->second,
                     name});
            }
        }
    }
}

}  // namespace

// Reports include violations first, in folder and path order, then the CMake ones. An empty result
// means no rule was broken.
std::vector<Violation> Check(const fs::path& root) {
    std::vector<Violation> out;
    for (const char* top : {"src", "engine", "tests", "tools", "bench"}) {
        for (const auto& path : FilesBelow(root / top, IsSourceFile)) {
            const std::string rel = fs::relative(path, root).generic_string();
            const File from = FileOf(Split(rel));
            std::ifstream in(path);
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                const auto include = ProjectInclude(line);
                if (!include) continue;
                Unit to = IncludeUnit(*include);
                // For engine sources a private header wins over the game's reading of the same
                // path: "core/x.h" would name the game's core, but is the engine's when
                // engine/src/core/x.h exists.
                if (from.unit.kind == Kind::Engine)
                    if (auto priv = PrivateEngineUnit(root, *include)) to = *priv;
                std::string why = Why(from, to);
                // The empty target marks an include violation.
                if (!why.empty()) out.push_back({rel, n, *include, std::move(why), ""});
            }
        }
    }
    CheckTargets(root, out);
    return out;
}

// A filled target means a CMake dependency, and include then holds the library's name. An include
// reads like src/ui/a.h:3: include "world/b.h": ui may not use world.
std::string Describe(const Violation& v) {
    if (!v.target.empty())
        return v.file + ":" + std::to_string(v.line) + ": target " + v.target + " depends on \"" + v.include +
               "\": " + v.reason;
    return v.file + ":" + std::to_string(v.line) + ": include \"" + v.include + "\": " + v.reason;
}

}  // namespace layering
