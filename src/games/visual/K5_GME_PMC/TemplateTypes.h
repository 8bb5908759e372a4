#pragma once
// The kinds of entries of the painting game's selectors.
#include <string>

namespace vandoria {

enum class TypeTemplateOption { NEW = 0, SINGLE_DRAW = 1, FOLDER_DRAW = 2 };

enum class FolderDrawOption { NA = 0, REDCAP = 1, MASTERPIECES = 2 };

// The picture folder of a value: the fairy tale's "REDCAP", the artworks' "ARTWORKS".
inline std::string FolderName(FolderDrawOption f) {
    switch (f) {
        case FolderDrawOption::REDCAP: return "REDCAP";
        case FolderDrawOption::MASTERPIECES: return "ARTWORKS";
        default: return "NA";
    }
}

}  // namespace vandoria
