/*
 * Opens a zip archive as an asset bundle and turns its entries into textures, sprites, sounds,
 * texts, templates and models on demand. LoadFromMemory checks and inflates the whole archive up
 * front, then reads the manifest, which lists the assets by path and type. Requests go through
 * Find to get a manifest index and through LoadEntry to decode that entry once and keep the
 * result. The archive handle also marks the bundle as loaded: Unload clears it, and later loads
 * come back empty.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <new>
#include <set>
#include <zip.h>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/core/Hash128.h"
#include "engine/render/Model.h"

namespace engine {

namespace {

std::string FileName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path without the file's extension ("a/b.prefab.json" keeps "a/b.prefab").
std::string WithoutExtension(const std::string& path) {
    auto slash = path.find_last_of('/');
    auto dot = path.find_last_of('.');
    // The last test keeps names that begin with a dot whole, as in "a/.config". It works without a
    // slash too: npos + 1 wraps to 0, so ".config" is also kept.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1) return path;
    return path.substr(0, dot);
}

// Callers may pass null when they do not want the message.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Bounds checked on the declared sizes before anything is inflated: the whole bundle's
// inflated size, one entry's, and an entry's inflated size against the bytes it takes in the
// archive (pictures and sounds barely shrink, texts a few times; a bomb by a thousand).
constexpr zip_uint64_t kMaxBundleBytes = zip_uint64_t{256} << 20;
constexpr zip_uint64_t kMaxEntryBytes = kMaxBundleBytes;
constexpr zip_uint64_t kMaxExpansion = 200;
constexpr zip_uint64_t kExpansionSlack = 64;  // tiny entries carry fixed overhead
constexpr size_t kChunkBytes = 64 * 1024;

// The entry's bytes, read in bounded chunks and checked against its declared size and CRC.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, const std::string& path, size_t archiveBytes,
                                     std::string* error) {
    zip_stat_t st;
    zip_stat_init(&st);
    // libzip marks in `valid` which fields it filled in, so the sizes may be used only when their
    // bits are set.
    if (zip_stat_index(archive, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        !(st.valid & ZIP_STAT_COMP_SIZE)) {
        SetError(error, "missing entry " + path);
        return std::nullopt;
    }
    // An entry of 100 packed bytes may declare up to (100 + 64) * 200 = 32,800 bytes. Comparing
    // the packed size with the archive first keeps that product from growing out of range.
    if (st.size > kMaxEntryBytes || st.comp_size > archiveBytes ||
        st.size > (st.comp_size + kExpansionSlack) * kMaxExpansion) {
        SetError(error, "entry " + path + " declares " + std::to_string(st.size) + " bytes");
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (!file) {
        SetError(error, "cannot open entry " + path + ": " + zip_strerror(archive));
        return std::nullopt;
    }
    std::string out;
    std::string why;
    bool ok = true;
    // Running out of memory becomes an ordinary read failure, so the entry is still closed below.
    try {
        std::string chunk(kChunkBytes, '\0');
        for (;;) {
            const zip_int64_t got = zip_fread(file, chunk.data(), chunk.size());
            if (got < 0) {
                why = zip_file_strerror(file);  // libzip's own CRC check at the end, say
                ok = false;
                break;
            }
            if (got == 0) break;
            // Tested before appending, so the output never grows past the declared size, whatever
            // the stream delivers.
            if (out.size() + static_cast<size_t>(got) > st.size) {
                ok = false;  // more than it declared
                break;
            }
            out.append(chunk.data(), static_cast<size_t>(got));
        }
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    zip_fclose(file);
    // An entry that ends early is refused too: the length must match the declared size exactly.
    if (!ok || out.size() != st.size) {
        SetError(error, "cannot read entry " + path + (why.empty() ? "" : ": " + why));
        return std::nullopt;
    }
    // The checksum is compared only when the archive records one.
    if ((st.valid & ZIP_STAT_CRC) && Crc32(std::string_view(out)) != st.crc) {
        SetError(error, "entry " + path + " is damaged (CRC)");
        return std::nullopt;
    }
    return out;
}

// Bundle JSON nested deeper than this is refused: its readers and writers recurse per level.
constexpr int kMaxJsonDepth = 128;

// The JSON of an entry, or a discarded value when it is not JSON or nested too deep.
nlohmann::json ParseBundleJson(const std::string& text) {
    bool tooDeep = false;
    // Returning false makes the parser drop the value and carry on, which would leave a document
    // with parts missing. The flag records that this happened, so the whole result can be refused
    // afterwards.
    nlohmann::json::parser_callback_t watch = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    auto json = nlohmann::json::parse(text, watch, false);
    if (tooDeep) return nlohmann::json(nlohmann::json::value_t::discarded);
    return json;
}

}  // namespace

// The early returns of LoadFromMemory count on this: once archive_ is set, dropping the half-built
// bundle releases the archive.
AssetBundle::~AssetBundle() { Unload(true); }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string* error) {
    auto bytes = ReadFile(path);
    if (!bytes) {
        SetError(error, "cannot read " + path);
        return nullptr;
    }
    return LoadFromMemory(std::move(*bytes), error);
}

// Copies the bytes, because the bundle has to own them for as long as the archive is open.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string* error) {
    return LoadFromMemory(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

// Works in stages, each relying on the one before: open the archive, check the declared sizes,
// inflate every entry, then read the manifest and check it against the entries. Any failure
// returns null with a reason.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string* error) {
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    // The bytes move into the bundle before libzip sees them, because the source below points into
    // this string and makes no copy. The string must not change until the archive is discarded.
    bundle->bytes_ = std::move(bytes);

    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 tells libzip not to free the buffer, which stays the bundle's own.
    zip_source_t* source = zip_source_buffer_create(bundle->bytes_.data(), bundle->bytes_.size(), 0, &zerr);
    if (!source) {
        SetError(error, std::string("not a bundle: ") + zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        return nullptr;
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (!archive) {
        // A failed open leaves the source with the caller, so it is freed here; after a successful
        // open it belongs to the archive.
        zip_source_free(source);
        SetError(error, std::string("not a bundle: ") + zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        return nullptr;
    }
    zip_error_fini(&zerr);
    bundle->archive_ = archive;

    // The declared sizes first: a bundle that would inflate past its bounds is refused before
    // a byte is inflated.
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    zip_uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            !(st.valid & ZIP_STAT_COMP_SIZE)) {
            SetError(error, "not a bundle: unreadable entry " + std::to_string(i));
            return nullptr;
        }
        const std::string entryName = st.valid & ZIP_STAT_NAME ? st.name : "?";
        if (st.size > kMaxEntryBytes || st.size > (st.comp_size + kExpansionSlack) * kMaxExpansion) {
            SetError(error, "not a bundle: entry " + entryName + " declares " + std::to_string(st.size) + " bytes");
            return nullptr;
        }
        // The running total cannot wrap: an entry adds at most 256 MiB, and the loop stops as soon
        // as the total passes that same figure.
        declared += st.size;
        if (declared > kMaxBundleBytes) {
            SetError(error, "not a bundle: its entries declare more than " + std::to_string(kMaxBundleBytes) +
                                " bytes in all");
            return nullptr;
        }
    }
    // Then every entry whole and intact before anything is used, inflated once and kept.
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entryName = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
        const std::string path = entryName ? entryName : "?";
        auto data = ReadEntry(archive, static_cast<zip_uint64_t>(i), path, bundle->bytes_.size(), error);
        if (!data) {
            // ReadEntry has already filled in the reason, which is only given the common prefix
            // here.
            if (error) *error = "not a bundle: " + *error;
            return nullptr;
        }
        bundle->inflated_[path] = std::move(*data);
    }

    auto found = bundle->inflated_.find(AssetBundleManifest::FILE_NAME);
    if (found == bundle->inflated_.end()) {
        SetError(error, std::string("not a bundle: missing entry ") + AssetBundleManifest::FILE_NAME);
        return nullptr;
    }
    // The text is taken out before the erase, which invalidates the iterator. With the manifest
    // removed, inflated_ holds entries other than the manifest.
    const std::optional<std::string> text = std::move(found->second);
    bundle->inflated_.erase(found);
    auto json = ParseBundleJson(*text);
    if (json.is_discarded() || !json.is_object()) {
        SetError(error, "unreadable manifest.json");
        return nullptr;
    }
    // The conversion throws when a field is missing or has the wrong type; that becomes a load
    // error like the others.
    try {
        bundle->manifest_ = json.get<AssetBundleManifest>();
    } catch (const nlohmann::json::exception& e) {
        SetError(error, std::string("unreadable manifest.json: ") + e.what());
        return nullptr;
    }
    const auto& manifest = bundle->manifest_;
    if (manifest.format != AssetBundleManifest::CURRENT_FORMAT) {
        SetError(error, "unsupported bundle format " + std::to_string(manifest.format));
        return nullptr;
    }
    std::set<std::string> seen;
    for (const auto& entry : manifest.assets) {
        auto type = ParseAssetType(entry.type);
        if (!type) {
            SetError(error, "unknown asset type \"" + entry.type + "\" of " + entry.path);
            return nullptr;
        }
        // Paths are compared in lower case because Find ignores case: "UI/Star.png" and
        // "ui/star.png" could not be told apart, so the second is refused.
        if (entry.path.empty() || entry.path == AssetBundleManifest::FILE_NAME ||
            !seen.insert(Ascii::ToLower(entry.path)).second) {
            SetError(error, "bad or repeated asset path \"" + entry.path + "\"");
            return nullptr;
        }
        // This lookup does respect case, as LoadEntry does later when it fetches the bytes by the
        // manifest's exact path.
        if (zip_name_locate(archive, entry.path.c_str(), 0) < 0) {
            SetError(error, "asset " + entry.path + " is listed but missing");
            return nullptr;
        }
        // Added once per manifest entry and in the same order, so types_[i] belongs to
        // manifest_.assets[i]; Find and LoadEntry depend on that.
        bundle->types_.push_back(*type);
    }
    bundle->name = manifest.name;
    return bundle;
}

// The names are full paths in lower case, and any of them can be passed back to LoadAsset. They
// stay available after Unload, which keeps the manifest.
std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    out.reserve(manifest_.assets.size());
    for (const auto& entry : manifest_.assets) out.push_back(Ascii::ToLower(entry.path));
    return out;
}

// Returns the index of the first entry in manifest order that fits the kind and the name, or -1.
// Case is ignored, and an asset "UI/Star.png" answers to "ui/star.png", "ui/star", "star.png" and
// its manifest name. Since the kind is tested first, a text and a picture may share a name and
// still both be found.
int AssetBundle::Find(const std::string& name, Kind kind) const {
    if (name.empty()) return -1;
    const std::string wanted = Ascii::ToLower(name);
    for (size_t i = 0; i < manifest_.assets.size(); ++i) {
        const auto& entry = manifest_.assets[i];
        const AssetType type = types_[i];
        bool fits = false;
        switch (kind) {
            case Kind::Any: fits = true; break;
            // One picture entry serves both kinds; LoadMatching decides whether the texture or the
            // sprite is handed out.
            case Kind::Texture:
            case Kind::Sprite: fits = type == AssetType::Sprite; break;
            case Kind::Audio: fits = type == AssetType::Audio; break;
            case Kind::Text: fits = type == AssetType::Text; break;
            case Kind::Template: fits = type == AssetType::Template; break;
            case Kind::Model: fits = type == AssetType::Model; break;
        }
        if (!fits) continue;
        const std::string path = Ascii::ToLower(entry.path);
        if (wanted == path || wanted == WithoutExtension(path) || wanted == FileName(path) ||
            wanted == Ascii::ToLower(entry.name))
            return static_cast<int>(i);
    }
    return -1;
}

bool AssetBundle::Contains(const std::string& name) const { return isLoaded() && Find(name, Kind::Any) >= 0; }

// Decodes an entry on first use and returns the kept result from then on, so repeated loads share
// one object. Null means the entry could not be decoded, which is logged. Failures are not
// remembered, and a later call tries again.
const AssetBundle::Loaded* AssetBundle::LoadEntry(size_t index) {
    if (auto it = loaded_.find(index); it != loaded_.end()) return &it->second;
    if (!archive_) return nullptr;
    const auto& entry = manifest_.assets[index];
    std::string error;
    // The bytes inflated when the bundle opened; once decoded they are not kept.
    std::optional<std::string> data;
    if (auto it = inflated_.find(entry.path); it != inflated_.end()) {
        // Copied, not moved, so that the bytes are still there for another try if decoding fails.
        data = it->second;
    } else {
        error = "missing entry " + entry.path;
    }
    Loaded loaded;
    if (data) {
        switch (types_[index]) {
            case AssetType::Sprite: {
                auto texture = std::make_shared<Texture2D>();
                // Leaving the switch early keeps loaded.main empty, and the check after it reports
                // the error for all types.
                if (!texture->LoadImage(*data)) {
                    error = "not a readable PNG";
                    break;
                }
                texture->name = entry.name;
                Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
                // The sprite covers the whole texture with its pivot in the middle, and is made
                // along with the texture so that both requests share one picture.
                loaded.sprite = Sprite::Create(texture, whole, Vector2(0.5f, 0.5f), entry.pixelsPerUnit);
                loaded.main = Asset(texture);
                break;
            }
            case AssetType::Audio: {
                auto clip = DecodeAudioClip(entry.name, *data);
                if (!clip) {
                    error = "not a readable WAV file";
                    break;
                }
                loaded.main = Asset(clip);
                break;
            }
            case AssetType::Text: {
                auto text = std::make_shared<TextAsset>();
                text->name = entry.name;
                text->text = std::move(*data);
                loaded.main = Asset(text);
                break;
            }
            case AssetType::Template: {
                auto json = ParseBundleJson(*data);
                // Any valid JSON is accepted at this point, not just an object.
                if (json.is_discarded()) {
                    error = "not readable JSON";
                    break;
                }
                auto object = std::make_shared<ObjectTemplate>();
                object->name = entry.name;
                object->data = std::move(json);
                loaded.main = Asset(object);
                break;
            }
            case AssetType::Model: {
                // Sizes, counts and node depth are bounded by the reader; nothing outside the
                // entry's own bytes is read.
                const auto* b = reinterpret_cast<const std::uint8_t*>(data->data());
                auto model = Model::Load(std::span<const std::uint8_t>(b, data->size()), entry.name, &error);
                if (model) loaded.main = Asset(model);
                break;
            }
        }
    }
    if (!loaded.main) {
        Debug::LogError("AssetBundle " + name + ": cannot load " + entry.path + " (" + error + ")");
        return nullptr;
    }
    // Only reached after a successful decode; from now on loaded_ answers for this entry.
    inflated_.erase(entry.path);
    return &loaded_.emplace(index, std::move(loaded)).first->second;
}

// Gives an empty asset when the bundle is unloaded, the name is unknown or decoding fails; only
// the last is logged here.
Asset AssetBundle::LoadMatching(const std::string& name, Kind kind) {
    if (!archive_) return {};
    int index = Find(name, kind);
    if (index < 0) return {};
    const Loaded* loaded = LoadEntry(static_cast<size_t>(index));
    if (!loaded) return {};
    // A picture loaded by any other kind, Any included, comes back as its texture.
    if (kind == Kind::Sprite) return Asset(loaded->sprite);
    return loaded->main;
}

Asset AssetBundle::LoadAsset(const std::string& name) { return LoadMatching(name, Kind::Any); }

// Entries that cannot be decoded are left out, so the list may be shorter than GetAllAssetNames
// and its positions need not match.
std::vector<Asset> AssetBundle::LoadAllAssets() {
    std::vector<Asset> out;
    if (!archive_) return out;
    for (size_t i = 0; i < manifest_.assets.size(); ++i)
        if (const Loaded* loaded = LoadEntry(i)) out.push_back(loaded->main);
    return out;
}

// The work is done before this returns, so the request is already complete when the caller gets
// it. A failed load completes as well, with an empty asset.
std::shared_ptr<AssetLoadRequest> AssetBundle::LoadAssetAsync(const std::string& name) {
    auto request = std::make_shared<AssetLoadRequest>();
    request->asset = LoadAsset(name);
    request->Complete();
    return request;
}

// The flag changes nothing. Calling this again is harmless, which matters because the destructor
// calls it after any explicit unload.
void AssetBundle::Unload(bool /*unloadAllLoadedObjects*/) {
    // Loaded objects are shared: dropping our references never leaves a holder dangling.
    loaded_.clear();
    inflated_.clear();
    if (archive_) {
        // Must come before the bytes are cleared, since the archive's source still points into
        // them.
        zip_discard(archive_);  // also frees the buffer source
        archive_ = nullptr;
    }
    bytes_.clear();
    // Clearing a string keeps its capacity, so this asks for the archive's memory to be given
    // back.
    bytes_.shrink_to_fit();
}

}  // namespace engine
