#pragma once
// The accessory ids and the built-in templates they are worn from, in table order (random
// looks pick by position in it).
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vandoria {

class AccessoriesPaths {
public:
    // The 52 entries (id, resource path), in order.
    static const std::vector<std::pair<std::string, std::string>>& accessoriesPath();
    // The path of an id; none for an id the table does not hold.
    static std::optional<std::string> Path(const std::string& id);
};

}  // namespace vandoria
