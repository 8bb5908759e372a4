#pragma once
#include <string>

namespace vandoria {

// "<path>.damaged", then "<path>.damaged.1", ".damaged.2"...: the first name no file has, so
// a copy set aside never replaces an earlier one.
std::string FreeCopyName(const std::string& path);

}  // namespace vandoria
