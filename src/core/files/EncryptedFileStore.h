#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/files/CipherSettings.h"

namespace vandoria {

struct School;
struct ZukaUser;

// The local data files: every file is written whole through SaveEncrypted and read through
// LoadEncrypted. With encryption on, the text is stored as AES cipher text in Base64; a file that
// does not decipher is read back as its raw text, so plain JSON files stay readable.
class EncryptedFileStore {
public:
    EncryptedFileStore();
    // Uses `dataFolder` as DIR_ROOT (see SetDataFolder).
    explicit EncryptedFileStore(std::string dataFolder);

    // Root of every data file; also reloads the cipher settings (CipherSettings::Load).
    void SetDataFolder(std::string dataFolder);
    // DIR_ROOT + "/" + relative (names from FileCatalog).
    std::string PathOf(std::string_view relative) const;

    // Replaces the file at `path` with `data` (enciphered when ENCRYPT_JSON_DATA), creating its
    // folders. The text goes to a temporary file in the same folder which then replaces the old
    // file, so a failed or interrupted write leaves the old file as it was. False on failure
    // (logged as "HandleEncryptSaveData() " + reason), also when no data folder is set.
    bool SaveEncrypted(const std::string& path, std::string_view data) const;
    // The file's text, deciphered when ENCRYPT_JSON_DATA (with the configured pair, then the
    // built-in one); text that does not decipher is returned raw. nullopt when the file is missing or unreadable.
    std::optional<std::string> LoadEncrypted(const std::string& path) const;
    // Deciphers only when both ENCRYPT_JSON_DATA and `encrypted` are true.
    std::optional<std::string> LoadEncrypted(const std::string& path, bool encrypted) const;

    // Writes {parent, token} of `user` to "zuka_user_data.json"; in school mode the school file
    // follows. False when a write failed. After an unreadable account file (see LoadZukaUserData)
    // an empty account is not written over it, and nothing is while no copy of it could be kept.
    bool SaveZukaUserData(const ZukaUser& user, bool schoolMode = false, const School* school = nullptr);
    // Reads "zuka_user_data.json" into `user` and returns true (the store's existUserData). When
    // the file is missing, `user` is written as it is and false is returned. A file that does
    // not read as an account (after the built-in key was tried too) is first copied, checked, to
    // a name of its own ("<name>.damaged", then ".damaged.1", ...; never over an earlier copy);
    // `user` is left as it is, false is returned and the file stays as it was.
    bool LoadZukaUserData(ZukaUser& user);
    // Writes `school` to "vandoria_school_data.json"; without one logs
    // "<school><data> - School NULL", writes nothing and returns false. Nothing is written over
    // an unreadable school file of which no copy could be kept.
    bool SaveSchoolData(const School* school);
    // Reads "vandoria_school_data.json" into `school` and returns true; false (school unchanged)
    // when the file is missing or does not read as a school (then it is first kept as
    // "<name>.damaged", as the account file is).
    bool LoadSchoolData(School& school);

    // DIR_ROOT + "/" + childID + "/"
    std::string GetPathFolderChild(const std::string& childID) const;
    // Removes the child's folder with everything in it, deepest folders first; a folder that
    // cannot be removed is logged and the rest are still processed. An id that is not a plain
    // folder name (empty, "..", holding "/") deletes nothing.
    void DeleteZukaChildFiles(const std::string& id) const;
    // Deletes every file in the folder, then the folder.
    static void DeleteFolder(const std::string& p);
    // Deletes the "*.json" files directly inside the folder.
    static void DeletedFilesJsonInFolder(const std::string& path);

    // Start of the name of every temporary file a write of `path` goes through.
    static std::string TempPathFor(const std::string& path);

    std::string DIR_ROOT;
    bool ENCRYPT_JSON_DATA = true;
    bool PRETTY_FORMAT_JSON = false;
    CipherSettings cipher;

    // What the last LoadZukaUserData found: a readable or missing file, an unreadable one that was
    // copied aside, or an unreadable one that could not be copied (never written this session).
    enum class AccountFile { Normal, Unread, Locked };
    AccountFile accountFile = AccountFile::Normal;
    // The school file could not be read nor copied: never written this session.
    bool schoolFileLocked = false;
};

}  // namespace vandoria
