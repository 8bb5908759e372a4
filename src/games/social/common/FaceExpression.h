#pragma once
// The six emotions of the emotion games. The upper-case name is a concept slug; the
// lower-case name a text key, a clip name and an animation trigger.
#include <array>
#include <string>

namespace vandoria {

enum class FaceExpression { HAPPY = 0, SAD = 1, ANGRY = 2, SURPRISED = 3, FEAR = 4, DISGUSTED = 5 };

inline constexpr std::array<FaceExpression, 6> ALL_FACE_EXPRESSIONS = {
    FaceExpression::HAPPY,     FaceExpression::SAD,  FaceExpression::ANGRY,
    FaceExpression::SURPRISED, FaceExpression::FEAR, FaceExpression::DISGUSTED};

// "HAPPY", "SAD", ...
std::string FaceExpressionName(FaceExpression e);
// "happy", "sad", ...
std::string FaceExpressionKey(FaceExpression e);

}  // namespace vandoria
