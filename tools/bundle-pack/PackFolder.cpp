/*
 * Collects the packable files below a folder, then adds them to a bundle builder in path order.
 * PackFolder resolves the start and root folders, List walks the tree recursively, and Resolve
 * checks each link it meets against the root. They share one Walk, which gathers the files, tracks
 * the folders being walked and carries the first error back up. Nothing reaches the builder until
 * the whole walk has succeeded.
 */
#include "tools/bundle-pack/PackFolder.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <vector>

#include "engine/core/FileIO.h"

namespace fs = std::filesystem;

namespace bundlepack {

namespace {

struct Walk {
    fs::path root;  // canonical
    std::vector<std::pair<std::string, fs::path>> files;  // path in the folder, resolved file
    std::set<fs::path> open;                               // resolved folders being walked
    std::string error;
};

// Compares whole path components, so /a/res2 is not inside /a/res although the text begins the
// same. The root counts as inside itself. Both paths must be canonical, or ".." and links would
// mislead the comparison.
bool Inside(const fs::path& path, const fs::path& root) {
    auto r = root.begin(), p = path.begin();
    for (; r != root.end(); ++r, ++p)
        if (p == path.end() || *p != *r) return false;
    return true;
}

bool Resolve(const fs::path& path, const std::string& shown, Walk& walk, fs::path& out) {
    std::error_code ec;
    // canonical() follows the whole chain of links and fails when the final target does not exist.
    out = fs::canonical(path, ec);
    if (ec) {
        walk.error = "cannot resolve " + shown + " (a broken link?)";
        return false;
    }
    if (!Inside(out, walk.root)) {
        walk.error = shown + " points outside " + walk.root.string();
        return false;
    }
    return true;
}

bool List(const fs::path& dir, const fs::path& resolved, const std::string& rel, int depth, Walk& walk) {
    // The input folder has depth 0, so depth 32 is still walked and 33 is refused.
    if (depth > kMaxDepth) {
        walk.error = "folders nested too deep at " + rel;
        return false;
    }
    // The set holds only the folders between the start and this one. Meeting one again means a
    // loop, while two links side by side to the same folder are allowed.
    if (!walk.open.insert(resolved).second) {
        walk.error = "a link loop at " + rel;
        return false;
    }
    std::error_code ec;
    std::vector<fs::path> entries;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        entries.push_back(it->path());
    if (ec) {
        walk.error = "cannot list " + dir.string() + ": " + ec.message();
        return false;
    }
    for (const fs::path& entry : entries) {
        const std::string name = entry.filename().string();
        const std::string here = rel.empty() ? name : rel + "/" + name;
        // symlink_status looks at the entry itself; status would follow the link and hide it.
        const bool link = fs::is_symlink(fs::symlink_status(entry, ec));
        fs::path target = entry;
        if (link && !Resolve(entry, here, walk, target)) return false;
        const fs::file_status st = fs::status(target, ec);
        if (fs::is_directory(st)) {
            // Recursing with the entry and `here` keeps the names as written in the folder, while
            // the resolved path serves the loop check.
            if (!List(entry, link ? target : fs::canonical(entry, ec), here, depth + 1, walk)) return false;
        } else if (fs::is_regular_file(st) && engine::AssetBundleBuilder::TypeForFile(name)) {
            walk.files.emplace_back(here, target);
        }
    }
    // Taken out again so that a later sibling link may lead to this folder.
    walk.open.erase(resolved);
    return true;
}

}  // namespace

int PackFolder(engine::AssetBundleBuilder& builder, const fs::path& folder, const std::string& prefix,
               const fs::path& root, std::string* error) {
    auto fail = [&](std::string text) {
        if (error) *error = std::move(text);
        return -1;
    };
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return fail(folder.string() + " is not a folder");
    Walk walk;
    const fs::path start = fs::canonical(folder, ec);
    if (ec) return fail("cannot resolve " + folder.string());
    walk.root = root.empty() ? start : fs::canonical(root, ec);
    if (ec) return fail("cannot resolve the root " + root.string());
    if (!Inside(start, walk.root)) return fail(folder.string() + " is outside " + walk.root.string());
    if (!List(folder, start, "", 0, walk)) return fail(walk.error);

    // Plain path order, as the engine's own folder packing gives.
    std::sort(walk.files.begin(), walk.files.end());
    // Trailing slashes go, so "Assets/" and "a.png" join as "Assets/a.png". A prefix of only
    // slashes becomes empty and adds nothing.
    std::string base = prefix;
    while (!base.empty() && base.back() == '/') base.pop_back();
    int added = 0;
    for (const auto& [rel, file] : walk.files) {
        auto bytes = engine::ReadFile(file.string());
        if (!bytes) return fail("cannot read " + rel);
        const std::string path = base.empty() ? rel : base + "/" + rel;
        // The type can be dereferenced because List kept only files that have one. Add is given
        // `error` to report its own reason. After a failure the builder may already hold earlier
        // files, so it should not be built.
        if (!builder.Add(path, *engine::AssetBundleBuilder::TypeForFile(rel), std::move(*bytes), error)) return -1;
        ++added;
    }
    return added;
}

}  // namespace bundlepack
