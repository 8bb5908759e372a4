#pragma once
// The face holder of a citizen: six emotion faces made from their models, one shown at a
// time, all in the one colour drawn for this citizen.
#include <array>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "games/social/S2G8_LIE_INC/FaceExpressionUICreator.h"

namespace vandoria {

class FaceExpressionUIController : public engine::Behaviour {
public:
    static constexpr const char* EMOTIONS_BUNDLE = "prefabs/emotions";
    static constexpr const char* EMOTIONS_PATH = "AssetBundle/Emotions/Prefabs/";

    engine::Ref<FaceExpressionUICreator> happy, angry, sad, disgusted, fear, surprised;
    engine::Ref<engine::Transform> emotionsWrapper;
    // The face models, in the order happy, angry, sad, fear, disgusted, surprised.
    std::array<engine::Ref<engine::GameObject>, 6> faceModels;
    engine::Color color = engine::Color::white();

    // Called when the citizen exists: the six faces and their one colour.
    void Awake() override;

    void SetAGoodExpression();
    void SetABadExpression();
    // The face being shown, or null.
    FaceExpressionUICreator* Shown() const;
    std::array<FaceExpressionUICreator*, 6> Faces() const;

private:
    void HideAll();
};

}  // namespace vandoria
