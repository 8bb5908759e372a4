/*
 * Turns an emotion into its upper-case name and derives the lower-case key from it, so the two
 * spellings cannot drift apart.
 */
#include "games/social/common/FaceExpression.h"

#include "engine/core/Ascii.h"

namespace vandoria {

std::string FaceExpressionName(FaceExpression e) {
    switch (e) {
        case FaceExpression::HAPPY: return "HAPPY";
        case FaceExpression::SAD: return "SAD";
        case FaceExpression::ANGRY: return "ANGRY";
        case FaceExpression::SURPRISED: return "SURPRISED";
        case FaceExpression::FEAR: return "FEAR";
        case FaceExpression::DISGUSTED: return "DISGUSTED";
    }
    // Reached only by a value outside the enumeration, such as a cast 6.
    return "";
}

std::string FaceExpressionKey(FaceExpression e) { return engine::Ascii::ToLower(FaceExpressionName(e)); }

}  // namespace vandoria
