#include "core/files/FreeCopyName.h"

#include <filesystem>

namespace vandoria {

std::string FreeCopyName(const std::string& path) {
    std::string name = path + ".damaged";
    std::error_code ec;
    for (int i = 1; std::filesystem::exists(name, ec) || ec; ++i) {
        if (i > 100000) break;  // a folder that cannot be read: give up on a free name
        name = path + ".damaged." + std::to_string(i);
    }
    return name;
}

}  // namespace vandoria
