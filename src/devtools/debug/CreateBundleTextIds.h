#pragma once
// Writes, for each audio clip of a built-in folder, the three lines a bundle's asset list
// names it with, into a file of the data folder.
#include <string>

#include "engine/scene/Component.h"

namespace vandoria {

class CreateBundleTextIds : public engine::Behaviour {
public:
    std::string filename = "bundleids_to_array_index";
    std::string directoryPath;  // built-in resource folder of the clips
    std::string bundleName;

    // Called before the first update: writes the file.
    void Start() override;
    // The file's text: per clip "  - version: 0", "    bundle: <bundleName>/<clip>", "    variant: ".
    std::string Listing() const;
    // The file replaced whole (a shorter listing leaves no old tail); false, logged, when it
    // could not be written.
    bool Write() const;
    std::string Path() const;
};

}  // namespace vandoria
