/*
 * Collects named assets in memory and packs them into a zip archive whose first entry is a JSON
 * manifest. Add checks a path and test-decodes the bytes of most types, then appends a manifest
 * entry and the bytes to two parallel lists; AddFolder feeds it from disk in sorted order. Build
 * reads those lists without changing them, so it can be called repeatedly, and Write puts its
 * result into a file. Failures come back as false, -1 or an empty optional, with the reason in the
 * error string if the caller passed one.
 */
#include "engine/assets/AssetBundleBuilder.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <set>
#include <zip.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ascii.h"
#include "engine/core/FileIO.h"
#include "engine/render/Model.h"
#include "engine/render/Texture2D.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Walks the path one segment at a time. "ui/a.png" passes as the parts "ui" and "a.png", while
// "a//b" fails on its empty middle part and "../a" on its first.
bool SafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos) return false;
        start = end + 1;
    }
    return true;
}

// 2000-01-01 00:00 local time: a fixed stamp that DOS dates can hold.
time_t FixedStamp() {
    std::tm t{};
    // tm_year counts from 1900, so 100 is the year 2000. The -1 in tm_isdst leaves it to mktime to
    // work out daylight saving.
    t.tm_year = 100;
    t.tm_mon = 0;
    t.tm_mday = 1;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

std::string ZipError(zip_t* archive) { return archive ? zip_strerror(archive) : "zip error"; }

}  // namespace

AssetBundleBuilder::AssetBundleBuilder(std::string bundleName) { manifest_.name = std::move(bundleName); }

std::optional<AssetType> AssetBundleBuilder::TypeForFile(const std::string& fileName) {
    const std::string name = Ascii::ToLower(fileName);
    // Must come before the ".json" test below, or "hero.prefab.json" would be typed as Text.
    if (EndsWith(name, ".prefab.json")) return AssetType::Template;
    if (EndsWith(name, ".png")) return AssetType::Sprite;
    if (EndsWith(name, ".wav")) return AssetType::Audio;
    if (EndsWith(name, ".glb") || EndsWith(name, ".gltf")) return AssetType::Model;
    if (EndsWith(name, ".txt") || EndsWith(name, ".json") || EndsWith(name, ".bytes")) return AssetType::Text;
    return std::nullopt;
}

std::string AssetBundleBuilder::AssetNameForFile(const std::string& fileName) {
    std::string name = fs::path(fileName).filename().string();
    // The suffix has 12 characters, so "Hero.prefab.json" gives "Hero"; cutting at the last dot
    // would leave "Hero.prefab".
    if (EndsWith(Ascii::ToLower(name), ".prefab.json")) return name.substr(0, name.size() - 12);
    auto dot = name.find_last_of('.');
    // A dot in first place does not start an extension, so ".txt" keeps its full name.
    if (dot == std::string::npos || dot == 0) return name;
    return name.substr(0, dot);
}

// Nothing is stored until every check has passed, so a refused asset leaves the builder as it was.
bool AssetBundleBuilder::Add(const std::string& path, AssetType type, std::string bytes, std::string* error,
                             std::string assetName, float pixelsPerUnit) {
    // The manifest's own name is reserved because Build writes an entry under it.
    if (!SafePath(path) || path == AssetBundleManifest::FILE_NAME) {
        SetError(error, "bad asset path \"" + path + "\"");
        return false;
    }
    // Paths that differ only in case count as duplicates: "UI/a.png" is refused once "ui/A.png" is
    // in.
    const std::string key = Ascii::ToLower(path);
    for (const auto& e : manifest_.assets) {
        if (Ascii::ToLower(e.path) == key) {
            SetError(error, "asset path \"" + path + "\" is already in the bundle");
            return false;
        }
    }
    switch (type) {
        case AssetType::Sprite: {
            Texture2D probe;
            if (!probe.LoadImage(bytes)) {
                SetError(error, path + " is not a readable PNG");
                return false;
            }
            break;
        }
        case AssetType::Audio:
            if (!DecodeAudioClip("probe", bytes)) {
                SetError(error, path + " is not a readable WAV file");
                return false;
            }
            break;
        case AssetType::Template:
            // With exceptions turned off, a parse error yields a discarded value instead of a
            // throw.
            if (nlohmann::json::parse(bytes, nullptr, false).is_discarded()) {
                SetError(error, path + " is not a JSON text");
                return false;
            }
            break;
        case AssetType::Model: {
            std::string why;
            const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.data());
            if (!Model::Load(std::span<const std::uint8_t>(b, bytes.size()), path, &why)) {
                SetError(error, path + " is not a readable glTF model: " + why);
                return false;
            }
            break;
        }
        case AssetType::Text: break;
    }
    AssetBundleManifestEntry entry;
    entry.path = path;
    entry.name = assetName.empty() ? AssetNameForFile(path) : std::move(assetName);
    entry.type = AssetTypeName(type);
    // Zero, negative and NaN values all fail the comparison and become 100.
    entry.pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    // Both lists must grow together, since Build pairs assets[i] with data_[i].
    manifest_.assets.push_back(std::move(entry));
    data_.push_back(std::move(bytes));
    return true;
}

// Returns the number of files added, or -1 on the first failure; assets added before that failure
// stay in the builder. Files whose extension TypeForFile does not know are skipped.
int AssetBundleBuilder::AddFolder(const std::string& folder, const std::string& prefix, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        SetError(error, folder + " is not a folder");
        return -1;
    }
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && TypeForFile(it->path().filename().string()))
            files.push_back(fs::relative(it->path(), folder, ec).generic_string());
    }
    if (ec) {
        SetError(error, "cannot list " + folder + ": " + ec.message());
        return -1;
    }
    // Directory iteration has no defined order, so sorting keeps the entry order the same between
    // runs.
    std::sort(files.begin(), files.end());
    std::string base = prefix;
    while (!base.empty() && base.back() == '/') base.pop_back();
    int added = 0;
    for (const auto& rel : files) {
        auto bytes = ReadFile((fs::path(folder) / rel).string());
        if (!bytes) {
            SetError(error, "cannot read " + rel);
            return -1;
        }
        std::string path = base.empty() ? rel : base + "/" + rel;
        // The type can be dereferenced without a test because the listing kept only files that
        // have one.
        if (!Add(path, *TypeForFile(rel), std::move(*bytes), error)) return -1;
        ++added;
    }
    return added;
}

std::optional<std::string> AssetBundleBuilder::Build(std::string* error) const {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!out) {
        SetError(error, zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    // The archive takes over one reference and drops it on close or discard. This second one keeps
    // the buffer alive so the finished bytes can be read back.
    zip_source_keep(out);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &zerr);
    if (!archive) {
        SetError(error, zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        // A failed open takes over no reference, so both are released here.
        zip_source_free(out);
        zip_source_free(out);
        return std::nullopt;
    }
    zip_error_fini(&zerr);

    const std::string manifestText = WriteManifest(manifest_);
    const time_t stamp = FixedStamp();
    auto add = [&](const std::string& path, const std::string& bytes) {
        // The source points into the given bytes without copying them, so they must live until
        // zip_close; manifestText and data_ do.
        zip_source_t* src = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (!src) return false;
        zip_int64_t index = zip_file_add(archive, path.c_str(), src, ZIP_FL_ENC_UTF_8);
        // The archive owns the source only once zip_file_add has succeeded.
        if (index < 0) {
            zip_source_free(src);
            return false;
        }
        return zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), stamp, 0) == 0;
    };
    bool ok = add(AssetBundleManifest::FILE_NAME, manifestText);
    for (size_t i = 0; ok && i < data_.size(); ++i) ok = add(manifest_.assets[i].path, data_[i]);
    if (!ok) {
        // The message belongs to the archive, so it is copied out before the discard.
        SetError(error, ZipError(archive));
        zip_discard(archive);
        zip_source_free(out);
        return std::nullopt;
    }
    // The zip data is written into out only here. A failed close leaves the archive open, so it
    // still has to be discarded.
    if (zip_close(archive) != 0) {
        SetError(error, ZipError(archive));
        zip_discard(archive);
        zip_source_free(out);
        return std::nullopt;
    }

    std::optional<std::string> bytes;
    if (zip_source_open(out) == 0) {
        std::string buffer;
        char chunk[65536];
        zip_int64_t n;
        while ((n = zip_source_read(out, chunk, sizeof chunk)) > 0) buffer.append(chunk, static_cast<size_t>(n));
        // Zero marks the end of the data; a negative value is a read error and leaves bytes empty.
        if (n == 0) bytes = std::move(buffer);
        zip_source_close(out);
    }
    if (!bytes) SetError(error, "cannot read the built archive");
    zip_source_free(out);
    return bytes;
}

bool AssetBundleBuilder::Write(const std::string& file, std::string* error) const {
    auto bytes = Build(error);
    if (!bytes) return false;
    if (!WriteFileAtomic(file, *bytes)) {
        SetError(error, "cannot write " + file);
        return false;
    }
    return true;
}

}  // namespace engine
