/*
 * Keeps the account and the school as JSON files under one data folder, enciphered when
 * ENCRYPT_JSON_DATA is set, and removes a child's folder tree. Saves pass a record's JSON text
 * through SaveEncrypted; loads go back through LoadEncrypted and the parser. The loads also note
 * when an unreadable file was found and whether a copy was kept, and the saves heed those notes
 * before they overwrite. So SetDataFolder comes first, for the paths and the cipher pair, and a
 * load should precede the first save.
 */
#include "core/files/EncryptedFileStore.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"

#include "backend/records/School.h"
#include "backend/records/ZukaUser.h"
#include "core/files/Cipher.h"
#include "core/files/FileCatalog.h"

namespace fs = std::filesystem;

namespace vandoria {

namespace {

// Tells a missing file from an unreadable one in `error`, which the caller logs.
std::optional<std::string> ReadWhole(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        error = "Could not find file '" + path + "'";
        return std::nullopt;
    }
    auto text = engine::ReadFile(path);
    if (!text) error = "Could not read file '" + path + "'";
    return text;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

// Starts with the built-in pair; no settings are read until SetDataFolder names a folder.
EncryptedFileStore::EncryptedFileStore() : cipher(CipherSettings::Defaults()) {}

EncryptedFileStore::EncryptedFileStore(std::string dataFolder) { SetDataFolder(std::move(dataFolder)); }

// The folder and its pair change together, since the settings file of the new folder may name a
// different key than the old one did.
void EncryptedFileStore::SetDataFolder(std::string dataFolder) {
    DIR_ROOT = std::move(dataFolder);
    cipher = CipherSettings::Load(DIR_ROOT);
    // What writes killed midway left beside the account file.
    if (!DIR_ROOT.empty()) engine::RemoveStaleTempFiles(DIR_ROOT);
}

std::string EncryptedFileStore::PathOf(std::string_view relative) const {
    return DIR_ROOT + "/" + std::string(relative);
}

std::string EncryptedFileStore::TempPathFor(const std::string& path) { return engine::AtomicTempPath(path); }

// The text is enciphered in full before the write starts, so a cipher failure leaves the file on
// disk as it was.
bool EncryptedFileStore::SaveEncrypted(const std::string& path, std::string_view data) const {
    if (DIR_ROOT.empty()) {
        // Paths would start at the file-system root.
        engine::Debug::LogError("HandleEncryptSaveData() no data folder set");
        return false;
    }
    std::string error;
    std::string text;
    if (ENCRYPT_JSON_DATA) {
        auto enc = Cipher::EncryptRJ128(cipher.key, cipher.iv, data, &error);
        if (!enc) {
            engine::Debug::LogError("HandleEncryptSaveData() " + error);
            return false;
        }
        text = std::move(*enc);
    } else {
        text = std::string(data);
    }
    if (!engine::WriteFileAtomic(path, text, &error)) {
        engine::Debug::LogErrorAlways("HandleEncryptSaveData() " + error);
        return false;
    }
    return true;
}

std::optional<std::string> EncryptedFileStore::LoadEncrypted(const std::string& path) const {
    return LoadEncrypted(path, true);
}

// Returns the file's text as it stands when enciphering is off or `encrypted` is false. Otherwise
// it tries the current pair, then the built-in one, and at last hands back the raw text, so a
// plain JSON file still loads. A result is therefore no proof of readable data: the callers must
// parse it.
std::optional<std::string> EncryptedFileStore::LoadEncrypted(const std::string& path, bool encrypted) const {
    std::string error;
    auto raw = ReadWhole(path, error);
    if (raw && !(ENCRYPT_JSON_DATA && encrypted)) return raw;
    if (raw) {
        auto plain = Cipher::DecryptRJ128(cipher.key, cipher.iv, *raw, &error);
        if (plain) return plain;
        // Files written before a key of this installation's own was set use the built-in pair.
        const CipherSettings builtIn = CipherSettings::Defaults();
        // Skipped when the built-in pair was the one that just failed. The second attempt passes
        // no error string, so the log below shows the first failure.
        if (cipher.key != builtIn.key || cipher.iv != builtIn.iv) {
            if (auto old = Cipher::DecryptRJ128(builtIn.key, builtIn.iv, *raw)) return old;
        }
    }
    engine::Debug::LogError("HandleEncryptLoadData() " + error);
    engine::Debug::LogError("HandleEncryptLoadData() Trying to return raw data from file if any.");
    return raw;
}

// Writes just the parent and the token, moved into a fresh record so that the rest of `user` stays
// out of the file. Whether the account file may be replaced depends on what the last
// LoadZukaUserData found.
bool EncryptedFileStore::SaveZukaUserData(const ZukaUser& user, bool schoolMode, const School* school) {
    engine::Debug::LogWarning("<data><user> = SaveZukaUserData()");
    ZukaUser copy;
    copy.parent = user.parent;
    copy.token = user.token;
    const std::string text = ToJsonText(copy, PRETTY_FORMAT_JSON);
    bool ok = true;
    if (accountFile == AccountFile::Locked) {
        engine::Debug::LogError("<data><user> - account file left untouched: no copy of the unreadable file");
        // An account is empty when its text equals that of a fresh record. Skipping the write then
        // counts as success, and the state stays Unread, so a later account with content is
        // written.
        ok = false;
    } else if (accountFile == AccountFile::Unread && text == ToJsonText(ZukaUser{}, PRETTY_FORMAT_JSON)) {
        // Nothing to keep yet: the unreadable file stays as it is (the right key may read it).
        engine::Debug::LogWarning("<data><user> - empty account not written over the unreadable file");
    } else {
        ok = SaveEncrypted(PathOf(FileCatalog::ZUKA_USER_DATA), text);
        // The unreadable file is now replaced by a good one, so later saves need no special care.
        if (ok) accountFile = AccountFile::Normal;
    }
    // The school save stands first in the condition so that it runs even when the account save
    // failed.
    if (schoolMode) ok = SaveSchoolData(school) && ok;
    return ok;
}

// True only when a stored account was read. It parses into a record of its own, so a failed load
// leaves `user` untouched. A missing file also gives false, but is created from `user` on the way.
bool EncryptedFileStore::LoadZukaUserData(ZukaUser& user) {
    const std::string path = PathOf(FileCatalog::ZUKA_USER_DATA);
    accountFile = AccountFile::Normal;
    std::error_code ec;
    // Does not follow links, so a link to a missing target goes the unreadable way below and is
    // not taken for a first run.
    if (fs::exists(fs::symlink_status(path, ec))) {
        if (IsFile(path)) {
            ZukaUser read;
            auto text = LoadEncrypted(path);
            if (text && TryParseJson(*text, read)) {
                user = std::move(read);
                return true;
            }
        }
        // What could not be read (a wrong key setting, say) is kept under a name of its own
        // before anything may replace it; without a checked copy the file is not touched at all.
        std::string error;
        auto kept = engine::KeepDamagedCopy(path, &error);
        if (!kept) {
            accountFile = AccountFile::Locked;
            engine::Debug::LogError("<data><user> - USER DATA NOT READABLE, no copy could be kept (" + error +
                                    "); the file is left untouched");
        } else {
            accountFile = AccountFile::Unread;
            engine::Debug::LogError("<data><user> - USER DATA NOT READABLE, kept as " +
                                    fs::path(*kept).filename().string());
        }
        return false;
    }
    engine::Debug::Log("<data><user> - NOT EXIST USER DATA");
    // The state is Normal here, so this save is not held back and the next start finds a file.
    SaveZukaUserData(user);
    return false;
}

bool EncryptedFileStore::SaveSchoolData(const School* school) {
    engine::Debug::LogWarning("<school><data> = SaveSchoolData()");
    if (!school) {
        engine::Debug::LogError("<school><data> - School NULL");
        return false;
    }
    // Set by the last LoadSchoolData when the unreadable file could not be copied; saving now
    // would destroy the sole copy.
    if (schoolFileLocked) {
        engine::Debug::LogError("<school><data> - school file left untouched: no copy of the unreadable file");
        return false;
    }
    return SaveEncrypted(PathOf(FileCatalog::SCHOOL_DATA), ToJsonText(*school, PRETTY_FORMAT_JSON));
}

// Follows the account's pattern with two differences: a missing file is not created, and after a
// kept copy the next save may replace the unreadable file without further conditions.
bool EncryptedFileStore::LoadSchoolData(School& school) {
    engine::Debug::LogWarning("<school><data> = LoadSchoolData()");
    const std::string path = PathOf(FileCatalog::SCHOOL_DATA);
    schoolFileLocked = false;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) {
        School read;
        if (IsFile(path)) {
            auto text = LoadEncrypted(path);
            if (text && TryParseJson(*text, read)) {
                // Assigned only after a full parse, so a failed load keeps the school the caller
                // had.
                school = std::move(read);
                return true;
            }
        }
        engine::Debug::LogError("<school><data> - SCHOOL DATA NOT READABLE");
        // Kept under its own name before a save may replace it; without a copy it stays.
        std::string error;
        if (auto kept = engine::KeepDamagedCopy(path, &error))
            engine::Debug::LogError("<school><data> - kept as " + fs::path(*kept).filename().string());
        else
            schoolFileLocked = true;
        return false;
    }
    engine::Debug::Log("<school><data> - NOT EXIST USER DATA");
    return false;
}

std::string EncryptedFileStore::GetPathFolderChild(const std::string& childID) const {
    return DIR_ROOT + "/" + childID + "/";
}

// Removes the .json entries directly in `path` and leaves sub-folders alone. Names are collected
// first, because it is unspecified whether a running directory iterator notices removals.
void EncryptedFileStore::DeletedFilesJsonInFolder(const std::string& path) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (it->path().extension() == ".json" && !fs::is_directory(it->symlink_status(typeEc)))
            files.push_back(it->path());
    }
    for (const auto& f : files) {
        std::error_code rm;
        fs::remove(fs::path(path) / f.filename(), rm);
        if (rm) engine::Debug::LogError("<data> - " + rm.message() + ": " + f.string());
    }
}

// Removes the entries of `p` that are not folders, then `p` itself. The last step works on an
// empty folder only, so sub-folders have to be deleted before this is called.
void EncryptedFileStore::DeleteFolder(const std::string& p) {
    engine::Debug::Log("<data> = DeleteFolder: " + p);
    std::error_code ec;
    // A link to a folder is not a folder here, so it is refused and its target keeps its files.
    if (!fs::is_directory(fs::symlink_status(p, ec))) {
        engine::Debug::LogError("<data> - Path not exists: " + p);
        return;
    }
    // Links are removed as entries, never followed.
    std::vector<fs::path> files;
    for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!fs::is_directory(it->symlink_status(typeEc))) files.push_back(it->path());
    }
    for (const auto& f : files) {
        std::error_code rm;
        fs::remove(f, rm);
        if (rm) engine::Debug::LogError("<data> - " + rm.message() + ": " + f.string());
    }
    fs::remove(p, ec);
    if (ec) engine::Debug::LogError("<data> - " + ec.message() + ": " + p);
}

// Empties and removes the child's tree from the bottom up: first the folders below, then the
// child's own.
void EncryptedFileStore::DeleteZukaChildFiles(const std::string& id) const {
    const std::string folder = GetPathFolderChild(id);
    std::error_code ec;
    // A child id is one folder name; anything else would reach outside the child's folder.
    const bool plainName = !id.empty() && id != "." && id != ".." && id.find_first_of("/\\") == std::string::npos;
    // Tests the path without the trailing slash of `folder`, since with the slash a link would be
    // followed and pass for a real folder.
    if (!plainName || !fs::is_directory(fs::symlink_status(DIR_ROOT + "/" + id, ec))) {
        engine::Debug::LogWarning("<data> - Folder Child not ready");
        return;
    }
    // Every folder below the child's, deepest first.
    std::vector<fs::path> folders;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        // is_directory follows links, so the second test is needed to keep linked folders out of
        // the list.
        if (it->is_directory(typeEc) && !it->is_symlink(typeEc)) folders.push_back(it->path());
    }
    if (ec) engine::Debug::LogError("<data> - " + ec.message() + ": " + folder);
    // Depth is the number of path components: "d/7/a/b" with 4 comes before "d/7/a" with 3, so
    // each folder has lost its sub-folders when DeleteFolder reaches it.
    std::stable_sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
        return std::distance(a.begin(), a.end()) > std::distance(b.begin(), b.end());
    });
    for (const auto& f : folders) {
        DeletedFilesJsonInFolder(f.string());
        DeleteFolder(f.string());
    }
    // The child's own folder comes last because the walk above lists only what lies below it.
    DeletedFilesJsonInFolder(folder);
    DeleteFolder(folder);
}

}  // namespace vandoria
