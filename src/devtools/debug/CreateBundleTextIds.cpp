/*
 * Start runs Write once: it gathers the names of the clips that load from directoryPath into one
 * text and stores that under the application's persistent data folder. Only a failure is logged.
 */
#include "devtools/debug/CreateBundleTextIds.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/platform/Application.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(CreateBundleTextIds);

void CreateBundleTextIds::Start() { Write(); }

std::string CreateBundleTextIds::Path() const { return Application::persistentDataPath() + "/" + filename; }

std::string CreateBundleTextIds::Listing() const {
    std::string out;
    for (const std::string& path : Resources::List(directoryPath)) {
        AudioClipPtr clip = LoadAudioClip(path);
        // A path that gives no clip adds no entry, so a folder without clips yields an empty text,
        // which Write still stores.
        if (!clip) continue;
        out += "  - version: 0\n";
        out += "    bundle: " + bundleName + "/" + clip->name + "\n";
        out += "    variant: \n";
    }
    return out;
}

bool CreateBundleTextIds::Write() const {
    // These values would name a folder or lead into another one; they are refused before Listing
    // loads a clip.
    if (filename.empty() || filename.find('/') != std::string::npos || filename == "." || filename == "..") {
        Debug::LogError("[CreateBundleTextIds] not a file name: " + filename);
        return false;
    }
    std::string error;
    if (!WriteFileAtomic(Path(), Listing(), &error)) {
        Debug::LogError("[CreateBundleTextIds] " + Path() + " not written: " + error);
        return false;
    }
    return true;
}

}  // namespace vandoria
