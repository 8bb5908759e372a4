/*
 * Cuts a child's name at its first blank: "Ana Maria" gives "Ana".
 */
#include "backend/records/ZukaChild.h"

namespace vandoria {

std::string ZukaChild::GetFirtsName() const {
    std::string::size_type blank = name.find(' ');
    return blank == std::string::npos ? name : name.substr(0, blank);
}

}  // namespace vandoria
