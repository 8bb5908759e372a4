#pragma once
// The kinds of entries of the painting game's selectors.
#include <string>

namespace vandoria {

enum class TypeTemplateOption { NEW = 0, SINGLE_DRAW = 1, FOLDER_DRAW = 2 };

// The value's name is also the picture folder's name.
enum class FolderDrawOption { NA = 0, REDCAP = 1, MASTERPIECES = 2 };

inline std::string FolderName(FolderDrawOption f) {
    switch (f) {
        case FolderDrawOption::REDCAP: return "REDCAP";
        case FolderDrawOption::MASTERPIECES: return "MASTERPIECES";
        default: return "NA";
    }
}

}  // namespace vandoria
