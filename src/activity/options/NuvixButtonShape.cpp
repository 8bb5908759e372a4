/*
 * Gives the built-in picture of each round-button shape, from a table built on first use.
 */
#include "activity/options/NuvixButtonShape.h"

namespace vandoria {

const std::map<NuvixButtonShape::shape, std::string>& NuvixButtonShape::buttonShape() {
    static const std::map<shape, std::string> shapes{{shape::CIRCLE, "Images/circle"}};
    return shapes;
}

}  // namespace vandoria
